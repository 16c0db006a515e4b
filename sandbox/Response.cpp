#include "sandbox/Response.h"

namespace sandbox {

Response Response::success(const os::Json& data) {
    return json({{"code", 200}, {"msg", "成功"}, {"data", data}});
}

Response Response::refusal(const std::string& msg, const os::Json& code) {
    return json({{"code", code}, {"msg", msg}});
}

Response Response::json(const os::Json& value) {
    return bytes(os::jsonText(value), "application/json; charset=utf-8");
}

Response Response::html(std::string page, int status) {
    return {status, {{"Content-Type", "text/html; charset=utf-8"}}, std::move(page)};
}

Response Response::bytes(std::string body, std::string contentType) {
    return {200, {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

Response Response::redirect(std::string location) {
    return {302, {{"Location", std::move(location)}}};
}

Response Response::empty(int status) {
    return {status};
}

}  // namespace sandbox
