#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "os/net/HttpMessage.h"

namespace os::net::detail {

/// Reads an answer's head line by line, as libcurl hands the lines to its header callback: each answer,
/// interim ones and redirects included, starts with its status line; a header line keeps its line end;
/// an empty line ends the head. It decides what ends the transfer before the body arrives.
class AnswerHead {
public:
    explicit AnswerHead(const HttpRequest& request) : request_(request) {}

    /// `answering` is the address whose answer this is. Anything but Error::none ends the transfer.
    Error read(std::string_view line, std::string_view answering);

    /// The last status line's.
    int status() const { return status_; }
    /// The last answer's, in their order.
    const Headers& headers() const { return headers_; }
    Headers takeHeaders() { return std::move(headers_); }

private:
    Error judge(const std::string& name, const std::string& value, std::string_view answering);
    bool mayFollow(const std::string& location, std::string_view answering) const;

    const HttpRequest& request_;
    Headers headers_;
    int status_ = 0;
    /// The first length of the answer, as libcurl reads it: from its own line, folded lines aside.
    std::optional<std::string> length_;
};

}  // namespace os::net::detail
