#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "KXMVNimbSDK/MVLibs/Main/Logic/CoreAnswers.h"
#include "os/foundation/Value.h"
#include "os/net/HttpMessage.h"

namespace kx {

/// What SKXMVNetworkManager and KXMVNetworkManager have in common. Safe on any thread.
class RequestLayer {
public:
    /// Receives the parsed answer, whatever its HTTP status; null when the body is empty or not JSON.
    using Success = std::function<void(const os::Json& answer)>;
    /// Receives a text for the player; nothing for status 401.
    using Failure = std::function<void(const std::optional<std::string>& text)>;

    struct AnswerCap {
        std::string_view route;
        size_t bytes;
    };

    /// What sets one request layer apart from the other.
    struct Profile {
        os::dispatch::Seconds timeout;
        os::JsonLayout encryptedLayout;
        std::string (*platformId)();
        std::string (*devicesInfo)();
        /// Optional. On the calling thread, and on the main queue.
        void (*willStart)(const os::net::HttpRequest& request);
        void (*didFinish)();
        /// A longer answer fails as os::net::Error::answerTooLarge: the first cap whose route the
        /// address's path holds counts, else `maxAnswerBytes`.
        std::span<const AnswerCap> answerCaps;
        size_t maxAnswerBytes = 16 << 10;
    };

    /// The longest answer that the address may give under the profile.
    static size_t maxAnswerBytesFor(const Profile& profile, std::string_view url);

    RequestLayer() = delete;

    /// The fields of a dictionary as percent-encoded pairs, joined by "=" and "&".
    static std::string dealWithParam(const os::Json& params);
    /// The failure text for an HTTP status or a URL-loading error code.
    static std::optional<std::string> showErrorInfoWithStatusCode(int code);
    /// Triple DES with the configured key and vector, as Base64. Empty when those are unusable.
    static std::string doEncryptStr(std::string_view text);

protected:
    static void get(const Profile& profile, const std::string& url, const os::Json& params, Success success,
                    Failure failure);
    static void post(const Profile& profile, const std::string& url, const os::Json& params, Success success,
                     Failure failure);
    static void cryptPost(const Profile& profile, const std::string& url, const os::Json& params,
                          Success success, Failure failure);
};

/// The three request forms under `Layer::kProfile`. Exactly one of the two callbacks runs, once;
/// either may be empty. `params` may be null.
template <class Layer>
class RequestForms : public RequestLayer {
public:
    /// Answers on the main queue. Escapes that `url` already holds are kept.
    static void getWithURL(const std::string& url, const os::Json& params, Success success, Failure failure) {
        get(Layer::kProfile, url, params, std::move(success), std::move(failure));
    }

    /// A form POST. Answers on the loader's callback queue, and shows the "msg" of a "400" answer.
    static void PostWithURL(const std::string& url, const os::Json& params, Success success,
                            Failure failure) {
        post(Layer::kProfile, url, params, std::move(success), std::move(failure));
    }

    /// Posts `params` as encrypted JSON without the common headers, and answers like PostWithURL.
    static void cryptPostWithURL(const std::string& url, const os::Json& params, Success success,
                                 Failure failure) {
        cryptPost(Layer::kProfile, url, params, std::move(success), std::move(failure));
    }
};

}  // namespace kx
