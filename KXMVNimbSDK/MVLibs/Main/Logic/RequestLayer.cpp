#include "KXMVNimbSDK/MVLibs/Main/Logic/RequestLayer.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "common/Settings.h"
#include "common/Version.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Files.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"
#include "os/security/Crypto.h"
#include "os/ui/ProgressHUD.h"

namespace kx {
namespace {

using os::net::Error;
using os::net::HttpClient;
using os::net::HttpRequest;
using os::net::HttpResponse;
using Profile = RequestLayer::Profile;

/// Turns the end of a transfer into the caller's one callback. It runs on the loader's callback queue,
/// so that a long answer is parsed there, and hands a GET's result to the main queue.
struct Completion {
    using Step = std::function<void(const RequestLayer::Success&, const RequestLayer::Failure&)>;

    const Profile& profile;
    HttpRequest::Method method;
    RequestLayer::Success success;
    RequestLayer::Failure failure;

    bool isPost() const { return method == HttpRequest::Method::post; }

    // Both callbacks go along, so that what they hold (a sheet with its web page, say) is let go on
    // the queue that runs them, never here.
    void deliver(Step step) {
        if (isPost()) return step(success, failure);
        os::dispatch::mainQueue().async([success = std::move(success), failure = std::move(failure),
                                         step = std::move(step)] { step(success, failure); });
    }

    void fail(int code) {
        deliver([code](const auto&, const auto& failure) {
            if (failure) failure(RequestLayer::showErrorInfoWithStatusCode(code));
        });
    }

    void operator()(HttpResponse response) {
        if (profile.didFinish) os::dispatch::onMain(profile.didFinish);
        if (response.error != Error::none) return fail(static_cast<int>(response.error));
        if (response.status >= 400 && response.body.empty()) return fail(response.status);

        auto answer = os::parseJson(std::exchange(response.body, {}));
        if (isPost() && os::textOf(answer, "code") == "400")
            os::ui::ProgressHUD::showError(os::textOf(answer, "msg"));
        deliver([answer = std::move(answer)](const auto& success, const auto&) {
            if (success) success(answer);
        });
    }
};

void addCommonHeaders(const Profile& profile, os::net::Headers& headers) {
    const os::files::FolderWatch::ReadingTogether together;
    headers.emplace_back("gameId", KXMVJoyDataFormat::KXMVGetGameID());
    headers.emplace_back("platformId", profile.platformId());
    headers.emplace_back("packageName", os::foundation::Bundle::main().identifier());
    headers.emplace_back("osType", kOsType);
    headers.emplace_back("deviceName", KXMVJoyDataFormat::getCurrentDeviceModel());
    headers.emplace_back("sdkVersion", kSdkVersion);
    headers.emplace_back("devicesInfo", profile.devicesInfo());
}

HttpRequest postRequest(const std::string& url, const char* contentType, std::string body) {
    return {.url = url,
            .method = HttpRequest::Method::post,
            .headers = {{"Content-Type", contentType}},
            .body = std::move(body)};
}

void send(const Profile& profile, HttpRequest request, RequestLayer::Success success,
          RequestLayer::Failure failure) {
    request.timeout = profile.timeout;
    request.sameOriginRedirectsOnly = true;
    request.maxAnswerBytes = RequestLayer::maxAnswerBytesFor(profile, request.url);
    if (profile.willStart) profile.willStart(request);

    Completion completion{profile, request.method, std::move(success), std::move(failure)};
    HttpClient::send(std::move(request), HttpClient::callbackQueue(), std::move(completion));
}

}  // namespace

size_t RequestLayer::maxAnswerBytesFor(const Profile& profile, std::string_view url) {
    const auto path = os::net::Url(url).path();
    for (const auto& [route, bytes] : profile.answerCaps) {
        if (os::text::contains(path, route)) return bytes;
    }
    return profile.maxAnswerBytes;
}

std::string RequestLayer::dealWithParam(const os::Json& params) {
    std::string text;
    if (!params.is_object()) return text;
    for (const auto& [key, value] : params.get_ref<const os::Json::object_t&>()) {
        if (!text.empty()) text += '&';
        os::text::appendPercentEncoded(text, key);
        text += '=';
        if (value.is_string()) {
            os::text::appendPercentEncoded(text, value.get_ref<const std::string&>());
        } else {
            os::text::appendPercentEncoded(text, os::textOf(value));
        }
    }
    return text;
}

std::optional<std::string> RequestLayer::showErrorInfoWithStatusCode(int code) {
    if (code == 401) return std::nullopt;
    if (code == 500) return "服务器异常！";
    switch (static_cast<Error>(code)) {
        case Error::timedOut:
            return "网络请求超时，请稍后重试！";
        case Error::unsupportedUrl:
            return "不支持的URL！";
        case Error::hostNotFound:
            return "未能找到指定的服务器！";
        case Error::cannotConnect:
            return "服务器连接失败！";
        case Error::connectionLost:
            return "连接丢失，请稍后重试！";
        case Error::offline:
            return "互联网连接似乎是离线！";
        case Error::badServerResponse:
            return "服务器返回的数据有误！";
        case Error::cannotComplete:
            return "操作无法完成！";
        case Error::tooManyRedirects:
            return "重定向次数过多！";
        case Error::cannotDecodeContentData:
            return "无法解码服务器返回的数据！";
        case Error::redirectRefused:
            return "服务器把请求转到了别处，已拒绝！";
        case Error::answerTooLarge:
            return "服务器返回的数据过大！";
        default:
            return "网络请求发生未知错误，请稍后再试！";
    }
}

std::string RequestLayer::doEncryptStr(std::string_view text) {
    const auto cipher = os::security::tripleDesEncrypt(text, settings::desKey(), settings::desIv());
    if (cipher) return os::security::base64Encode(*cipher);
    os::log("kxsdk: cannot encrypt: \"des_key\" needs at least 24 characters and \"des_iv\" exactly 8");
    return {};
}

void RequestLayer::get(const Profile& profile, const std::string& url, const os::Json& params,
                       Success success, Failure failure) {
    // The client escapes the rest; a "#" would make it cut the address short.
    HttpRequest request{.url = os::text::replaceAll(url, "#", "%23")};
    if (const auto query = dealWithParam(params); !query.empty())
        request.url += (os::text::contains(url, "?") ? "&" : "?") + query;
    addCommonHeaders(profile, request.headers);
    send(profile, std::move(request), std::move(success), std::move(failure));
}

void RequestLayer::post(const Profile& profile, const std::string& url, const os::Json& params,
                        Success success, Failure failure) {
    auto request = postRequest(url, "application/x-www-form-urlencoded", dealWithParam(params));
    addCommonHeaders(profile, request.headers);
    send(profile, std::move(request), std::move(success), std::move(failure));
}

void RequestLayer::cryptPost(const Profile& profile, const std::string& url, const os::Json& params,
                             Success success, Failure failure) {
    auto body =
        doEncryptStr(os::jsonText(params.is_null() ? os::Json::object() : params, profile.encryptedLayout));
    if (body.empty()) {
        Completion completion{profile, HttpRequest::Method::post, {}, std::move(failure)};
        return HttpClient::callbackQueue().async(
            [completion = std::move(completion)]() mutable { completion({.error = Error::cannotComplete}); });
    }
    send(profile, postRequest(url, "application/json", std::move(body)), std::move(success),
         std::move(failure));
}

}  // namespace kx
