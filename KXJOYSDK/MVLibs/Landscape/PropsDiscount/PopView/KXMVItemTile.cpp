/*
 * Builds the tile's subviews from a layout table, fills them from a row, and measures the two
 * labels so that a subclass can size them to their text. build() has to run before the other
 * methods, which use the views it makes.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVItemTile.h"

#include <limits>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

void KXMVItemTile::build(const kit::Layout<Part>& layout, std::string_view frameImage) {
    iconBg_ = kit::image(*this, layout[Part::iconBg], frameImage);
    // The frame lies over the button and must not take the taps meant for the tile.
    iconBg_->setUserInteractionEnabled(false);
    icon_ = kit::image(*iconBg_, layout[Part::icon]);
    num_ = kit::label(*iconBg_, layout[Part::num]);
    maskingIcon_ = kit::image(*iconBg_, layout[Part::maskingIcon]);
    maskingIcon_->setImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "time_gift_masking"));
    num_->setClipsToBounds(true);
    name_ = kit::label(*this, layout[Part::name]);
}

void KXMVItemTile::showRow(const Items& row) {
    icon_->setImageWithURL(row.icon);
    name_->setText(row.name);
    num_->setText(std::to_string(row.amount));
}

double KXMVItemTile::nameHeight(double width, double extra) const {
    // With the height left open, the text wraps to as many lines as the width demands.
    return name_->sizeThatFits({width, std::numeric_limits<double>::infinity()}).height + extra;
}

double KXMVItemTile::badgeTextWidth() const {
    constexpr double kUnlimited = std::numeric_limits<double>::infinity();
    return num_->sizeThatFits({kUnlimited, kUnlimited}).width;
}

}  // namespace kx
