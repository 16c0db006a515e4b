/*
 * Gives the shared daily-welfare page its portrait layout, art and texts, and adds the switch to
 * the questionnaire. The switch is built in didCreate and its visibility is refreshed on each
 * didBind, so creation must come before binding. A tap on its other half passes through
 * switchBtnClick to the container's block.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"

namespace kx {

using namespace os::ui;
using PorDayWelfarePart = KXDayWelfarePart;

namespace {

// Some frames are relative to a parent: the collection leaves equal margins in the 315 x 290 panel
// (12 + 291 + 12 and 10 + 270 + 10), and the fill starts at 0, 0 with the track's full size. A
// change to the panel's size has to be carried over to the collection and the table.
const kit::Layout<PorDayWelfarePart> kPorDayWelfareLayout(
    kit::Canvas::portrait, {{PorDayWelfarePart::coinBg, {{230, 95, 110, 25}}},
                            {PorDayWelfarePart::coinLogo, {{220, 95, 25, 25}}},
                            {PorDayWelfarePart::coinLabel,
                             {{10, 2, 100, 22},
                              {.fontName = "FZCuYuan-M03S",
                               .fontSize = 9,
                               .textColor = Color::rgb(127, 95, 69),
                               .alignment = TextAlignment::Center}}},
                            {PorDayWelfarePart::ruleBtn, {{265, 65, 75, 26}}},
                            {PorDayWelfarePart::track, {{60, 445, 265, 12}}},
                            {PorDayWelfarePart::fill, {{0, 0, 265, 12}}},
                            {PorDayWelfarePart::step, {{35, 420, 58, 50}}},
                            {PorDayWelfarePart::panel, {{28, 125, 315, 290}}},
                            {PorDayWelfarePart::recordSelected, {{30, 100, 100, 58}}},
                            {PorDayWelfarePart::shopUnselected, {{118, 100, 100, 58}}},
                            {PorDayWelfarePart::recordUnselected, {{18, 100, 100, 58}}},
                            {PorDayWelfarePart::shopSelected, {{104, 100, 100, 58}}},
                            {PorDayWelfarePart::collection, {{12, 10, 291, 270}}},
                            {PorDayWelfarePart::table, {{8, 20, 300, 262}}}});

std::string portrait(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::portrait, name);
}

}  // namespace

const kit::Layout<PorDayWelfarePart>& KXPorDayWelfareCell::dayLayout() const {
    return kPorDayWelfareLayout;
}

std::string KXPorDayWelfareCell::panelImage() const {
    return portrait("bg_voucher.png");
}

void KXPorDayWelfareCell::didCreate() {
    KXDayWelfarePage::didCreate();
    auto& content = *contentView();
    // Built after the base page's views, with 0 marking the daily welfare as the half on show.
    switch_.build(content, 0, weakAction(this, &KXPorDayWelfareCell::switchBtnClick));
}

void KXPorDayWelfareCell::switchBtnClick() {
    // Without a block from the container the tap does nothing.
    if (day_selectBlock()) day_selectBlock()(1);
}

void KXPorDayWelfareCell::didBind() {
    switch_.showWhenBothAreListed();
}

// Both tabs change frame and art on each switch, because the selected one sits differently. With
// the record tab selected, it spans x 30 to 130 and the shop tab starts at 118; with the shop tab
// selected, it starts at 104 and the record tab spans 18 to 118.
void KXPorDayWelfareCell::showTabLook(bool shopSelected) {
    recordBtn()->setFrame(kPorDayWelfareLayout[shopSelected ? PorDayWelfarePart::recordUnselected
                                                            : PorDayWelfarePart::recordSelected]
                              .frame);
    shopBtn()->setFrame(kPorDayWelfareLayout[shopSelected ? PorDayWelfarePart::shopSelected
                                                          : PorDayWelfarePart::shopUnselected]
                            .frame);
    recordBtn()->setBackgroundImageNamed(portrait(shopSelected ? "btn_reco_normal" : "btn_reco_select"));
    shopBtn()->setBackgroundImageNamed(portrait(shopSelected ? "btn_shop_select" : "btn_shop_normal"));
}

void KXPorDayWelfareCell::showTexts(const KXMVPropsModel& model) {
    const double s = scale();
    setBottomTip(model.rule_1);
    titleLabel()->setText("Zeku商城");
    const auto font = Font::named("Helvetica", 9 * s);
    // The same font sets the label and measures the height below; a different one could cut off
    // the text or leave a gap.
    ruleLabel()->setFont(font);
    ruleLabel()->setTextColor(Color::rgb(255, 0, 0));
    ruleLabel()->setText(model.rule_2);
    // The top stays at the base cell's 57 units, but the width drops from 220 to 190, ending the
    // text at x 220, where the coin logo starts. The height follows the text, so a longer rule
    // grows downwards.
    ruleLabel()->setFrame({30 * s, 57 * s, 190 * s, ruleHeight(model.rule_2, font, 190 * s)});
}

}  // namespace kx
