#include "os/ui/DisplayList.h"

#include "os/dispatch/CrashGuard.h"
#include "os/ui/BlurView.h"
#include "os/ui/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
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

double areaOf(const Rect& rect) {
    return rect.isEmpty() ? 0 : rect.width * rect.height;
}

bool upright(const Transform& t) {
    return t.b == 0 && t.c == 0 && t.a > 0 && t.d > 0;
}

/// The whole pixels inside the rect, for an upright transform; none for another.
Rect innerPixels(const Rect& rect, const Transform& toPixels) {
    if (rect.isEmpty() || !upright(toPixels)) return {};
    const Rect exact = toPixels.apply(rect);
    const double x = std::ceil(exact.x), y = std::ceil(exact.y);
    const Rect inner{x, y, std::floor(exact.maxX()) - x, std::floor(exact.maxY()) - y};
    return inner.isEmpty() ? Rect{} : inner;
}

/// A rect inside the shape, clear of its rounded corners and their smoothed edges.
Rect insideOf(const RoundedRect& shape) {
    const Rect& rect = shape.rect;
    if (!(shape.radius > 0)) return rect;
    const double r = std::min({shape.radius, rect.width / 2, rect.height / 2}) + 1;
    const Rect across = rect.inset(0, r), down = rect.inset(r, 0);
    return areaOf(across) >= areaOf(down) ? across : down;
}

/// `area` less `hole`: up to four rects.
std::vector<Rect> around(const Rect& area, const Rect& hole) {
    if (hole.isEmpty()) return {area};
    std::vector<Rect> parts{{area.x, area.y, area.width, hole.y - area.y},
                            {area.x, hole.maxY(), area.width, area.maxY() - hole.maxY()},
                            {area.x, hole.y, hole.x - area.x, hole.height},
                            {hole.maxX(), hole.y, area.maxX() - hole.maxX(), hole.height}};
    std::erase_if(parts, [](const Rect& part) { return part.isEmpty(); });
    return parts;
}

double areaOf(std::span<const Rect> rects, const Rect& with) {
    double sum = 0;
    for (const Rect& rect : rects) sum += areaOf(overlap(rect, with));
    return sum;
}

Rect hullOf(std::span<const Rect> rects) {
    Rect all;
    for (const Rect& rect : rects) all = hull(all, rect);
    return all;
}

/// Rects that do not overlap. Past a few it is one: a clip of many rects costs more than it saves.
class DisjointRects {
public:
    void add(const Rect& rect) {
        if (rect.isEmpty()) return;
        std::vector<Rect> pieces{rect};
        for (const Rect& kept : rects_) {
            std::vector<Rect> rest;
            for (const Rect& piece : pieces) {
                const Rect both = overlap(piece, kept);
                if (both.isEmpty())
                    rest.push_back(piece);
                else
                    std::ranges::copy(around(piece, both), std::back_inserter(rest));
            }
            pieces = std::move(rest);
            if (pieces.empty()) return;
        }
        rects_.insert(rects_.end(), pieces.begin(), pieces.end());
        while (rects_.size() > kMostRects) mergeClosest();
    }

    std::vector<Rect> take() { return std::move(rects_); }

private:
    /// Puts the two rects whose hull adds the fewest pixels in its place, and with them those it
    /// overlaps: a coin rain's pieces go to a few clusters, not to one hull over the screen.
    void mergeClosest() {
        std::size_t first = 0, second = 1;
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const double added =
                    areaOf(hull(rects_[i], rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
                if (added < least) {
                    least = added;
                    first = i;
                    second = j;
                }
            }
        Rect merged = hull(rects_[first], rects_[second]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(second));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(first));
        for (bool grown = true; grown;) {
            grown = false;
            for (auto it = rects_.begin(); it != rects_.end();) {
                if (overlap(*it, merged).isEmpty()) {
                    ++it;
                    continue;
                }
                merged = hull(merged, *it);
                it = rects_.erase(it);
                grown = true;
            }
        }
        rects_.push_back(merged);
    }

    static constexpr std::size_t kMostRects = 12;
    std::vector<Rect> rects_;
};

/// Each one splits the drawing into one more pass, with a clip of more rects: over a damage of more than
/// a few, as a page switch's, they cost more than they save.
constexpr std::size_t kMostHiders = 4;
constexpr std::size_t kMostRectsUnderHiders = 4;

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

void DisplayList::add(const View& root, const Transform& toPixels, const Rect& clip) {
    add(root, toPixels, clip, clip);
}

void DisplayList::add(const View& view, const Transform& toPixels, const Rect& clip, const Rect& solid) {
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
    // Mask and clip are drawn smoothed; only the pixels well inside them are sure to be drawn in full.
    item.solid = pose.alpha < 1 ? Rect{} : solid;
    if (view.mask_) item.solid = overlap(item.solid, innerPixels(insideOf(*view.mask_), item.toPixels));
    const Rect solidInside =
        view.clipsToBounds_
            ? overlap(item.solid, innerPixels(insideOf({bounds, view.cornerRadius_}), item.toPixels))
            : item.solid;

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
        add(*subview, item.toPixels, inside, solidInside);
        if (child == items_.size()) continue;
        area = hull(area, items_[child].area);
        items_[child].parent = index;
    }
    items_[index].area = area;
    items_[index].end = items_.size();
}

std::vector<Rect> DisplayList::damageSince(const DisplayList& earlier) const {
    std::unordered_map<std::uint64_t, const Item*> unmatched;
    for (const Item& item : earlier.items_) unmatched.emplace(item.revision, &item);

    // A view is drawn as before when it and all its superviews are unchanged and in the same places:
    // their looks, clips and fading reach into it, and a superview changes when it gains or loses a
    // subview. Everything else redraws what it paints itself.
    DisjointRects damage;
    std::vector<bool> kept(items_.size());
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const Item& item = items_[index];
        const auto found = unmatched.find(item.revision);
        const Item* old = found == unmatched.end() ? nullptr : found->second;
        if (old && (item.parent == kNoParent || kept[item.parent]) && old->pose == item.pose &&
            old->toPixels == item.toPixels && old->expiry > now_) {
            kept[index] = true;
            unmatched.erase(found);
        } else {
            damage.add(item.ownArea);
        }
    }
    unchanged_ = static_cast<std::size_t>(std::ranges::find(kept, false) - kept.begin());
    for (const auto& [revision, item] : unmatched) damage.add(item->ownArea);
    return damage.take();
}

bool DisplayList::sameStepsAs(const DisplayList& earlier, std::size_t steps) const {
    if (steps > items_.size() || steps > earlier.items_.size()) return false;
    for (std::size_t index = 0; index < steps; ++index) {
        const Item &item = items_[index], &old = earlier.items_[index];
        if (item.revision != old.revision || item.pose != old.pose || !(item.toPixels == old.toPixels) ||
            item.parent != old.parent || std::min(item.end, steps) != std::min(old.end, steps))
            return false;
    }
    return true;
}

bool DisplayList::splitsAt(std::size_t step) const {
    for (std::size_t index = 0; index < step && index < items_.size(); ++index)
        if (items_[index].end > step && items_[index].pose.alpha < 1) return false;
    return step <= items_.size();
}

void DisplayList::drawSteps(Canvas& canvas, std::span<const Rect> area, std::size_t from,
                            std::size_t to) const {
    if (area.empty() || from >= to) return;
    const Rect bounds = hullOf(area);
    canvas.save();
    canvas.clipToPixels(area);
    for (std::size_t root = 0; root < items_.size(); root = items_[root].end)
        drawItem(canvas, root, bounds, from, to);
    canvas.restore();
}

Rect DisplayList::opaqueIn(const Item& item, const Rect& area) const {
    const Rect solid = overlap(item.solid, area);
    if (solid.isEmpty() || !upright(item.toPixels)) return {};
    const View& view = *item.view;
    const RoundedRect shape{item.pose.bounds(), view.cornerRadius_};
    // A solid colour is filled in place of what was there; so are the opaque pixels of a picture.
    const Rect filled = view.backgroundColor_.alpha >= 1 ? insideOf(shape) : Rect{};
    Rect content = view.opaqueArea(shape.rect, std::min(item.toPixels.a, item.toPixels.d));
    if (view.clipsToBounds_) content = overlap(content, insideOf(shape));
    const Rect covered = areaOf(content) > areaOf(filled) ? content : filled;
    return overlap(solid, innerPixels(covered, item.toPixels));
}

void DisplayList::draw(Canvas& canvas, std::span<const Rect> area, bool clear) const {
    const Rect bounds = hullOf(area);
    const double total = areaOf(area, bounds);
    // The view that hides the most of the area with opaque pixels, the frontmost of equals: what comes
    // before it in the drawing order is drawn only around it. It has to hide enough to pay for the
    // second pass.
    std::size_t hider = items_.size();
    Rect hidden;
    double hiddenArea = 0;
    for (std::size_t index = 0; index < items_.size(); ++index) {
        const Item& item = items_[index];
        const double most = std::min(areaOf(area, item.solid), areaOf(area, item.ownArea));
        if (most < total / 4 || most < hiddenArea) continue;
        const Rect opaque = opaqueIn(item, bounds);
        const double covered = areaOf(area, opaque);
        if (covered >= total / 4 && covered >= hiddenArea) {
            hider = index;
            hidden = opaque;
            hiddenArea = covered;
        }
    }
    // Views over it that hide an eighth each, as the opaque rows of a list over a panel: what comes
    // before each of them is drawn only around it too.
    std::vector<std::pair<std::size_t, Rect>> hiders;
    if (hider < items_.size()) hiders.emplace_back(hider, hidden);
    for (std::size_t index = hider + 1;
         index < items_.size() && hiders.size() < kMostHiders && area.size() <= kMostRectsUnderHiders;
         ++index) {
        const Item& item = items_[index];
        if (std::min(areaOf(area, item.solid), areaOf(area, item.ownArea)) < total / 8) continue;
        const Rect opaque = opaqueIn(item, bounds);
        if (areaOf(area, opaque) >= total / 8) hiders.emplace_back(index, opaque);
    }
    std::size_t from = 0;
    for (std::size_t next = 0; next <= hiders.size(); ++next) {
        const std::size_t to = next < hiders.size() ? hiders[next].first : items_.size();
        std::vector<Rect> clip(area.begin(), area.end());
        for (std::size_t later = next; later < hiders.size(); ++later) {
            std::vector<Rect> rest;
            for (const Rect& rect : clip)
                std::ranges::copy(around(rect, overlap(rect, hiders[later].second)),
                                  std::back_inserter(rest));
            clip = std::move(rest);
        }
        const bool erase = clear && next == 0;
        if (!clip.empty() && (from < to || erase)) {
            canvas.save();
            canvas.clipToPixels(clip);
            if (erase) canvas.erase();
            for (std::size_t root = 0; root < items_.size(); root = items_[root].end)
                drawItem(canvas, root, bounds, from, to);
            canvas.restore();
        }
        from = to;
    }
}

void DisplayList::drawItem(Canvas& canvas, std::size_t index, const Rect& area, std::size_t from,
                           std::size_t to) const {
    const Item& item = items_[index];
    if (item.end <= from || index >= to || overlap(item.area, area).isEmpty()) return;
    // Its own drawing, and its border after its subviews. A hider has none of its superviews blending
    // it, so a see-through view is always drawn whole.
    const bool own = index >= from, border = item.end <= to;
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
    if (own) canvas.fill(shape, view.backgroundColor_);
    if (view.clipsToBounds_) canvas.clip(shape);
    if (own && !overlap(item.ownArea, area).isEmpty())
        dispatch::guarded([&] { view.draw(canvas, shape.rect); });
    for (std::size_t child = index + 1; child < item.end; child = items_[child].end)
        drawItem(canvas, child, area, from, to);
    if (border) canvas.strokeInside(shape, view.borderColor_, view.borderWidth_);
    if (translucent) canvas.endGroup(item.pose.alpha);
    canvas.restore();
}

}  // namespace os::ui
