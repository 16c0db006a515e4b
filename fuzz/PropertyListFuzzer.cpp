// Reads arbitrary bytes as a property list, XML or binary, the way the bundle's files are read, and
// writes what it read in both formats.

#include "os/foundation/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using os::foundation::PlistFormat;
    const auto value = os::foundation::parsePropertyList({reinterpret_cast<const char*>(data), size});
    if (value.is_null()) return 0;
    for (const auto format : {PlistFormat::xml, PlistFormat::binary})
        os::foundation::parsePropertyList(os::foundation::serializePropertyList(value, format));
    return 0;
}
