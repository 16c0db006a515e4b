// Parses arbitrary bytes as requests to the sandbox, with its body limit, and decodes what it takes in.

#include <boost/beast/http.hpp>

#include "fuzz/Require.h"
#include "sandbox/Request.h"

using fuzz::require;
namespace http = boost::beast::http;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Keep-alive connections bring one request after another.
    while (!rest.empty()) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(16 << 20);
        // Without this the parser returns after the header, and the body would need further calls
        // of put.
        parser.eager(true);
        boost::beast::error_code error;
        const auto used = parser.put(boost::asio::buffer(rest.data(), rest.size()), error);
        // Input that stops inside a request is closed here, so that it ends the run quietly below,
        // like a malformed one.
        if (error == http::error::need_more && !parser.is_done()) parser.put_eof(error);
        if (error || !parser.is_done()) return 0;
        rest.remove_prefix(used);

        const auto& message = parser.get();
        sandbox::Request request{"http://127.0.0.1:1", std::string(message.method_string()),
                                 std::string(message.target())};
        for (const auto& header : message) request.headers.emplace_back(header.name_string(), header.value());
        request.body = message.body();
        request.decode("123456789012345678901234", "12345678");
        request.json();
        // A name sent twice passes too: the check asks for some value under the name, not for this
        // header's own.
        for (const auto& [name, value] : request.headers)
            require(request.header(name).has_value(), "every header is found by its name");
        // A round that took no bytes leaves rest as long as it was, and the loop would not end.
        if (used == 0) return 0;
    }
    return 0;
}
