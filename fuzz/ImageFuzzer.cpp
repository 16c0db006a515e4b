// Decodes arbitrary pictures, as skins, icons and props images bring them, and reads their orientation.

#include <algorithm>

#include "fuzz/Require.h"
#include "os/ui/Exif.h"
#include "os/ui/ImageCodec.h"

using fuzz::require;
namespace codec = os::ui::codec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t length) {
    const std::string_view input(reinterpret_cast<const char*>(data), length);
    const int orientation = os::ui::exifOrientation(input);
    require(orientation >= 1 && orientation <= 8, "an orientation is one of the eight");

    const auto frames = codec::decode(input);
    if (frames.empty()) return 0;
    const auto size = codec::pixelSize(input);
    require(size.has_value(), "a decoded picture has a size");
    for (const auto& frame : frames) {
        const auto& bitmap = frame.bitmap;
        require(bitmap.width == size->width && bitmap.height == size->height, "every frame has its size");
        require(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height,
                "a frame holds its pixels");
        require(frame.duration >= 0, "no frame lasts less than nothing");
    }
    // Bitmaps go back out as the pictures a player saves.
    if (frames.front().bitmap.pixels.size() <= 64 * 64) codec::encodePng(frames.front().bitmap);
    return 0;
}
