#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXPrivilegeChildCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { backImg, name, iconBg, icon, num, giftContent };

constexpr auto kNameColor = Color::rgb(164, 100, 36);
constexpr auto kDescColor = Color::rgb(122, 91, 64);

/// The description fills the card below the icon, `bottomGap` short of its foot.
kit::Layout<Part> layoutOf(kit::Canvas canvas, os::Size card, double nameHeight, os::Rect iconBg, double icon,
                           double numY, double nameSize, double numSize, os::Rect desc) {
    return kit::Layout<Part>(
        canvas,
        {{Part::backImg, {{0, 0, card.width, card.height}, {.backgroundImage = "KXJOYSDK.bundle/gifts/frame_props_common"}}},
         {Part::name,
          {{0, 5, card.width, nameHeight},
           {.fontName = "YouSheBiaoTiHei",
            .fontSize = nameSize,
            .textColor = kNameColor,
            .alignment = TextAlignment::Center,
            .lines = 0}}},
         {Part::iconBg, {iconBg, {.backgroundImage = "KXJOYSDK.bundle/gifts/time_ptopsbg"}}},
         {Part::icon, {{7, 7, icon, icon}}},
         {Part::num,
          {{0, numY, iconBg.width - 7, 10},
           {.fontName = "FZCuYuan-M03S",
            .fontSize = numSize,
            .textColor = Color::white(),
            .alignment = TextAlignment::Right,
            .lines = 0}}},
         {Part::giftContent,
          {desc, {.fontName = "Helvetica", .fontSize = 11, .textColor = kDescColor, .alignment = TextAlignment::Left}}}});
}

const kit::TwinLayout<Part> kLayout{
    layoutOf(kit::Canvas::landscape, {112, 140}, 20, {32, 35, 50, 50}, 35, 36, 12, 8, {8, 85, 105, 140 - 85 - 7}),
    layoutOf(kit::Canvas::portrait, {130, 154}, 25, {32, 41, 60, 60}, 45, 45, 14, 10, {6, 101, 122, 154 - 101 - 8}),
};

}  // namespace

void KXPrivilegeChildCell::didCreate() {
    CollectionViewCell::didCreate();
    setupChilds();
}

void KXPrivilegeChildCell::setupChilds() {
    const auto& table = kLayout.of(kit::Canvas::landscape);
    backImg_ = kit::image(*contentView(), table[Part::backImg]);
    backImg_->setUserInteractionEnabled(true);
    name_ = kit::label(*backImg_, table[Part::name]);
    iconBg_ = kit::image(*backImg_, table[Part::iconBg]);
    icon_ = kit::image(*iconBg_, table[Part::icon]);
    num_ = kit::label(*iconBg_, table[Part::num]);
    giftContent_ = kit::textView(*backImg_, table[Part::giftContent]);
    giftContent_->setBackgroundColor(Color::clear());
}

void KXPrivilegeChildCell::binType(int64_t type) {
    if (type != kPortrait || portrait_) return;
    portrait_ = true;
    place();
}

void KXPrivilegeChildCell::place() {
    const auto& table = kLayout.of(portrait_ ? kit::Canvas::portrait : kit::Canvas::landscape);
    const std::pair<View*, Part> places[] = {{backImg_.get(), Part::backImg}, {name_.get(), Part::name},
                                             {iconBg_.get(), Part::iconBg},   {icon_.get(), Part::icon},
                                             {num_.get(), Part::num},         {giftContent_.get(), Part::giftContent}};
    for (const auto& [view, part] : places) view->setFrame(table[part].frame);
    name_->setFont(*table[Part::name].font());
    num_->setFont(*table[Part::num].font());
    giftContent_->setFont(*table[Part::giftContent].font());
}

void KXPrivilegeChildCell::binData(const Items& item) {
    model_ = item;
    icon_->setImageWithURL(item.icon);
    name_->setText(item.name);
    num_->setText(std::to_string(item.amount));
    giftContent_->setText(item.desc);
}

}  // namespace kx
