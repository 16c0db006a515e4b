// Reads and updates arbitrary stored dictionary files, as the defaults and the SDK's own stores leave them.

#include "fuzz/Require.h"
#include "fuzz/Scratch.h"
#include "os/foundation/DictionaryFile.h"

using fuzz::require;
using os::Json;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto path = fuzz::scratchFolder() / "defaults.json";
    fuzz::writeFile(path, {reinterpret_cast<const char*>(data), size});

    // Has to be read before the update, which changes the same file; the expectation is built from
    // this copy.
    const auto before = os::foundation::readDictionaryFile(path);
    require(before.is_object(), "a stored file reads as a dictionary");
    // A null stands for removal: a file with {"token": "a", "x": 1} must read {"kKXMVServiceShow":
    // "1", "x": 1} afterwards. A file without a token passes too, as erasing a missing member does
    // nothing.
    const Json changes = {{"kKXMVServiceShow", "1"}, {"token", nullptr}};
    require(os::foundation::updateDictionaryFile(path, changes), "a stored file takes an update");

    auto expected = before;
    expected.erase("token");
    expected["kKXMVServiceShow"] = "1";
    require(os::foundation::readDictionaryFile(path) == expected, "an update keeps every other member");
    return 0;
}
