#include "os/ui/Renderer.h"

#include "os/foundation/Files.h"
#include "os/ui/Application.h"
#include "os/ui/ImageCodec.h"
#include "os/ui/Screen.h"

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
    }
    DisplayList list = collect(bitmap_);
    const Rect damage = list.damageSince(drawn_);
    drawn_ = std::move(list);
    drawnRevision_ = Application::shared().sceneRevision();

    const Region dirty{static_cast<int>(damage.x), static_cast<int>(damage.y), static_cast<int>(damage.width),
                       static_cast<int>(damage.height)};
    if (!dirty.empty()) {
        Canvas canvas(bitmap_);
        drawn_.draw(canvas, damage, true);
    }
    for (int row = dirty.y; row < dirty.y + dirty.height; ++row) {
        const auto first = static_cast<std::size_t>(row * bitmap_.width + dirty.x);
        bitmap_.copyRgba(first, static_cast<std::size_t>(dirty.width), &rgba_[first * 4]);
    }
    return {bitmap_.width, bitmap_.height, rgba_,
            resized ? Region{0, 0, bitmap_.width, bitmap_.height} : dirty};
}

bool Renderer::writePng(const std::filesystem::path& file, Color backdrop) const {
    Bitmap bitmap = bitmapFor(Screen::main().size(), scale_);
    Canvas canvas(bitmap);
    // Clipped like render()'s frames, so that it draws the same pixels.
    canvas.clip({wholeOf(bitmap)});
    canvas.fill({wholeOf(bitmap)}, backdrop);
    collect(bitmap).draw(canvas, wholeOf(bitmap), false);
    const std::string png = codec::encodePng(bitmap);
    return !png.empty() && files::writeAtomically(file, png);
}

}  // namespace os::ui
