/*
 * Draws one tab of the landscape menu from art, a caption and a red dot laid out in design units.
 * `didCreate` makes the three views once, `bindDta` fills them for an entry and shifts the art by
 * row, and `setSelected` switches image, font and colour between two looks.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMVPropsMenuCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class PropsMenuPart { bgImage, menuLabel, hintImage };

constexpr kit::Style kUnselected{.fontName = "FZCuYuan-M03S",
                                 .fontSize = 10,
                                 .textColor = Color::rgb(113, 51, 39),
                                 .alignment = TextAlignment::Center};
// Without an alignment of its own: `setSelected` takes only font and colour from a style, so the
// caption keeps the centring it got from `kUnselected` when it was made.
constexpr kit::Style kSelected{
    .fontName = "FZCuYuan-M03S", .fontSize = 12, .textColor = Color::rgb(155, 66, 17)};

const kit::Layout<PropsMenuPart> kPropsMenuLayout(
    kit::Canvas::landscape,
    {{PropsMenuPart::bgImage,
      {{0, 0, 75, 52}, {.backgroundImage = "KXJOYSDK.bundle/mall/page_menu_selected"}}},
     {PropsMenuPart::menuLabel, {{0, 0, 75, 52}, kUnselected}},
     {PropsMenuPart::hintImage, {{0, 0, 12, 12}, {.backgroundImage = "KXJOYSDK.bundle/gifts/menu_hint"}}}});

/// How far the tab art of the first rows moves right.
constexpr double kIndents[] = {0, 0, 1, 3, 5};

}  // namespace

void KXMVPropsMenuCell::didCreate() {
    KXPropsMenuTab::didCreate();
    auto& content = *contentView();
    bgImage_ = kit::image(content, kPropsMenuLayout[PropsMenuPart::bgImage]);
    menuLabel_ = kit::label(content, kPropsMenuLayout[PropsMenuPart::menuLabel]);
    hintImage_ = kit::image(content, kPropsMenuLayout[PropsMenuPart::hintImage]);
    // Hidden from the start, since no entry is bound yet that could call for the dot.
    hintImage_->setHidden(true);
}

void KXMVPropsMenuCell::bindDta(const KXMVMenuItem& item, os::ui::IndexPath indexPath) {
    showEntry(item);
    if (indexPath.row >= std::size(kIndents)) return;
    // The indent is in design units and the frames are in points, hence the scaling: row 3 moves
    // by 3 units, which is 6 points at a scale of 2.
    const double indent = kIndents[indexPath.row] * kit::scaleOf(kPropsMenuLayout.canvas());
    for (const auto& [view, part] :
         {std::pair{bgImage_, PropsMenuPart::bgImage}, {hintImage_, PropsMenuPart::hintImage}}) {
        // Starts from the layout's frame, not the view's present one, so that binding the same row
        // again doesn't add the indent twice.
        auto frame = kPropsMenuLayout[part].frame;
        frame.x += indent;
        view->setFrame(frame);
    }
}

void KXMVPropsMenuCell::setSelected(bool selected) {
    KXPropsMenuTab::setSelected(selected);
    const auto& style = selected ? kSelected : kUnselected;
    bgImage_->setImage(
        kit::bundleImage(kit::ImageFolder::mall, selected ? "page_menu_selected" : "page_menu_unselected"));
    menuLabel_->setFont(*style.font(kit::scaleOf(kPropsMenuLayout.canvas())));
    menuLabel_->setTextColor(*style.textColor);
}

}  // namespace kx
