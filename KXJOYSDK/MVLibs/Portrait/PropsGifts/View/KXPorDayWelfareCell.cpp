#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"

namespace kx {

using namespace os::ui;
using Part = KXDayWelfarePart;

namespace {

const kit::Layout<Part> kLayout(
    kit::Canvas::portrait,
    {{Part::coinBg, {{230, 95, 110, 25}}},
     {Part::coinLogo, {{220, 95, 25, 25}}},
     {Part::coinLabel,
      {{10, 2, 100, 22},
       {.fontName = "FZCuYuan-M03S", .fontSize = 9, .textColor = Color::rgb(127, 95, 69),
        .alignment = TextAlignment::Center}}},
     {Part::ruleBtn, {{265, 65, 75, 26}}},
     {Part::track, {{60, 445, 265, 12}}},
     {Part::fill, {{0, 0, 265, 12}}},
     {Part::step, {{35, 420, 58, 50}}},
     {Part::panel, {{28, 125, 315, 290}}},
     {Part::recordSelected, {{30, 100, 100, 58}}},
     {Part::shopUnselected, {{118, 100, 100, 58}}},
     {Part::recordUnselected, {{18, 100, 100, 58}}},
     {Part::shopSelected, {{104, 100, 100, 58}}},
     {Part::collection, {{12, 10, 291, 270}}},
     {Part::table, {{8, 20, 300, 262}}}});

std::string portrait(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::portrait, name);
}

}  // namespace

const kit::Layout<Part>& KXPorDayWelfareCell::dayLayout() const {
    return kLayout;
}

std::string KXPorDayWelfareCell::panelImage() const {
    return portrait("bg_voucher.png");
}

void KXPorDayWelfareCell::didCreate() {
    KXDayWelfarePage::didCreate();
    auto& content = *contentView();
    switch_.build(content, 0, weakAction(this, &KXPorDayWelfareCell::switchBtnClick));
}

void KXPorDayWelfareCell::switchBtnClick() {
    if (day_selectBlock()) day_selectBlock()(1);
}

void KXPorDayWelfareCell::didBind() {
    switch_.showWhenBothAreListed();
}

void KXPorDayWelfareCell::showTabLook(bool shopSelected) {
    recordBtn()->setFrame(kLayout[shopSelected ? Part::recordUnselected : Part::recordSelected].frame);
    shopBtn()->setFrame(kLayout[shopSelected ? Part::shopSelected : Part::shopUnselected].frame);
    recordBtn()->setBackgroundImageNamed(portrait(shopSelected ? "btn_reco_normal" : "btn_reco_select"));
    shopBtn()->setBackgroundImageNamed(portrait(shopSelected ? "btn_shop_select" : "btn_shop_normal"));
}

void KXPorDayWelfareCell::showTexts(const KXMVPropsModel& model) {
    const double s = scale();
    setBottomTip(model.rule_1);
    titleLabel()->setText("Zeku商城");
    const auto font = Font::named("Helvetica", 9 * s);
    ruleLabel()->setFont(font);
    ruleLabel()->setTextColor(Color::rgb(255, 0, 0));
    ruleLabel()->setText(model.rule_2);
    ruleLabel()->setFrame({30 * s, 57 * s, 190 * s, ruleHeight(model.rule_2, font, 190 * s)});
}

}  // namespace kx
