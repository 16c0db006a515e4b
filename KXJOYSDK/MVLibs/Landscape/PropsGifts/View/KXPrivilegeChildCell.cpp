/*
 * Describes the card once in `layoutOf` and calls it with two sets of numbers, one per layout. The
 * cell is always built from the landscape table; `binType` can turn it to portrait by setting new
 * frames and fonts on the same views. `binData` touches only the contents and `place` only the
 * geometry, so the two can be called in either order.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeChildCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PrivilegeChildPart { backImg, name, iconBg, icon, num, giftContent };

constexpr auto kNameColor = Color::rgb(164, 100, 36);
constexpr auto kDescColor = Color::rgb(122, 91, 64);

/// The description fills the card below the icon, `bottomGap` short of its foot.
kit::Layout<PrivilegeChildPart> layoutOf(kit::Canvas canvas, os::Size card, double nameHeight,
                                         os::Rect iconBg, double icon, double numY, double nameSize,
                                         double numSize, os::Rect desc) {
    // Name, icon background and description are placed on the card, while icon and amount are
    // placed on the icon background. The amount is right-aligned in a box 7 units narrower than
    // that background, 50 - 7 = 43 in landscape, which keeps the digits off its edge.
    return kit::Layout<PrivilegeChildPart>(
        canvas,
        {{PrivilegeChildPart::backImg,
          {{0, 0, card.width, card.height}, {.backgroundImage = "KXJOYSDK.bundle/gifts/frame_props_common"}}},
         {PrivilegeChildPart::name,
          {{0, 5, card.width, nameHeight},
           {.fontName = "YouSheBiaoTiHei",
            .fontSize = nameSize,
            .textColor = kNameColor,
            .alignment = TextAlignment::Center,
            .lines = 0}}},
         {PrivilegeChildPart::iconBg, {iconBg, {.backgroundImage = "KXJOYSDK.bundle/gifts/time_ptopsbg"}}},
         {PrivilegeChildPart::icon, {{7, 7, icon, icon}}},
         {PrivilegeChildPart::num,
          {{0, numY, iconBg.width - 7, 10},
           {.fontName = "FZCuYuan-M03S",
            .fontSize = numSize,
            .textColor = Color::white(),
            .alignment = TextAlignment::Right,
            .lines = 0}}},
         {PrivilegeChildPart::giftContent,
          {desc,
           {.fontName = "Helvetica",
            .fontSize = 11,
            .textColor = kDescColor,
            .alignment = TextAlignment::Left}}}});
}

// The description starts at the foot of the icon background: 35 + 50 = 85 in landscape and 41 + 60
// = 101 in portrait. What is left of the card gives its height, 140 - 85 - 7 = 48 and 154 - 101 -
// 8 = 45. Moving the icon background means changing these numbers too.
const kit::TwinLayout<PrivilegeChildPart> kPrivilegeChildLayout{
    layoutOf(kit::Canvas::landscape, {112, 140}, 20, {32, 35, 50, 50}, 35, 36, 12, 8,
             {8, 85, 105, 140 - 85 - 7}),
    layoutOf(kit::Canvas::portrait, {130, 154}, 25, {32, 41, 60, 60}, 45, 45, 14, 10,
             {6, 101, 122, 154 - 101 - 8}),
};

}  // namespace

void KXPrivilegeChildCell::didCreate() {
    CollectionViewCell::didCreate();
    setupChilds();
}

void KXPrivilegeChildCell::setupChilds() {
    const auto& table = kPrivilegeChildLayout.of(kit::Canvas::landscape);
    backImg_ = kit::image(*contentView(), table[PrivilegeChildPart::backImg]);
    // The description view lies inside this image, which has to accept touches for them to reach
    // the text.
    backImg_->setUserInteractionEnabled(true);
    name_ = kit::label(*backImg_, table[PrivilegeChildPart::name]);
    iconBg_ = kit::image(*backImg_, table[PrivilegeChildPart::iconBg]);
    icon_ = kit::image(*iconBg_, table[PrivilegeChildPart::icon]);
    num_ = kit::label(*iconBg_, table[PrivilegeChildPart::num]);
    giftContent_ = kit::textView(*backImg_, table[PrivilegeChildPart::giftContent]);
    giftContent_->setBackgroundColor(Color::clear());
}

// The turn goes one way: a cell once in portrait stays there through reuse. Repeated calls return
// at once, so calling this with every bind costs nothing.
void KXPrivilegeChildCell::binType(int64_t type) {
    if (type != kPortrait || portrait_) return;
    portrait_ = true;
    place();
}

// Changes frames and fonts only, since `layoutOf` gives both layouts the same images, colours and
// alignments. A style that comes to differ between them would have to be applied here as well.
void KXPrivilegeChildCell::place() {
    const auto& table = kPrivilegeChildLayout.of(portrait_ ? kit::Canvas::portrait : kit::Canvas::landscape);
    const std::pair<View*, PrivilegeChildPart> places[] = {
        {backImg_.get(), PrivilegeChildPart::backImg}, {name_.get(), PrivilegeChildPart::name},
        {iconBg_.get(), PrivilegeChildPart::iconBg},   {icon_.get(), PrivilegeChildPart::icon},
        {num_.get(), PrivilegeChildPart::num},         {giftContent_.get(), PrivilegeChildPart::giftContent}};
    for (const auto& [view, part] : places) view->setFrame(table[part].frame);
    // `font()` is dereferenced unchecked, which relies on these three parts naming a font in
    // `layoutOf`.
    name_->setFont(*table[PrivilegeChildPart::name].font());
    num_->setFont(*table[PrivilegeChildPart::num].font());
    giftContent_->setFont(*table[PrivilegeChildPart::giftContent].font());
}

// Overwrites every item-dependent view, so a reused cell shows nothing of its former item. The
// amount is written as it is, including 0 and 1.
void KXPrivilegeChildCell::binData(const Items& item) {
    model_ = item;
    icon_->setImageWithURL(item.icon);
    name_->setText(item.name);
    num_->setText(std::to_string(item.amount));
    giftContent_->setText(item.desc);
}

}  // namespace kx
