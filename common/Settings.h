#pragma once

#include <string>
#include <string_view>

/// The game's configuration plist. It is read anew at every call, on any thread.
namespace kx::settings {

inline constexpr char kFileName[] = "KXMVPLIST.plist";

/// The text form of a value: "(null)" when the key or the file is missing.
std::string text(std::string_view key);

// Addresses and keys have no built-in values. A missing one is empty, and is named in the log once.

/// Base addresses, without a closing "/".
std::string sdkServerUrl();    ///< "sdk_server_url"
std::string gameServerUrl();   ///< "game_server_url"
std::string privacySiteUrl();  ///< "privacy_site_url"
std::string wechatH5Url();     ///< "wechat_h5_url"
std::string h5ShopUrl();       ///< "h5_shop_url": the H5 shop's site
std::string serviceSiteUrl();  ///< "service_site_url": the customer-service site
/// The server of the comeback privileges and the user id that it is asked for.
std::string comebackServerUrl();  ///< "comeback_server_url"
std::string comebackUserId();     ///< "comeback_user_id"

/// The push channel's address: "push_server_url" as it stands, or else "ws://" + "push_server_host" +
/// ":9999/webSocket".
std::string pushServerUrl();

std::string icpSiteUrl();     ///< "icp_site_url"
std::string wechatIconUrl();  ///< "wechat_icon_url"
std::string alipayIconUrl();  ///< "alipay_icon_url"

std::string sdkSignKey();    ///< "sdk_sign_key": role, order and payment requests
std::string propsSignKey();  ///< "props_sign_key"
std::string desKey();        ///< "des_key"
std::string desIv();         ///< "des_iv"

}  // namespace kx::settings
