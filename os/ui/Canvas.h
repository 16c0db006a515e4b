#pragma once

#include <optional>
#include <span>
#include <vector>

#include "os/ui/Color.h"
#include "os/ui/Image.h"
#include "os/ui/Transform.h"

struct _cairo;
struct _cairo_surface;

namespace os::ui {

struct Corners {
    bool topLeft = true, topRight = true, bottomRight = true, bottomLeft = true;
    bool operator==(const Corners&) const = default;
};

struct RoundedRect {
    Rect rect;
    double radius = 0;
    Corners corners{};  ///< Which corners are rounded.
    bool operator==(const RoundedRect&) const = default;
};

/// A cairo surface on the bitmap's own pixels, which must outlive it.
std::shared_ptr<_cairo_surface> surfaceOver(const Bitmap& bitmap);

/// What a view draws on, in the view's own coordinates.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    void fill(const RoundedRect& shape, Color color);
    /// A line along the inside of the shape's edge.
    void strokeInside(const RoundedRect& shape, Color color, double lineWidth);
    /// Stretches a frame of the image over `rect`, minding its cap insets. A null image draws nothing.
    void drawImage(const ImagePtr& image, const Rect& rect, std::size_t frame = 0, double alpha = 1);
    /// A part of `rect` that drawImage() covers with opaque pixels at full alpha, whatever was there
    /// before, drawn upright at `pixelsPerPoint`; it leaves room for the filter's reach.
    static Rect opaqueArea(const Image& image, const Rect& rect, std::size_t frame, double pixelsPerPoint);

    /// save() and restore() bracket changes to the transform and the clip.
    void save();
    void restore();
    void setTransform(const Transform& toPixels);
    void clip(const RoundedRect& shape);
    /// To the union of rects of whole pixels that do not overlap, whatever the transform.
    void clipToPixels(std::span<const Rect> rects);
    Rect clipBounds() const;
    /// Makes everything inside the clip transparent.
    void erase();
    /// What is drawn between the two is blended as one picture.
    void beginGroup();
    void endGroup(double alpha);

    /// The paint for drawing on native(). setPattern() fails for an image without pixels.
    void setColor(Color color);
    bool setPattern(const ImagePtr& image);
    _cairo* native() const {
        // Whoever draws through it may leave anything on the cleared pixels.
        cleared_.reset();
        return cairo_.get();
    }

private:
    explicit Canvas(std::shared_ptr<_cairo> cairo) : cairo_(std::move(cairo)) {}

    void addPath(const RoundedRect& shape);
    Rect snapped(const Rect& rect) const;
    struct Pixels {
        int x, y, width, height;
    };
    /// Where `rect` lies on the target, when it covers whole pixels there.
    std::optional<Pixels> wholePixels(const Rect& rect) const;
    void drawSlices(const ImagePtr& image, const Rect& rect, std::size_t frame, double alpha);
    bool drawTurned(const ImagePtr& image, const Rect& rect, std::size_t frame, double alpha);
    bool clipsToWholePixels() const;
    bool clipListsWholePixels() const;
    bool turnedClearOfItsEdges(const Bitmap& bitmap, const Rect& source, const Rect& target) const;
    /// Paints the whole of a turned bitmap whose edges are not clear, clipped to `area`, on a clear picture
    /// of its own, as cairo would; false, having drawn nothing, where it cannot promise its pixels.
    bool paintClippedTurn(const Bitmap& bitmap, const Rect& visible, const Transform& toTarget,
                          const Rect& area, double scaleX, double scaleY);
    void drawSlice(const ImagePtr& image, std::size_t frame, _cairo_surface* surface, const Rect& source,
                   const Rect& target, double alpha);

    /// The clip, as far as drawTurned() needs to know it: it asks at every turned picture.
    struct ClipKind {
        bool bounded = false;
        bool wholePixels = false;  ///< A union of whole pixels, when bounded.
    };
    void clipped(bool toWholePixels);

    std::shared_ptr<_cairo> cairo_;
    /// Nothing drawn yet on a clear picture, nothing clipped.
    bool onClearPicture_ = false;
    ClipKind clip_;
    std::vector<ClipKind> savedClips_;
    /// While nothing is drawn after erase(), the number of saved states it was made in.
    mutable std::optional<std::size_t> cleared_;
};

}  // namespace os::ui
