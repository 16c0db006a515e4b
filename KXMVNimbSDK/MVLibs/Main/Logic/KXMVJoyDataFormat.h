#pragma once

#include <string>
#include <string_view>

#include "os/foundation/Geometry.h"
#include "os/foundation/Value.h"

namespace os::ui {
class AttributedText;
}

namespace kx {

/// Small stateless operations: blank tests, JSON text, the ingredients of a signature, device facts.
/// Safe on any thread unless noted.
class KXMVJoyDataFormat {
public:
    KXMVJoyDataFormat() = delete;

    /// Null, empty, "NULL", "(null)" or nothing but white space.
    static bool isBlankString(const os::Json& value);
    /// Empty, or a value of another kind.
    static bool isBlankDictionary(const os::Json& value);
    static bool isBlankArr(const os::Json& value);

    /// Whatever the JSON text holds, of any kind. Null when `text` is no text or not JSON.
    static os::Json dictionaryWithJsonString(const os::Json& text);
    static os::Json arrayWithJsonString(const os::Json& text) { return dictionaryWithJsonString(text); }

    /// "game_id" of the configuration plist as it is right now; empty when blank.
    static std::string KXMVGetGameID();
    /// A random number from 10000 to 99999.
    static std::string KXMVMD5GetRandomStr();
    /// The lower-case hexadecimal digest of the text up to its first zero byte.
    static std::string KXMVMD5WithNSString(std::string_view text);

    /// The model's name, or the machine identifier itself when no name is known for it.
    static std::string getCurrentDeviceModel();
    static std::string getDeviceSystemVersion();
    static std::string deviceCPUType();
    /// Makes no test: always "legal".
    static std::string deviceIsJailbreak() { return "legal"; }
    /// Whole seconds since 1970.
    static std::string getNowTimeTimestamp();

    /// Escapes URL punctuation and the space. All else stays, characters beyond ASCII included.
    static std::string urlEncodeStr(std::string_view text);
    /// Whether some character takes three bytes in UTF-8, as the common Chinese ones do.
    static bool isHasChineseChar(std::string_view text);

    /// The size in pixels, once turned upright, of the image at an http, https or file URL; zero when there
    /// is none. It waits for the download, so keep web addresses off the main thread.
    static os::Size getImageSizeWithURL(std::string_view url);
    /// The text in the paragraph style of rules and tips, without a font or colour.
    static os::ui::AttributedText attContentText(std::string_view text);
    /// Whether the first window has a bottom safe-area inset. Main thread only.
    static bool isBangsScreen();
};

}  // namespace kx
