#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "os/ui/Image.h"
#include "os/ui/Transform.h"

struct _cairo;
struct _cairo_surface;

namespace os::ui {

/// The pixels of `slice` in `image` as a surface of their own, so that filtering does not bleed in
/// the neighbouring slices. It lives on the image's pixels.
std::shared_ptr<_cairo_surface> sliceOf(_cairo_surface* image, const Rect& slice);
/// Paints `part` from the origin, scaled by the factors, as image slices are stretched.
void paintStretched(_cairo* cairo, _cairo_surface* part, double scaleX, double scaleY, double alpha);

/// Slices of images already stretched to a size in pixels, for the frames that follow: a scrolling
/// grid draws the same few tiles at new places, and stretching is the dearest part of a frame. Turned
/// images too, already turned: a turntable's marker steps between the same eight pictures.
/// Holds the most recently drawn ones up to a budget. One per thread, like the views it serves.
class ScaledSlices {
public:
    struct Key {
        Key(const ImagePtr& image, std::size_t frame, Rect source, int width, int height,
            std::optional<Transform> turn = std::nullopt, double alpha = 1)
            : pixels(image->sharedPixels()), capInsets(image->capInsets()), scale(image->scale()), frame(frame),
              source(source), width(width), height(height), turn(turn), alpha(alpha) {}

        /// The image's pixels and how they are placed: every copy of a picture that resizable()
        /// makes for a view shares them.
        std::weak_ptr<const void> pixels;
        std::optional<EdgeInsets> capInsets;
        double scale;
        std::size_t frame;
        /// The slice in the image's pixels; for a turned picture, the rect that the whole image fills.
        Rect source;
        int width, height;
        /// For a turned picture: from the rect's coordinates to the picture's pixels.
        std::optional<Transform> turn;
        double alpha;

        bool operator==(const Key& other) const;
    };
    using Draw = std::function<std::shared_ptr<_cairo_surface>()>;

    static ScaledSlices& forThisThread();

    ScaledSlices() = default;
    ScaledSlices(const ScaledSlices&) = delete;
    ScaledSlices& operator=(const ScaledSlices&) = delete;

    /// The slice of `source` in the image's pixels, stretched to width x height as Canvas would draw
    /// it; null when the size is over the budget.
    _cairo_surface* find(const Key& key, _cairo_surface* source);
    /// The picture for `key`: one held from before, or the one that `draw` makes, which is held from
    /// its second time on (a turn that animates would only push out pictures worth keeping). Null
    /// when the size is over the budget.
    std::shared_ptr<_cairo_surface> find(const Key& key, const Draw& draw);

private:
    struct Entry {
        Key key;
        std::shared_ptr<_cairo_surface> surface;
        std::size_t bytes;
    };

    void evictDownTo(std::size_t bytes);

    std::list<Entry> entries_;  // the most recently drawn first
    std::list<Key> seenOnce_;   // turned pictures drawn once and not held, the latest first
    std::size_t bytes_ = 0;
};

}  // namespace os::ui
