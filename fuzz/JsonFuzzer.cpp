// Reads arbitrary bytes as JSON, as every server answer is read, and requires the very value that the
// JSON library's own parser gives: the same types, numbers and texts, and null wherever that fails.

#include <cstring>

#include "fuzz/Require.h"
#include "os/foundation/Value.h"

namespace {

using os::Json;

// Unlike ==, tells 1 from 1.0 and 0.0 from -0.0.
bool same(const Json& a, const Json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_number_float()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !same(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::require(same(os::parseJson(text), os::detail::parseJsonByLibrary(text)),
                  "the answer reads as the library reads it");
    return 0;
}
