/*
 * Finds the orientation by walking the raw bytes of a JPEG or PNG to its Exif block and then
 * through that block's first directory, without decoding the picture. Reads at an offset go
 * through slice(), so a truncated file yields short or zero numbers and the search ends at 1.
 */
#include "os/ui/Exif.h"

#include <algorithm>

namespace os::ui {
namespace {

using namespace std::string_view_literals;

// Shorter than asked for, or empty, where the bytes end.
std::string_view slice(std::string_view bytes, size_t at, size_t length) {
    return bytes.substr(std::min(at, bytes.size()), length);
}

size_t numberAt(std::string_view bytes, size_t at, size_t length, bool bigEndian = true) {
    const auto digits = slice(bytes, at, length);
    size_t number = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Bytes 01 12 read big-endian and 12 01 read little-endian both give 0x0112.
        number = number << 8 | static_cast<unsigned char>(digits[bigEndian ? i : digits.size() - 1 - i]);
    }
    return number;
}

std::string_view exifOfJpeg(std::string_view bytes) {
    constexpr auto kSignature = "Exif\0\0"sv;
    // A segment's stored length counts its own two bytes but not the marker's two.
    for (size_t at = 2; slice(bytes, at, 1) == "\xFF"; at += 2 + numberAt(bytes, at + 2, 2)) {
        const auto content = slice(slice(bytes, at + 2, numberAt(bytes, at + 2, 2)), 2, bytes.npos);
        if (slice(bytes, at + 1, 1) == "\xE1" && content.starts_with(kSignature)) {
            return content.substr(kSignature.size());
        }
    }
    return {};
}

std::string_view exifOfPng(std::string_view bytes) {
    // Twelve covers a chunk's length, type and checksum, which its stored length leaves out.
    for (size_t at = 8; at < bytes.size(); at += 12 + numberAt(bytes, at, 4)) {
        if (slice(bytes, at + 4, 4) == "eXIf") return slice(bytes, at + 8, numberAt(bytes, at, 4));
    }
    return {};
}

}  // namespace

int exifOrientation(std::string_view bytes) {
    constexpr size_t kOrientationTag = 0x0112, kEntrySize = 12;
    const auto exif = bytes.starts_with("\x89PNG") ? exifOfPng(bytes) : exifOfJpeg(bytes);
    const bool bigEndian = exif.starts_with("MM");
    const auto directory = numberAt(exif, 4, 4, bigEndian);
    for (size_t i = 0, count = numberAt(exif, directory, 2, bigEndian); i < count; ++i) {
        const auto entry = slice(exif, directory + 2 + i * kEntrySize, kEntrySize);
        if (numberAt(entry, 0, 2, bigEndian) != kOrientationTag) continue;
        // A two-byte value sits at the front of the entry's four-byte value field, in either byte
        // order.
        const auto value = numberAt(entry, 8, 2, bigEndian);
        if (value >= 1 && value <= 8) return static_cast<int>(value);
    }
    return 1;
}

}  // namespace os::ui
