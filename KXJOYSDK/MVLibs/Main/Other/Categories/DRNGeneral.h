#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/foundation/Geometry.h"
#include "os/foundation/Value.h"
#include "os/ui/Font.h"

namespace os::ui {
enum class LineBreakMode;
}

/// Additions to texts. Each takes its text first and never splits a character.
namespace kx {

/// The skin image in Documents that replaces the bundled image at `imagePath`, or else `imagePath` itself.
std::string drn_getUpdateImageStr(std::string_view imagePath);
/// The full path of the resource's skin image in Documents; empty when there is none.
std::string getLocalUpdateImageStr(std::string_view resourceName);

/// With "\r\n" turned into "\n" and without the white space at both ends.
std::string drn_trim(std::string_view text);
/// Nothing but white space.
bool drn_isEmpty(std::string_view text);
bool drn_isNotEmpty(std::string_view text);

bool drn_isBeginsWith(std::string_view text, std::string_view start);
bool drn_isEndsWith(std::string_view text, std::string_view end);
bool drn_isValidEmail(std::string_view text);
bool drn_isValidUrl(std::string_view text);

std::string drn_replaceCharcter(std::string_view text, std::string_view older, std::string_view newer);
/// Removes every occurrence of each text of the array `characters`, in its order.
std::string drn_deleteSpecialCharacters(std::string_view text, const os::Json& characters);
/// Removes the first occurrence only.
std::string drn_removeSubString(std::string_view text, std::string_view part);
std::string drn_appendString(std::string_view text, std::string_view tail);
/// The characters from `start` up to, not including, `end`, as far as the text has them.
std::string drn_getSubstringFrom(std::string_view text, size_t start, size_t end);

std::vector<uint8_t> drn_convertToData(std::string_view text);
/// Nothing when the bytes are not UTF-8.
std::optional<std::string> drn_getStringFromData(const std::vector<uint8_t>& data);

/// The width in Chinese characters, rounded up: two ASCII characters count as one.
size_t drn_unicodeLengthOfString(std::string_view text);

// Measuring. Main thread only.

/// The size of the text laid out in `box`, not rounded. Without a font, in the system font of 12 points.
os::Size drn_sizeForFont(std::string_view text, const std::optional<os::ui::Font>& font, os::Size box,
                         os::ui::LineBreakMode mode);
double drn_heightForFont(std::string_view text, const std::optional<os::ui::Font>& font, double width);
/// The size of the text without wrapping, rounded up to whole points.
os::Size sizeWithString(std::string_view text, const os::ui::Font& font);

}  // namespace kx
