// Parses, resolves and escapes arbitrary addresses, as redirects, links and server lists bring them.

#include "fuzz/Require.h"
#include "os/foundation/Text.h"
#include "os/net/Url.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A line break splits the input into a base address and a reference.
    const auto split = input.find('\n');
    const auto base = input.substr(0, split);
    const auto reference = split == input.npos ? std::string_view() : input.substr(split + 1);

    const os::net::Url url(base);
    require(os::net::Url(url.text()).text() == url.text(), "an address reads back from its own text");
    url.origin();
    url.port();
    url.isLoopback();
    url.queryValue("id");
    url.resolve(reference).origin();
    os::net::Url::encode(input);
    os::net::Url::parseQuery(input);

    require(os::text::percentDecode(os::text::percentEncode(input)) == input,
            "percent escapes decode to the text");
    os::text::percentDecode(input);
    return 0;
}
