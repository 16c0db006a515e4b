#pragma once

#include "os/ui/View.h"

namespace os::ui {

/// A transparent bitmap for `size` points. Throws std::invalid_argument for an unusable scale or size.
Bitmap bitmapFor(Size size, double scale);

/// Internal: the visible views of one frame in drawing order, with the pixels each one covers.
/// Two lists tell what has to be redrawn between their frames.
class DisplayList {
public:
    /// Adds a tree; `toPixels` maps the coordinates of its superview.
    void add(const View& root, const Transform& toPixels, const Rect& clip);
    /// The pixels that differ from an earlier frame.
    Rect damageSince(const DisplayList& earlier) const;
    /// Only valid until a view changes.
    void draw(Canvas& canvas, const Rect& area) const;
    /// The time at which the frame is out of date even though no view was changed.
    double expiry() const { return expiry_; }

private:
    struct Item {
        const View* view;
        std::uint64_t revision;
        Pose pose;
        Transform toPixels;
        Rect area{};  ///< Of the view with its subviews.
        Rect ownArea{};
        std::size_t end = 0;  ///< The index after its last subview.
        double expiry = kForever;
    };

    void drawItem(Canvas& canvas, std::size_t index, const Rect& area) const;

    std::vector<Item> items_;
    double now_ = animationTime();
    double expiry_ = kForever;
};

}  // namespace os::ui
