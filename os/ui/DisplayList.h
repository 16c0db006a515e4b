#pragma once

#include "os/ui/View.h"

namespace os::ui {

/// A transparent bitmap for `size` points. Throws std::invalid_argument for an unusable scale or size.
Bitmap bitmapFor(Size size, double scale);

/// Internal: the visible views of one frame in drawing order, with the pixels each one covers.
/// Two lists tell what has to be redrawn between their frames.
class DisplayList {
public:
    /// Adds a tree; `toPixels` maps the coordinates of its superview, `clip` is in whole pixels.
    void add(const View& root, const Transform& toPixels, const Rect& clip);
    /// The pixels that differ from an earlier frame, in rects of whole pixels that do not overlap.
    std::vector<Rect> damageSince(const DisplayList& earlier) const;
    /// Draws the whole pixels of `area`, rects that do not overlap, over what the canvas holds there, or
    /// over transparency when `clear`. Only valid until a view changes.
    void draw(Canvas& canvas, std::span<const Rect> area, bool clear) const;

    /// The number of steps at the start of the drawing order that draw as they did in the frame that
    /// damageSince() was last asked about.
    std::size_t unchangedSteps() const { return unchanged_; }
    /// Whether the first `steps` steps draw as those of `earlier` do, from the same views.
    bool sameStepsAs(const DisplayList& earlier, std::size_t steps) const;
    /// Whether the steps before `step` make a picture of their own that the rest is drawn over: no
    /// see-through view blends views on both sides.
    bool splitsAt(std::size_t step) const;
    std::size_t steps() const { return items_.size(); }
    /// Draws the steps from `from` on over what the canvas holds in `area`.
    void drawSteps(Canvas& canvas, std::span<const Rect> area, std::size_t from, std::size_t to) const;
    /// The time at which the frame is out of date even though no view was changed.
    double expiry() const { return expiry_; }

private:
    static constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);

    struct Item {
        const View* view;
        std::uint64_t revision;
        Pose pose;
        Transform toPixels;
        Rect area{};  ///< Of the view with its subviews.
        Rect ownArea{};
        /// The whole pixels inside all clips of the view's own drawing, where nothing see-through blends
        /// it: where its opaque pixels hide what is drawn before it.
        Rect solid{};
        std::size_t end = 0;  ///< The index after its last subview.
        std::size_t parent = kNoParent;
        double expiry = kForever;
    };

    /// `solid`: the whole pixels inside all clips of its superviews, where no see-through one blends it.
    void add(const View& view, const Transform& toPixels, const Rect& clip, const Rect& solid);
    /// The whole pixels of `area`'s hull that the item covers with opaque ones.
    Rect opaqueIn(const Item& item, const Rect& area) const;
    /// Draws the steps of the drawing order from `from` to `to`: an item's own drawing comes at its index,
    /// its border once its subviews are drawn.
    void drawItem(Canvas& canvas, std::size_t index, const Rect& area, std::size_t from,
                  std::size_t to) const;

    std::vector<Item> items_;
    mutable std::size_t unchanged_ = 0;
    double now_ = animationTime();
    double expiry_ = kForever;
};

}  // namespace os::ui
