#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayChildCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftItemTips.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "os/foundation/Text.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

enum class HolidayChildPart { contentBg, iconBg, titleBg, title, ruleBg, rule, getBtn, scrollView, tile };

constexpr auto kBrown = Color::rgb(127, 95, 69);
constexpr auto kButtonBrown = Color::rgb(121, 94, 24);
constexpr char kFont[] = "YouSheBiaoTiHei";

kit::Layout<HolidayChildPart> layoutOf(kit::Canvas canvas, double buttonY) {
    return kit::Layout<HolidayChildPart>(
        canvas,
        {{HolidayChildPart::contentBg,
          {{0, 0, 155, 230}, {.backgroundImage = "KXJOYSDK.bundle/gifts/holiday_childbg"}}},
         {HolidayChildPart::iconBg,
          {{32, 5, 82, 82}, {.backgroundImage = "KXJOYSDK.bundle/gifts/bg_luckybag"}}},
         {HolidayChildPart::titleBg,
          {{25, 10, 15, 55}, {.backgroundImage = "KXJOYSDK.bundle/gifts/holiday_child_title"}}},
         {HolidayChildPart::title,
          {{0, 0, 15, 55},
           {.fontName = kFont,
            .fontSize = 8,
            .textColor = kBrown,
            .alignment = TextAlignment::Center,
            .lines = 0}}},
         {HolidayChildPart::ruleBg,
          {{24, 66, 105, 20}, {.backgroundImage = "KXJOYSDK.bundle/gifts/holiday_rule_bg"}}},
         {HolidayChildPart::rule,
          {{0, 0, 105, 20},
           {.fontName = kFont, .fontSize = 13, .textColor = kBrown, .alignment = TextAlignment::Center}}},
         {HolidayChildPart::getBtn, {{42, buttonY, 70, 25}}},
         {HolidayChildPart::scrollView, {{0, 90, 155, 100}}},
         // The first tile; the second of a row lies 56 to the right, and rows are 70 apart.
         {HolidayChildPart::tile, {{20, 0, 50, 65}}}});
}

const kit::TwinLayout<HolidayChildPart> kHolidayChildLayout{layoutOf(kit::Canvas::landscape, 200),
                                                            layoutOf(kit::Canvas::portrait, 195)};
constexpr double kSecondColumn = 56;
constexpr double kRowStep = 70;

kit::Canvas canvasOfNow() {
    return Application::shared().isLandscape() ? kit::Canvas::landscape : kit::Canvas::portrait;
}

/// What joins the character before it rather than starting one: combining marks, variation selectors,
/// the joiner of emoji sequences and the skin-tone modifiers.
bool extendsCharacter(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) ||
           (c >= 0x3099 && c <= 0x309A) || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

}  // namespace

std::string KXHolidayChildCell::setVerticalText(std::string_view text) {
    std::string vertical;
    vertical.reserve(text.size() * 2);
    bool joined = false;  // the character before was a joiner: the next one belongs to the same sequence
    bool first = true;
    while (!text.empty()) {
        const auto point = os::text::firstCodePoint(text);
        const bool starts = !first && !joined && !extendsCharacter(point.value);
        if (starts) vertical += '\n';
        vertical.append(text.substr(0, point.length));
        joined = point.value == 0x200D;
        first = false;
        text.remove_prefix(point.length);
    }
    return vertical;
}

void KXHolidayChildCell::didCreate() {
    CollectionViewCell::didCreate();
    const auto& table = kHolidayChildLayout.of(canvasOfNow());
    contentBg_ = kit::image(*contentView(), table[HolidayChildPart::contentBg]);
    contentBg_->setUserInteractionEnabled(true);
    iconBg_ = kit::image(*contentBg_, table[HolidayChildPart::iconBg]);
    titleBg_ = kit::image(*contentBg_, table[HolidayChildPart::titleBg]);
    titleLabel_ = kit::label(*titleBg_, table[HolidayChildPart::title]);
    ruleBg_ = kit::image(*contentBg_, table[HolidayChildPart::ruleBg]);
    ruleLabel_ = kit::label(*ruleBg_, table[HolidayChildPart::rule]);
    getBtn_ = kit::button(*contentBg_, table[HolidayChildPart::getBtn]);
    getBtn_->addAction(weakAction(this, &KXHolidayChildCell::getBtnClick));
    scrollView_ = contentBg_->add<ScrollView>(table[HolidayChildPart::scrollView].frame);
}

void KXHolidayChildCell::layoutSubviews() {
    CollectionViewCell::layoutSubviews();
    place();
}

void KXHolidayChildCell::place() {
    const auto& table = kHolidayChildLayout.of(canvasOfNow());
    const std::pair<View*, HolidayChildPart> places[] = {
        {contentBg_.get(), HolidayChildPart::contentBg}, {iconBg_.get(), HolidayChildPart::iconBg},
        {titleBg_.get(), HolidayChildPart::titleBg},     {titleLabel_.get(), HolidayChildPart::title},
        {ruleBg_.get(), HolidayChildPart::ruleBg},       {ruleLabel_.get(), HolidayChildPart::rule},
        {getBtn_.get(), HolidayChildPart::getBtn},       {scrollView_.get(), HolidayChildPart::scrollView}};
    for (const auto& [view, part] : places) view->setFrame(table[part].frame);
    titleLabel_->setFont(*table[HolidayChildPart::title].font());
    ruleLabel_->setFont(*table[HolidayChildPart::rule].font());
}

void KXHolidayChildCell::binData(const HGProp_List& tier) {
    model_ = tier;
    place();
    titleLabel_->setText(setVerticalText(tier.title));
    ruleLabel_->setText("累计充值" + tier.total_money + "元");

    for (const auto& tile : tiles_) tile->removeFromSuperview();
    tiles_.clear();
    const auto& table = kHolidayChildLayout.of(canvasOfNow());
    const auto first = table[HolidayChildPart::tile];
    const double s = first.scale;
    for (std::size_t i = 0; i < tier.items.size(); ++i) {
        auto frame = first.frame;
        if (i % 2 == 1) frame.x += kSecondColumn * s;
        frame.y += kRowStep * static_cast<double>(i / 2) * s;
        auto tile = scrollView_->add<KXMVPropsButton>();
        tile->setFrame(frame);
        tile->setUserInteractionEnabled(true);
        tile->setModel(tier.items[i]);
        tile->addAction(weakAction(this, [this, tile = std::weak_ptr(tile)] {
            if (const auto tapped = tile.lock()) clickFixedBtn(*tapped);
        }));
        tiles_.push_back(std::move(tile));
    }
    // A row more than the tiles fill when their number is even.
    const double rows = static_cast<double>(tier.items.size() / 2 + 1);
    scrollView_->setContentSize(
        {table.at(HolidayChildPart::scrollView).frame.width * s, kRowStep * rows * s});
    scrollView_->setContentOffset({0, 0});
    showButton();
}

void KXHolidayChildCell::showButton() {
    const bool open = model_.is_open == 1;
    const bool claimed = open && model_.is_get == 1;
    const bool claimable = open && !claimed;
    const auto canvas = canvasOfNow();
    const auto font = Font::named(kFont, (kit::isLandscape(canvas) ? 14 : 13) * kit::scaleOf(canvas));
    getBtn_->setUserInteractionEnabled(claimable);
    getBtn_->setBackgroundImageNamed(claimable ? "KXJOYSDK.bundle/gifts/time_btn_normal"
                                               : "KXJOYSDK.bundle/gifts/time_btn_disabled");
    const TextStyle style =
        claimable ? TextStyle{.font = font, .color = Color::white(), .stroke = TextStroke{kButtonBrown, -2}}
                  : TextStyle{.font = font, .color = kButtonBrown};
    getBtn_->setAttributedTitle(AttributedText(claimed ? "已领取" : "领 取", style));
}

void KXHolidayChildCell::getBtnClick() {
    if (eventHandlerBlock_) eventHandlerBlock_(kClaimCode, "1");
}

void KXHolidayChildCell::clickFixedBtn(const KXMVPropsButton& tile) {
    const auto canvas = canvasOfNow();
    const double s = kit::scaleOf(canvas);
    if (kit::isLandscape(canvas)) {
        gifttips::showTip(tile, gifttips::pageOf(tile), tile.model(), {.bottom = 367, .shift = {55, 0}}, s);
    } else {
        gifttips::showTip(tile, gifttips::portraitGiftsWindow(), tile.model(),
                          {.bottom = 667, .right = 375, .shift = {-40, -40}}, s);
    }
}

}  // namespace kx
