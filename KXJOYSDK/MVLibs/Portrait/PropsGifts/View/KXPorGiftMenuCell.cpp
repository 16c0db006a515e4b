/*
 * Shows one menu entry as a tab with background art, a caption and a corner dot. bindDta stores
 * the entry and sets its caption font, while setSelected picks the art and caption colour from the
 * stored entry's menu number. A reused tab therefore needs setSelected after bindDta to take on
 * the new entry's look.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorGiftMenuCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftMenuLooks.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class PorGiftMenuPart { bgImage, menuLabel, hintImage };

constexpr kit::Style kCaption{.fontName = "YouSheBiaoTiHei", .fontSize = 12, .alignment = TextAlignment::Center};
/// Menu 9's longer name.
constexpr kit::Style kMenu9Caption{.fontName = "YouSheBiaoTiHei", .fontSize = 11};

// The dot ends at the tab's right edge: 45 + 10 = 55.
const kit::Layout<PorGiftMenuPart> kPorGiftMenuLayout(
    kit::Canvas::portrait, {{PorGiftMenuPart::bgImage, {{0, 0, 55, 36}}},
                            {PorGiftMenuPart::menuLabel, {{0, 15, 55, 18}, kCaption}},
                            {PorGiftMenuPart::hintImage,
                             {{45, 5, 10, 10}, {.backgroundImage = "KXJOYSDK.bundle/gifts/menu_hint"}}}});

constexpr KXGiftMenuLook kGiftLook{"page_menu_selected", "page_menu_unselected", Color::rgb(0x72, 0x44, 0x0B),
                                   Color::rgb(0x67, 0x51, 0x30)};
constexpr KXGiftMenuLook kDiscountLook{"pagedis_menu_selected", "pagedis_menu_unselected",
                                       Color::rgb(0x06, 0x3C, 0x76), Color::rgb(0x57, 0x73, 0x82)};

}  // namespace

void KXPorGiftMenuCell::didCreate() {
    KXPropsMenuTab::didCreate();
    auto& content = *contentView();
    bgImage_ = kit::image(content, kPorGiftMenuLayout[PorGiftMenuPart::bgImage]);
    menuLabel_ = kit::label(content, kPorGiftMenuLayout[PorGiftMenuPart::menuLabel]);
    hintImage_ = kit::image(content, kPorGiftMenuLayout[PorGiftMenuPart::hintImage]);
    hintImage_->setHidden(true);
}

void KXPorGiftMenuCell::bindDta(const KXMVMenuItem& item, os::ui::IndexPath) {
    itemCell_ = item;
    // A tab without a word in the red-dot list has no dot, whichever entry the tab showed before.
    hintImage_->setHidden(true);
    // Runs after the dot is hidden, so a dot that it turns on stays visible.
    showEntry(item);
    const auto place = kPorGiftMenuLayout[PorGiftMenuPart::menuLabel];
    // Set on every bind, since a reused tab would otherwise keep the 11-unit font of menu 9. Only
    // the font is taken from the style, so the caption stays centred as the layout made it.
    menuLabel_->setFont(*(item.menu_id == "9" ? kMenu9Caption : kCaption).font(place.scale));
}

void KXPorGiftMenuCell::setSelected(bool selected) {
    KXPropsMenuTab::setSelected(selected);
    // Before the first bind the stored entry is a default one, and its menu number decides the
    // look.
    const auto& look = hasDiscountMenuLook(itemCell_.menu_id) ? kDiscountLook : kGiftLook;
    bgImage_->setImage(kit::bundleImage(kit::ImageFolder::portrait, look.image(selected)));
    menuLabel_->setTextColor(look.text(selected));
}

}  // namespace kx
