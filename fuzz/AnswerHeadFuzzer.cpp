// Reads arbitrary answer heads line by line, as libcurl hands them to the loader, without libcurl's own
// parser: status lines, folded and repeated headers, lengths and redirects. The first byte picks how the
// request follows redirects.

#include <algorithm>

#include "fuzz/Require.h"
#include "os/foundation/Text.h"
#include "os/net/AnswerHead.h"
#include "os/net/Url.h"

using fuzz::require;
using os::net::Error;

namespace {

constexpr char kAnswering[] = "https://sdk.example.test/sdk/init";

bool isFollowed(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const os::net::HttpRequest request{.url = kAnswering,
                                       .followRedirects = (data[0] & 1) != 0,
                                       .sameOriginRedirectsOnly = (data[0] & 2) != 0};
    os::net::detail::AnswerHead head(request);
    const bool strict = request.followRedirects && request.sameOriginRedirectsOnly;
    std::optional<std::string> length;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    while (!rest.empty()) {
        const auto line = rest.substr(0, std::min(rest.find('\n'), rest.size() - 1) + 1);
        rest.remove_prefix(line.size());
        const auto refusal = head.read(line, kAnswering);
        require(refusal == Error::none || refusal == Error::badServerResponse ||
                    (refusal == Error::redirectRefused && strict && isFollowed(head.status())),
                "a head is refused for a length or a redirect only");
        if (refusal != Error::none) return 0;

        // What libcurl takes from the line: it reads a length or an address from its own line only.
        if (line.starts_with("HTTP/")) length.reset();
        const auto colon = line.find(':');
        if (colon == line.npos || line.starts_with(' ') || line.starts_with('\t')) continue;
        const auto name = os::text::lowercase(line.substr(0, colon));
        const std::string value(os::text::trim(line.substr(colon + 1)));
        if (name == "content-length") {
            if (!length) length = value;
            require(*length == value, "an answer has one length");
        }
        if (name == "location" && strict && isFollowed(head.status()))
            require(os::net::Url(kAnswering).resolve(value).origin() == os::net::Url(kAnswering).origin(),
                    "a followed redirect stays on its origin");
    }
    require(head.headers().size() <= size, "a head holds no more headers than lines");
    return 0;
}
