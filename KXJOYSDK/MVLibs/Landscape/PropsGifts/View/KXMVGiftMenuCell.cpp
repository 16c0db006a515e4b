/*
 * Draws a menu entry as a background image and a caption, with images and colours chosen by the
 * entry's menu id and the selected state. bindDta stores the entry and sets its caption, with an
 * arrow for some menus; setSelected reads the stored id to restyle the row, so the look is right
 * only for a row that has been bound.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVGiftMenuCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftMenuLooks.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using os::ui::AttributedText;
using os::ui::Color;
using os::ui::TextAlignment;

namespace {

enum class GiftMenuPart { bgImage, selectedLabel, unselectedLabel, hintImage };

constexpr kit::Style kCaption{.fontName = "YouSheBiaoTiHei", .fontSize = 16, .alignment = TextAlignment::Center};
/// Menu 9's unselected caption, which leaves room for its arrow.
constexpr kit::Style kMenu9Caption{.fontName = "YouSheBiaoTiHei", .fontSize = 14, .alignment = TextAlignment::Left};

// The unselected caption is 91 of the row's 101 units wide; its x of 0 is replaced by
// kCaptionInset wherever it is used.
const kit::Layout<GiftMenuPart> kGiftMenuLayout(
    kit::Canvas::landscape,
    {{GiftMenuPart::bgImage, {{0, 0, 101, 38}}},
     {GiftMenuPart::selectedLabel, {{0, 0, 101, 38}, kCaption}},
     {GiftMenuPart::unselectedLabel, {{0, 0, 91, 38}, kCaption}},
     {GiftMenuPart::hintImage, {{0, 0, 10, 10}, {.backgroundImage = "KXJOYSDK.bundle/gifts/menu_hint"}}}});

/// The unselected caption's inset, in points at every size.
constexpr double kCaptionInset = 5;

constexpr KXGiftMenuLook kGiftLook{"page_menu_selected", "page_menu_unselected", Color::rgb(0x55, 0x35, 0x3D),
                                   Color::rgb(0x67, 0x51, 0x30)};
constexpr KXGiftMenuLook kDiscountLook{"page_discount_selected", "page_discount_unselected",
                                       Color::rgb(0x06, 0x3C, 0x76), Color::rgb(0x57, 0x73, 0x82)};

/// The menus that can open a drop-down, and the arrow after their names.
constexpr std::pair<std::string_view, std::string_view> kArrows[] = {
    {"3", "page_menu_down"}, {"9", "page_menu_down"}, {"4", "page_dis_down"},
    {"5", "page_dis_down"},  {"23", "page_dis_down"},
};
constexpr os::Rect kArrowBounds{2, 0, 10, 6};

// Ids are compared whole, so "2" does not match "23". An empty result means no arrow; otherwise
// the view points into the constant table and stays valid.
std::string_view arrowOf(std::string_view menuID) {
    for (const auto& [id, arrow] : kArrows) {
        if (id == menuID) return arrow;
    }
    return {};
}

}  // namespace

void KXMVGiftMenuCell::didCreate() {
    KXPropsMenuTab::didCreate();
    auto& content = *contentView();
    bgImage_ = kit::image(content, kGiftMenuLayout[GiftMenuPart::bgImage]);
    menuLabel_ = kit::label(content, kGiftMenuLayout[GiftMenuPart::unselectedLabel]);
    // Set after the label is built because the inset is in points, while the layout's frames
    // follow the canvas scale.
    menuLabel_->setX(kCaptionInset);
    hintImage_ = kit::image(content, kGiftMenuLayout[GiftMenuPart::hintImage]);
    hintImage_->setHidden(true);
}

void KXMVGiftMenuCell::bindDta(const KXMVMenuItem& item, os::ui::IndexPath) {
    // Stored before anything is shown, since setSelected takes the menu id from here.
    itemCell_ = item;
    // A row without a word in the red-dot list has no dot, whichever entry the row showed before.
    hintImage_->setHidden(true);
    // Runs before the arrow step, so for a menu with an arrow the text set below is the one the
    // label keeps.
    showEntry(item);
    // Menu "9" finds page_menu_down and gets its name followed by a 10 by 6 arrow. Menu "7" finds
    // nothing and keeps the caption as showEntry left it.
    if (const auto arrow = arrowOf(item.menu_id); !arrow.empty()) {
        AttributedText text(item.menu_name);
        text.append(AttributedText::attachment(kit::bundleImage(kit::ImageFolder::gifts, arrow), kArrowBounds));
        menuLabel_->setAttributedText(text);
    }
}

// Image, colour, frame, font and alignment are all set on each call, because a reused row may come
// from the other state or from another menu.
void KXMVGiftMenuCell::setSelected(bool selected) {
    KXPropsMenuTab::setSelected(selected);
    const auto& look = hasDiscountMenuLook(itemCell_.menu_id) ? kDiscountLook : kGiftLook;
    bgImage_->setImage(kit::bundleImage(kit::ImageFolder::gifts, look.image(selected)));
    menuLabel_->setTextColor(look.text(selected));
    const auto place =
        kGiftMenuLayout[selected ? GiftMenuPart::selectedLabel : GiftMenuPart::unselectedLabel];
    // Menu 3 has an arrow too, but keeps the 16-unit centred caption; the smaller left-aligned one
    // is for menu 9 while unselected.
    const auto& style = !selected && itemCell_.menu_id == "9" ? kMenu9Caption : kCaption;
    auto frame = place.frame;
    // At scale 1 the caption then runs from 5 to 96 of 101, with equal room on both sides.
    if (!selected) frame.x = kCaptionInset;
    menuLabel_->setFrame(frame);
    // Both styles set a font and an alignment, which the two dereferences rely on.
    menuLabel_->setFont(*style.font(place.scale));
    menuLabel_->setTextAlignment(*style.alignment);
}

}  // namespace kx
