/*
 * Chooses the design scale for a canvas and makes a style's font at that scale.
 */
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

namespace kx::kit {

bool isLandscape(Canvas canvas) {
    return canvas == Canvas::current ? design::isLandscape() : canvas == Canvas::landscape;
}

double scaleOf(Canvas canvas) {
    return isLandscape(canvas) ? design::landscapeScale() : design::portraitScale();
}

std::optional<os::ui::Font> Style::font(double scale) const {
    if (fontSize <= 0) return std::nullopt;
    const double size = fontSize * scale;
    // A named font ignores `bold`; "YouSheBiaoTiHei" of size 14 at scale 1.5 comes out at 21
    // points.
    if (!fontName.empty()) return os::ui::Font::named(std::string(fontName), size);
    return bold ? os::ui::Font::boldSystem(size) : os::ui::Font::system(size);
}

}  // namespace kx::kit
