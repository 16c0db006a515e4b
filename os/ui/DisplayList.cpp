#include "os/ui/DisplayList.h"

#include "os/dispatch/CrashGuard.h"
#include "os/ui/BlurView.h"
#include "os/ui/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace os::ui {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const Rect both{x, y, std::min(a.maxX(), b.maxX()) - x, std::min(a.maxY(), b.maxY()) - y};
    return both.width > 0 && both.height > 0 ? both : Rect{};
}

Rect hull(const Rect& a, const Rect& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

/// Whole pixels, with one to spare for smoothed and snapped edges.
Rect pixelsOf(const Rect& rect, const Transform& toPixels) {
    if (rect.isEmpty()) return {};
    const Rect exact = toPixels.apply(rect);
    const double x = std::floor(exact.x) - 1, y = std::floor(exact.y) - 1;
    return {x, y, std::ceil(exact.maxX()) + 1 - x, std::ceil(exact.maxY()) + 1 - y};
}

/// A view that draws nothing but its background colour.
bool fillsOnly(const View& view) {
    return typeid(view) == typeid(View) || typeid(view) == typeid(BlurView);
}

}  // namespace

Bitmap bitmapFor(Size size, double scale) {
    const double width = std::round(size.width * scale), height = std::round(size.height * scale);
    if (!(scale > 0 && width >= 0 && height >= 0 && std::max(width, height) <= 2 * codec::kMaxSide))
        throw std::invalid_argument("cannot draw at this size and scale");
    return {static_cast<int>(width), static_cast<int>(height)};
}

void DisplayList::add(const View& view, const Transform& toPixels, const Rect& clip) {
    if (view.hidden_) return;
    const bool animating = view.animator_.isRunning(now_);
    const Pose pose = animating ? view.animator_.presented(view.pose_, now_) : view.pose_;
    if (animating) expiry_ = std::nextafter(now_, kForever);
    Item item{&view, view.revision_, pose, pose.toSuperview().then(toPixels)};
    // One transform that cannot be inverted would spoil the canvas for the whole frame.
    if (pose.alpha <= 0 || !item.toPixels.inverted()) return;

    const Rect bounds = pose.bounds();
    Rect inside = clip;
    if (view.clipsToBounds_) inside = overlap(inside, pixelsOf(bounds, item.toPixels));
    if (view.mask_) inside = overlap(inside, pixelsOf(view.mask_->rect, item.toPixels));
    if (inside.isEmpty()) return;

    Rect painted = typeid(view) == typeid(View) ? Rect{} : view.drawnArea(bounds);
    if (view.backgroundColor_.alpha > 0 || view.borderWidth_ > 0) painted = hull(bounds, painted);
    item.ownArea = overlap(inside, pixelsOf(painted, item.toPixels));
    if (!item.ownArea.isEmpty()) item.expiry = now_ + view.contentLifetime();
    expiry_ = std::min(expiry_, item.expiry);

    const std::size_t index = items_.size();
    items_.push_back(item);
    Rect area = item.ownArea;
    for (const ViewPtr& subview : view.subviews_) {
        const std::size_t child = items_.size();
        add(*subview, item.toPixels, inside);
        if (child < items_.size()) area = hull(area, items_[child].area);
    }
    items_[index].area = area;
    items_[index].end = items_.size();
}

Rect DisplayList::damageSince(const DisplayList& earlier) const {
    std::unordered_map<std::uint64_t, const Item*> unmatched;
    for (const Item& item : earlier.items_) unmatched.emplace(item.revision, &item);

    Rect damage;
    for (const Item& item : items_) {
        const auto found = unmatched.find(item.revision);
        const Item* old = found == unmatched.end() ? nullptr : found->second;
        if (old && old->pose == item.pose && old->toPixels == item.toPixels && old->expiry > now_)
            unmatched.erase(found);
        else
            damage = hull(damage, item.area);
    }
    for (const auto& [revision, item] : unmatched) damage = hull(damage, item->area);
    return damage;
}

void DisplayList::draw(Canvas& canvas, const Rect& area) const {
    for (std::size_t root = 0; root < items_.size(); root = items_[root].end) drawItem(canvas, root, area);
}

void DisplayList::drawItem(Canvas& canvas, std::size_t index, const Rect& area) const {
    const Item& item = items_[index];
    if (overlap(item.area, area).isEmpty()) return;
    const View& view = *item.view;
    const RoundedRect shape{item.pose.bounds(), view.cornerRadius_};
    // A see-through colour without subviews needs no picture of its own to blend: the cover of
    // every pop-up is one, and it spans the screen.
    if (item.pose.alpha < 1 && item.end == index + 1 && fillsOnly(view) && !(view.borderWidth_ > 0)) {
        canvas.save();
        canvas.setTransform(item.toPixels);
        if (view.mask_) canvas.clip(*view.mask_);
        Color color = view.backgroundColor_;
        color.alpha *= item.pose.alpha;
        canvas.fill(shape, color);
        canvas.restore();
        return;
    }
    const bool translucent = item.pose.alpha < 1;

    canvas.save();
    if (translucent) {
        canvas.setTransform({});
        canvas.clip({item.area});
        canvas.beginGroup();
    }
    canvas.setTransform(item.toPixels);
    if (view.mask_) canvas.clip(*view.mask_);
    canvas.fill(shape, view.backgroundColor_);
    if (view.clipsToBounds_) canvas.clip(shape);
    if (!overlap(item.ownArea, area).isEmpty()) dispatch::guarded([&] { view.draw(canvas, shape.rect); });
    for (std::size_t child = index + 1; child < item.end; child = items_[child].end)
        drawItem(canvas, child, area);
    canvas.strokeInside(shape, view.borderColor_, view.borderWidth_);
    if (translucent) canvas.endGroup(item.pose.alpha);
    canvas.restore();
}

}  // namespace os::ui
