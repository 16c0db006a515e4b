/*
 * Keeps the state of one answer's head and tells after each line whether the transfer must end
 * there. A status line clears the headers and the length, so that a redirect's do not count for
 * the answer after it. Other lines are judged against that state and stored even when refused.
 */
#include "os/net/AnswerHead.h"

#include <algorithm>

#include "os/foundation/Text.h"
#include "os/net/Url.h"

namespace os::net::detail {
namespace {

bool isFollowed(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

Error AnswerHead::read(std::string_view line, std::string_view answering) {
    if (line.starts_with("HTTP/")) {
        headers_.clear();
        length_.reset();
        // Without a space find() gives npos; the clamp then yields an empty text where substr
        // would throw.
        status_ = static_cast<int>(text::integerValue(line.substr(std::min(line.find(' '), line.size()))));
        return Error::none;
    }
    // A folded line goes on with the header before it.
    if (line.starts_with(' ') || line.starts_with('\t')) {
        const auto more = text::trim(line);
        if (!headers_.empty() && !more.empty()) headers_.back().second += " " + std::string(more);
        return Error::none;
    }
    const auto colon = line.find(':');
    if (colon == line.npos) return Error::none;
    std::string name(line.substr(0, colon));
    std::string value(text::trim(line.substr(colon + 1)));
    const auto refusal = judge(name, value, answering);
    headers_.emplace_back(std::move(name), std::move(value));
    return refusal;
}

Error AnswerHead::judge(const std::string& name, const std::string& value, std::string_view answering) {
    const auto lowered = text::lowercase(name);
    if (lowered == "content-length") {
        // libcurl takes the last one and waits for bytes that never come.
        if (!length_) length_ = value;
        // Lengths are compared as text: a repeated "5" passes, "5" and "05" do not.
        return *length_ != value ? Error::badServerResponse : Error::none;
    }
    return lowered == "location" && isFollowed(status_) && !mayFollow(value, answering)
               ? Error::redirectRefused
               : Error::none;
}

bool AnswerHead::mayFollow(const std::string& location, std::string_view answering) const {
    if (!request_.followRedirects || !request_.sameOriginRedirectsOnly) return true;
    const Url here(answering);
    const auto origin = here.origin();
    // Resolving first lets a bare path count as the same origin. An empty origin is refused, since
    // two of them would compare equal.
    return !origin.empty() && here.resolve(location).origin() == origin;
}

}  // namespace os::net::detail
