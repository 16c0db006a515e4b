#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"

#include <algorithm>

#include "common/Settings.h"
#include "os/device/Device.h"
#include "os/dispatch/Clock.h"
#include "os/foundation/Files.h"
#include "os/foundation/Text.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"
#include "os/security/Crypto.h"
#include "os/ui/Application.h"
#include "os/ui/AttributedText.h"
#include "os/ui/Exif.h"
#include "os/ui/ImageCodec.h"

namespace kx {
namespace {

struct DeviceModel {
    std::string_view machine;
    std::string_view name;
};

// The servers know devices by these exact names, underscores and trailing blank included.
constexpr DeviceModel kDeviceModels[] = {
    {"iPhone3,1", "iPhone 4"},
    {"iPhone3,2", "iPhone 4"},
    {"iPhone3,3", "iPhone 4"},
    {"iPhone4,1", "iPhone 4S"},
    {"iPhone5,1", "iPhone 5"},
    {"iPhone5,2", "iPhone 5 (GSM+CDMA)"},
    {"iPhone5,3", "iPhone 5c (GSM)"},
    {"iPhone5,4", "iPhone 5c (GSM+CDMA)"},
    {"iPhone6,1", "iPhone 5s (GSM)"},
    {"iPhone6,2", "iPhone 5s (GSM+CDMA)"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPhone7,2", "iPhone 6"},
    {"iPhone8,1", "iPhone 6s"},
    {"iPhone8,2", "iPhone 6s Plus"},
    {"iPhone8,4", "iPhone SE"},
    {"iPhone9,1", "iPhone 7"},
    {"iPhone9,3", "iPhone 7"},
    {"iPhone9,2", "iPhone 7 Plus"},
    {"iPhone9,4", "iPhone 7 Plus"},
    {"iPhone10,1", "iPhone_8"},
    {"iPhone10,4", "iPhone_8"},
    {"iPhone10,2", "iPhone_8_Plus"},
    {"iPhone10,5", "iPhone_8_Plus"},
    {"iPhone10,3", "iPhone X"},
    {"iPhone10,6", "iPhone X"},
    {"iPhone11,8", "iPhone XR"},
    {"iPhone11,2", "iPhone XS"},
    {"iPhone11,6", "iPhone XS Max"},
    {"iPhone11,4", "iPhone XS Max"},
    {"iPhone12,1", "iPhone 11"},
    {"iPhone12,3", "iPhone 11 Pro"},
    {"iPhone12,5", "iPhone 11 Pro Max"},
    {"iPhone12,8", "iPhone SE2"},
    {"iPhone13,1", "iPhone 12 mini"},
    {"iPhone13,2", "iPhone 12"},
    {"iPhone13,3", "iPhone 12 Pro"},
    {"iPhone13,4", "iPhone 12 Pro Max"},
    {"iPhone14,4", "iPhone 13 mini"},
    {"iPhone14,5", "iPhone 13"},
    {"iPhone14,2", "iPhone 13 Pro"},
    {"iPhone14,3", "iPhone 13 Pro Max"},
    {"iPod1,1", "iPod Touch 1G"},
    {"iPod2,1", "iPod Touch 2G"},
    {"iPod3,1", "iPod Touch 3G"},
    {"iPod4,1", "iPod Touch 4G"},
    {"iPod5,1", "iPod Touch (5 Gen)"},
    {"iPad1,1", "iPad"},
    {"iPad1,2", "iPad 3G"},
    {"iPad2,1", "iPad 2 (WiFi)"},
    {"iPad2,2", "iPad 2"},
    {"iPad2,4", "iPad 2"},
    {"iPad2,3", "iPad 2 (CDMA)"},
    {"iPad2,5", "iPad Mini (WiFi)"},
    {"iPad2,6", "iPad Mini"},
    {"iPad2,7", "iPad Mini (GSM+CDMA)"},
    {"iPad3,1", "iPad 3 (WiFi)"},
    {"iPad3,2", "iPad 3 (GSM+CDMA)"},
    {"iPad3,3", "iPad 3"},
    {"iPad3,4", "iPad 4 (WiFi)"},
    {"iPad3,5", "iPad 4"},
    {"iPad3,6", "iPad 4 (GSM+CDMA)"},
    {"iPad4,1", "iPad Air (WiFi)"},
    {"iPad4,2", "iPad Air (Cellular)"},
    {"iPad4,4", "iPad Mini 2 (WiFi)"},
    {"iPad4,5", "iPad Mini 2 (Cellular)"},
    {"iPad4,6", "iPad Mini 2"},
    {"iPad4,7", "iPad Mini 3"},
    {"iPad4,8", "iPad Mini 3"},
    {"iPad4,9", "iPad Mini 3"},
    {"iPad5,1", "iPad Mini 4 (WiFi)"},
    {"iPad5,2", "iPad Mini 4 (LTE)"},
    {"iPad5,3", "iPad Air 2"},
    {"iPad5,4", "iPad Air 2"},
    {"iPad6,3", "iPad Pro 9.7"},
    {"iPad6,4", "iPad Pro 9.7"},
    {"iPad6,7", "iPad Pro 12.9"},
    {"iPad6,8", "iPad Pro 12.9"},
    {"iPad6,11", "iPad 5"},
    {"iPad6,12", "iPad 5"},
    {"iPad7,1", "iPad Pro (12.9-inch) 2nd"},
    {"iPad7,2", "iPad Pro (12.9-inch) 2nd"},
    {"iPad7,3", "iPad Pro (10.5-inch)"},
    {"iPad7,4", "iPad Pro (10.5-inch)"},
    {"iPad7,5", "iPad 6"},
    {"iPad7,6", "iPad 6"},
    {"iPad7,11", "iPad 7"},
    {"iPad7,12", "iPad 7"},
    {"iPad8,1", "iPad Pro (11-inch) "},
    {"iPad8,2", "iPad Pro (11-inch) "},
    {"iPad8,3", "iPad Pro (11-inch) "},
    {"iPad8,4", "iPad Pro (11-inch) "},
    {"iPad8,5", "iPad Pro (12.9-inch) 3rd"},
    {"iPad8,6", "iPad Pro (12.9-inch) 3rd"},
    {"iPad8,7", "iPad Pro (12.9-inch) 3rd"},
    {"iPad8,8", "iPad Pro (12.9-inch) 3rd"},
    {"iPad8,9", "iPad Pro (11-inch) 2nd"},
    {"iPad8,10", "iPad Pro (11-inch) 2nd"},
    {"iPad8,11", "iPad Pro (12.9-inch) 4th"},
    {"iPad8,12", "iPad Pro (12.9-inch) 4th"},
    {"iPad11,1", "iPad mini 5"},
    {"iPad11,2", "iPad mini 5"},
    {"iPad11,3", "iPad Air 3"},
    {"iPad11,4", "iPad Air 3"},
    {"iPad11,6", "iPad 8"},
    {"iPad11,7", "iPad 8"},
    {"iPad13,1", "iPad Air 4"},
    {"iPad13,2", "iPad Air 4"},
    {"iPad13,4", "iPad Pro (11-inch) 3rd"},
    {"iPad13,5", "iPad Pro (11-inch) 3rd"},
    {"iPad13,6", "iPad Pro (11-inch) 3rd"},
    {"iPad13,7", "iPad Pro (11-inch) 3rd"},
    {"iPad13,8", "iPad Pro (12.9-inch) 5th"},
    {"iPad13,9", "iPad Pro (12.9-inch) 5th"},
    {"iPad13,10", "iPad Pro (12.9-inch) 5th"},
    {"iPad13,11", "iPad Pro (12.9-inch) 5th"},
    {"iPad14,1", "iPad mini 6"},
    {"iPad14,2", "iPad mini 6"},
    {"AppleTV2,1", "Apple TV 2"},
    {"AppleTV3,1", "Apple TV 3"},
    {"AppleTV3,2", "Apple TV 3"},
    {"AppleTV5,3", "Apple TV 4"},
    {"i386", "Simulator"},
    {"x86_64", "Simulator"},
};

std::string contentsOf(const os::net::Url& url) {
    if (url.scheme() == "file") return os::files::read(os::text::percentDecode(url.path())).value_or("");
    auto response = os::net::HttpClient::sendAndWait({.url = url.text()});
    return response.ok() ? std::move(response.body) : "";
}

}  // namespace

bool KXMVJoyDataFormat::isBlankString(const os::Json& value) {
    return os::isBlank(os::textOf(value));
}

bool KXMVJoyDataFormat::isBlankDictionary(const os::Json& value) {
    return !value.is_object() || value.empty();
}

bool KXMVJoyDataFormat::isBlankArr(const os::Json& value) {
    return !value.is_array() || value.empty();
}

os::Json KXMVJoyDataFormat::dictionaryWithJsonString(const os::Json& text) {
    return text.is_string() ? os::parseJson(os::textOf(text)) : os::Json();
}

std::string KXMVJoyDataFormat::KXMVGetGameID() {
    const auto gameId = settings::text("game_id");
    return os::isBlank(gameId) ? "" : gameId;
}

std::string KXMVJoyDataFormat::KXMVMD5GetRandomStr() {
    return std::to_string(os::security::randomNumber() % 90000 + 10000);
}

std::string KXMVJoyDataFormat::KXMVMD5WithNSString(std::string_view text) {
    return os::security::md5Hex(text.substr(0, text.find('\0')));
}

std::string KXMVJoyDataFormat::getCurrentDeviceModel() {
    const auto machine = os::device::machine();
    const auto model = std::ranges::find(kDeviceModels, machine, &DeviceModel::machine);
    return model == std::end(kDeviceModels) ? machine : std::string(model->name);
}

std::string KXMVJoyDataFormat::getDeviceSystemVersion() {
    return os::device::attributes().systemVersion;
}

std::string KXMVJoyDataFormat::deviceCPUType() {
    using enum os::device::CpuType;
    switch (os::device::attributes().cpuType) {
        case x86:
            return "x86";
        case x86_64:
            return "x86_64";
        case arm:
            return "arm";
        case arm64:
            return "arm64";
        case other:
            break;
    }
    return "unkown";  // the spelling the servers know
}

std::string KXMVJoyDataFormat::getNowTimeTimestamp() {
    return std::to_string(os::dispatch::unixTime());
}

std::string KXMVJoyDataFormat::urlEncodeStr(std::string_view text) {
    constexpr std::string_view kEscaped = "?!@#$^&%*+,:;='\"`<>()[]{}/\\| ";
    std::string result;
    for (const char& c : text) {
        const std::string_view byte(&c, 1);
        result += os::text::contains(kEscaped, byte) ? os::text::percentEncode(byte) : byte;
    }
    return result;
}

bool KXMVJoyDataFormat::isHasChineseChar(std::string_view text) {
    while (!text.empty()) {
        const auto length = os::text::firstCodePoint(text).length;
        if (length == 3) return true;
        text.remove_prefix(length);
    }
    return false;
}

os::Size KXMVJoyDataFormat::getImageSizeWithURL(std::string_view url) {
    const auto bytes = contentsOf(os::net::Url(url));
    const auto [width, height] = os::ui::codec::pixelSize(bytes).value_or(os::Size{});
    const bool quarterTurn = os::ui::exifOrientation(bytes) >= 5;
    return quarterTurn ? os::Size{height, width} : os::Size{width, height};
}

os::ui::AttributedText KXMVJoyDataFormat::attContentText(std::string_view text) {
    const os::ui::ParagraphStyle rules{
        .alignment = os::ui::TextAlignment::Left, .lineSpacing = 2, .firstLineIndent = 15};
    return os::ui::AttributedText(text, {.paragraph = rules});
}

bool KXMVJoyDataFormat::isBangsScreen() {
    const auto windows = os::ui::Application::shared().windows();
    return !windows.empty() && windows.front()->safeAreaInsets().bottom > 0;
}

}  // namespace kx
