/*
 * Draws one row of the portrait level menu. Both binData overloads come down to show, which
 * composes the title and an optional lock, while setSelected alone decides the background and the
 * text colour, so data and selection can change independently.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeMenuCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/ui/AttributedText.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr auto kSelectedColor = Color::rgb(85, 53, 61);
constexpr auto kUnselectedColor = Color::rgb(157, 132, 78);
constexpr kit::Style kTitleStyle{.fontName = "YouSheBiaoTiHei",
                                 .fontSize = 12,
                                 .textColor = kSelectedColor,
                                 .alignment = TextAlignment::Center,
                                 .lines = 0};
// Design units, scaled in show; the negative x moves the lock slightly left of where the text
// would start.
constexpr os::Rect kLockBounds{-2, 0, 10, 10};

// A level with is_open 0 gets the lock under menu "4" but not under menu "6".
bool locksClosedLevels(const std::string& menuId) {
    return menuId == "3" || menuId == "4" || menuId == "5";
}

}  // namespace

void KXPorPrivilegeMenuCell::didCreate() {
    TableViewCell::didCreate();
    const double s = kit::scaleOf(kit::Canvas::portrait);
    // The bounds are the content view's own size and are passed on unscaled, so image and title
    // both fill the row.
    const os::Rect bounds = contentView()->bounds();
    background_ = kit::image(*contentView(), {bounds, {}, s});
    titleLabel_ = kit::label(*contentView(), {bounds, kTitleStyle, s});
    // Gives a new row its unselected look. It has to follow the two lines above, since setSelected
    // uses both views.
    setSelected(false);
}

void KXPorPrivilegeMenuCell::binData(const List& level, const std::string& menuId) {
    show(level.title, locksClosedLevels(menuId) && level.is_open == 0);
}

// Tabs have no closed state here, so the menu number is ignored and no lock is drawn.
void KXPorPrivilegeMenuCell::binData(const TCList& tab, const std::string& /*menuId*/) {
    show(tab.title, false);
}

void KXPorPrivilegeMenuCell::show(const std::string& title, bool locked) {
    const double s = kit::scaleOf(kit::Canvas::portrait);
    // The text is built afresh on each bind, so a row reused for an open level loses the lock of
    // the closed one before it.
    AttributedText text;
    if (locked)
        text.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, "image_lock"),
                                               kLockBounds.scaled(s)));
    text.append(AttributedText(title));
    titleLabel_->setAttributedText(std::move(text));
}

void KXPorPrivilegeMenuCell::setSelected(bool selected) {
    TableViewCell::setSelected(selected);
    background_->setImageNamed(kit::bundlePath(kit::ImageFolder::portrait,
                                               selected ? "page_submenu_selected" : "page_submenu_unselected"));
    titleLabel_->setTextColor(selected ? kSelectedColor : kUnselectedColor);
}

}  // namespace kx
