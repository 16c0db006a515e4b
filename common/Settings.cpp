/*
 * Reads settings from the property list in the main bundle and reports the ones that are missing.
 * The public getters go through text(), most of them by way of required(), which logs a problem,
 * and baseAddress(), which also trims the end. No value is kept between calls; the one shared
 * state is the guarded set of problems already logged.
 */
#include "common/Settings.h"

#include <filesystem>
#include <set>

#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/foundation/Value.h"

namespace kx::settings {
namespace {

// Returns the value if it is not blank. Otherwise it logs the reason once and returns an empty
// string, which callers have to expect.
std::string required(const std::string& key) {
    auto value = text(key);
    if (!os::isBlank(value)) return value;

    // Without the file every key is missing, and only the file is worth naming.
    const auto folder = os::foundation::Bundle::main().path();
    // With an error code, a folder that cannot be read counts as a missing file instead of
    // throwing.
    std::error_code error;
    const bool shipped = std::filesystem::exists(folder / kFileName, error);
    // The bundle has said that the file is no property list; a line for every key would bury that.
    if (shipped && !std::filesystem::is_empty(folder / kFileName, error) &&
        os::foundation::Bundle::main().propertyList(kFileName)->is_null())
        return {};
    const auto problem = shipped ? std::string(kFileName) + " has no \"" + key + "\""
                                 : std::string(kFileName) + " is missing from " + folder.string();

    // Never destroyed, so a setting can still be asked for while the process exits.
    static auto& reported = *new os::Guarded<std::set<std::string>>;
    // insert() reports true just for a new text. With the file missing, every key gives the same
    // text, so ten keys make one line.
    if (reported.with([&](auto& problems) { return problems.insert(problem).second; })) {
        os::log("kxsdk: " + problem);
    }
    return {};
}

std::string baseAddress(const std::string& key) {
    // Drops all closing slashes, so "host/api//" becomes "host/api". An empty address passes
    // through unchanged.
    auto address = required(key);
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

std::string text(std::string_view key) {
    return os::textOf(*os::foundation::Bundle::main().propertyList(kFileName), key);
}

std::string sdkServerUrl() {
    return baseAddress("sdk_server_url");
}

std::string gameServerUrl() {
    return baseAddress("game_server_url");
}

std::string privacySiteUrl() {
    return baseAddress("privacy_site_url");
}

std::string wechatH5Url() {
    return baseAddress("wechat_h5_url");
}

std::string h5ShopUrl() {
    return baseAddress("h5_shop_url");
}

std::string serviceSiteUrl() {
    return baseAddress("service_site_url");
}

std::string pushServerUrl() {
    // Asked through text(), not required(), because this key is optional: its absence is not
    // logged, and the host is tried next.
    if (auto address = text("push_server_url"); !os::isBlank(address)) return address;
    const auto host = required("push_server_host");
    // An empty host is returned as it is, so that callers see a missing setting and not an address
    // without a host.
    return host.empty() ? host : "ws://" + host + ":9999/webSocket";
}

std::string comebackServerUrl() {
    return baseAddress("comeback_server_url");
}

std::string comebackUserId() {
    return required("comeback_user_id");
}

std::string icpSiteUrl() {
    // Not a base address: a closing slash is kept.
    return required("icp_site_url");
}

std::string wechatIconUrl() {
    return required("wechat_icon_url");
}

std::string alipayIconUrl() {
    return required("alipay_icon_url");
}

std::string sdkSignKey() {
    return required("sdk_sign_key");
}

std::string propsSignKey() {
    return required("props_sign_key");
}

std::string desKey() {
    return required("des_key");
}

std::string desIv() {
    return required("des_iv");
}

}  // namespace kx::settings
