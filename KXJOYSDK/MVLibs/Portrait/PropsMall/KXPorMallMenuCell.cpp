/*
 * Draws one menu tab in two states. `didCreate` builds the picture, the caption and the hint mark,
 * `bindDta` fills in the menu item, and `setSelected` switches the picture, font, colour and
 * caption position together.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallMenuCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class PorMallMenuPart { bgImage, menuLabel, hintImage };

constexpr kit::Style kCaption{.fontName = "FZCuYuan-M03S",
                              .fontSize = 18,
                              .textColor = Color::rgb(113, 51, 39),
                              .alignment = TextAlignment::Center};
// `setSelected` takes only the font and the colour from this style and the next, so the centring
// that `kCaption` gives the label stays in force.
constexpr kit::Style kSelected{
    .fontName = "FZCuYuan-M03S", .fontSize = 19, .textColor = Color::rgb(155, 66, 17)};
constexpr kit::Style kUnselected{
    .fontName = "FZCuYuan-M03S", .fontSize = 17, .textColor = Color::rgb(113, 51, 39)};

const kit::Layout<PorMallMenuPart> kPorMallMenuLayout(
    kit::Canvas::portrait,
    {{PorMallMenuPart::bgImage,
      {{0, 0, 96, 41}, {.backgroundImage = "KXJOYSDK.bundle/portrait/pagemall_menu_selected"}}},
     {PorMallMenuPart::menuLabel, {{0, 0, 96, 38}, kCaption}},
     {PorMallMenuPart::hintImage,
      {{86, 5, 10, 10}, {.backgroundImage = "KXJOYSDK.bundle/gifts/menu_hint"}}}});

double scale() {
    return kit::scaleOf(kPorMallMenuLayout.canvas());
}

/// The unselected caption's frame: 2 units lower, scaled once more.
os::Rect loweredCaption() {
    auto frame = kPorMallMenuLayout[PorMallMenuPart::menuLabel].frame;
    // Only y changes; x, width and height stay as the layout gives them. At a scale of 1.5 the
    // caption moves down by 2 * 1.5 * 1.5 = 4.5.
    frame.y = 2 * scale() * scale();
    return frame;
}

}  // namespace

void KXPorMallMenuCell::didCreate() {
    KXPropsMenuTab::didCreate();
    auto& content = *contentView();
    bgImage_ = kit::image(content, kPorMallMenuLayout[PorMallMenuPart::bgImage]);
    menuLabel_ = kit::label(content, kPorMallMenuLayout[PorMallMenuPart::menuLabel]);
    menuLabel_->setFrame(loweredCaption());
    hintImage_ = kit::image(content, kPorMallMenuLayout[PorMallMenuPart::hintImage]);
    // Hidden from the start, so a tab that has no item yet shows no hint.
    hintImage_->setHidden(true);
}

// Keeps the item for `itemCell()` and passes it to `showEntry` for display. The index path has no
// name because the tab's look does not depend on it.
void KXPorMallMenuCell::bindDta(const KXMVMenuItem& item, os::ui::IndexPath) {
    itemCell_ = item;
    showEntry(item);
}

// Sets every property in which the two states differ on each call, so nothing of the former state
// is left when a tab changes back.
void KXPorMallMenuCell::setSelected(bool selected) {
    KXPropsMenuTab::setSelected(selected);
    const auto& style = selected ? kSelected : kUnselected;
    bgImage_->setImage(kit::bundleImage(kit::ImageFolder::portrait,
                                        selected ? "pagemall_menu_selected" : "pagemall_menu_unselected"));
    // The colour and the font are optional values read without a check, so both styles must go on
    // setting them.
    menuLabel_->setTextColor(*style.textColor);
    menuLabel_->setFont(*style.font(scale()));
    menuLabel_->setFrame(selected ? kPorMallMenuLayout[PorMallMenuPart::menuLabel].frame : loweredCaption());
}

}  // namespace kx
