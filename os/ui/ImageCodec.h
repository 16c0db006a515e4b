#pragma once

#include "os/foundation/Geometry.h"
#include "os/ui/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

/// PNG, JPEG and GIF, from and to bytes. Callable from any thread.
namespace os::ui::codec {

/// Pictures come from servers, so what one may take is bounded: a larger picture is refused and a
/// longer animation cut short.
inline constexpr int kMaxSide = 8192;
inline constexpr std::size_t kMaxPixels = 32 << 20;

struct Frame {
    Bitmap bitmap;
    double duration = 0;  ///< Seconds; 0 for a still picture.
};

/// The size in pixels, read from the header alone.
std::optional<Size> pixelSize(std::string_view data);
/// No frames when `data` is not a picture.
std::vector<Frame> decode(std::string_view data);
std::string encodePng(const Bitmap& bitmap);
/// `quality` is in 0...1. Transparent parts come out white.
std::string encodeJpeg(const Bitmap& bitmap, double quality);

}  // namespace os::ui::codec
