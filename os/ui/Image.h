#pragma once

#include "os/foundation/Geometry.h"
#include "os/ui/Bitmap.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace os::ui {

class Image;
using ImagePtr = std::shared_ptr<const Image>;

/// Told the bundle path of each image that named() looked for and did not find, once per path.
/// By default it goes to the log; tests fail on it. Called on whichever thread asked.
using MissingImageHandler = std::function<void(std::string_view path)>;
/// Empty restores the log.
void setMissingImageHandler(MissingImageHandler handler);

/// An immutable picture, still or animated (PNG, JPEG, GIF). Unlike views, images may be made and
/// used on any thread.
class Image {
public:
    /// The image at `path` in the main bundle, or at an absolute path. The extension may be left
    /// out, and "@2x" and "@3x" files are found. Never null: a missing file gives an empty image
    /// that still knows its name. The pixels are decoded when they are first drawn.
    static ImagePtr named(std::string_view path);
    /// Null when the file cannot be read or is no picture.
    static ImagePtr fromFile(const std::filesystem::path& file);
    /// Null when `data` is no picture or too large. `name` is what the view dump shows.
    static ImagePtr fromData(std::string_view data, std::string name = {});
    static ImagePtr fromBitmap(Bitmap bitmap, double scale = 1);

    /// The same picture, of which only the part inside the insets stretches.
    ImagePtr resizable(EdgeInsets capInsets) const;
    /// The same picture, stretching only at its very centre.
    ImagePtr resizableAtCenter() const;

    const std::string& name() const { return name_; }
    /// In points.
    Size size() const { return size_; }
    /// Pixels per point.
    double scale() const { return scale_; }
    bool empty() const { return size_.width <= 0; }
    const std::optional<EdgeInsets>& capInsets() const { return capInsets_; }

    std::size_t frameCount() const;
    /// The pixels of a frame; an empty bitmap when there is no such frame.
    const Bitmap& bitmap(std::size_t frame = 0) const;
    struct Showing {
        std::size_t frame;
        double remaining;  ///< Seconds until the next frame; infinite for a still image.
    };
    /// What an endless loop of the frames shows after `seconds`.
    Showing showingAt(double seconds) const;
    /// A large block of fully opaque pixels of a frame around its centre, in pixels; empty when the
    /// centre is not opaque. Worked out once, when it is first asked for.
    Rect opaquePixels(std::size_t frame = 0) const;

    /// The bounds of a frame's pixels that are not clear; empty when all are. Worked out once, when it
    /// is first asked for.
    Rect visiblePixels(std::size_t frame = 0) const;

    /// Internal: the pixels, which the copies that resizable() makes share with their original.
    std::weak_ptr<const void> sharedPixels() const { return pixels_; }

    /// The first frame encoded; no bytes for an empty image.
    std::string pngData() const;
    std::string jpegData(double quality = 1) const;

private:
    struct Pixels;

    Image(std::string name, Size pixelSize, double scale, std::shared_ptr<Pixels> pixels);
    static ImagePtr load(const std::filesystem::path& base, std::string_view name);

    std::string name_;
    Size size_;
    double scale_;
    std::optional<EdgeInsets> capInsets_;
    std::shared_ptr<Pixels> pixels_;
};

}  // namespace os::ui
