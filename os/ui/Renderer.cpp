#include "os/ui/Renderer.h"

#include "os/foundation/Files.h"
#include "os/ui/Application.h"
#include "os/ui/ImageCodec.h"
#include "os/ui/Screen.h"

#include <algorithm>

namespace os::ui {
namespace {

Rect wholeOf(const Bitmap& bitmap) {
    return {0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
}

}  // namespace

bool Renderer::needsRender() const {
    if (drawnRevision_ != Application::shared().sceneRevision() || screenSize_ != Screen::main().size())
        return true;
    return drawn_.expiry() != kForever && animationTime() >= drawn_.expiry();
}

DisplayList Renderer::collect(const Bitmap& target) const {
    Application::shared().layoutIfNeeded();
    DisplayList list;
    for (const auto& window : Application::shared().windows())
        list.add(*window, Transform::scale(scale_, scale_), wholeOf(target));
    return list;
}

Renderer::Frame Renderer::render() {
    const bool resized = screenSize_ != Screen::main().size();
    if (resized) {
        bitmap_ = bitmapFor(Screen::main().size(), scale_);
        screenSize_ = Screen::main().size();
        rgba_.assign(bitmap_.pixels.size() * 4, 0);
        drawn_ = {};
        layer_ = {};
        layerSteps_ = 0;
    }
    DisplayList list = collect(bitmap_);
    const std::vector<Rect> damage = list.damageSince(drawn_);
    updateLayer(list, damage);
    drawn_ = std::move(list);
    drawnRevision_ = Application::shared().sceneRevision();

    if (!damage.empty() && layerSteps_ > 0 && !layer_.pixels.empty()) {
        for (const Rect& rect : damage) {
            const auto x = static_cast<std::size_t>(rect.x), width = static_cast<std::size_t>(rect.width);
            for (auto row = static_cast<std::size_t>(rect.y); row < static_cast<std::size_t>(rect.maxY());
                 ++row) {
                const std::size_t first = row * static_cast<std::size_t>(bitmap_.width) + x;
                std::copy_n(layer_.pixels.begin() + static_cast<std::ptrdiff_t>(first), width,
                            bitmap_.pixels.begin() + static_cast<std::ptrdiff_t>(first));
            }
        }
        Canvas canvas(bitmap_);
        drawn_.drawSteps(canvas, damage, layerSteps_, drawn_.steps());
    } else if (!damage.empty()) {
        Canvas canvas(bitmap_);
        drawn_.draw(canvas, damage, true);
    }
    int left = bitmap_.width, top = bitmap_.height, right = 0, bottom = 0;
    for (const Rect& rect : damage) {
        left = std::min(left, static_cast<int>(rect.x));
        top = std::min(top, static_cast<int>(rect.y));
        right = std::max(right, static_cast<int>(rect.maxX()));
        bottom = std::max(bottom, static_cast<int>(rect.maxY()));
        const auto x = static_cast<std::size_t>(rect.x), width = static_cast<std::size_t>(rect.width);
        for (auto row = static_cast<std::size_t>(rect.y); row < static_cast<std::size_t>(rect.maxY());
             ++row) {
            const std::size_t first = row * static_cast<std::size_t>(bitmap_.width) + x;
            bitmap_.copyRgba(first, width, &rgba_[first * 4]);
        }
    }
    const Region dirty = damage.empty() ? Region{} : Region{left, top, right - left, bottom - top};
    return {bitmap_.width, bitmap_.height, rgba_,
            resized ? Region{0, 0, bitmap_.width, bitmap_.height} : dirty};
}

// While the views at the back stay as they are and those over them change frame after frame, as a
// rain over a page, the back is drawn once into a picture of its own, and each frame copies it where
// it redraws instead of drawing those views again.
void Renderer::updateLayer(const DisplayList& list, std::span<const Rect> damage) {
    const std::size_t unchanged = list.unchangedSteps();
    const bool stillValid =
        layerSteps_ > 0 && layerSteps_ <= unchanged && list.sameStepsAs(drawn_, layerSteps_);
    const bool steady = unchanged == steadySteps_;
    steadySteps_ = unchanged;
    if (stillValid || damage.empty()) return;
    layerSteps_ = 0;
    layer_ = {};
    // Only a split seen in two frames running pays for the picture.
    if (!steady || unchanged == 0 || unchanged >= list.steps() || !list.splitsAt(unchanged)) return;
    layer_ = Bitmap(bitmap_.width, bitmap_.height);
    {
        Canvas canvas(layer_);
        const Rect whole = wholeOf(layer_);
        list.drawSteps(canvas, {&whole, 1}, 0, unchanged);
    }
    layerSteps_ = unchanged;
    // A back that shows nothing, as a window under a center, is the clear of a full redraw: copying it
    // would cost as much, and hide nothing from the occlusion of the views over it.
    if (std::ranges::all_of(layer_.pixels, [](std::uint32_t pixel) { return pixel == 0; })) layer_ = {};
}

bool Renderer::writePng(const std::filesystem::path& file, Color backdrop) const {
    Bitmap bitmap = bitmapFor(Screen::main().size(), scale_);
    Canvas canvas(bitmap);
    // Clipped like render()'s frames, so that it draws the same pixels.
    canvas.clip({wholeOf(bitmap)});
    canvas.fill({wholeOf(bitmap)}, backdrop);
    const Rect whole = wholeOf(bitmap);
    collect(bitmap).draw(canvas, {&whole, 1}, false);
    const std::string png = codec::encodePng(bitmap);
    return !png.empty() && files::writeAtomically(file, png);
}

}  // namespace os::ui
