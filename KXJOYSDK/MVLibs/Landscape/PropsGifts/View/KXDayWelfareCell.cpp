/*
 * Gives the shared daily-welfare page its landscape form: positions, panel picture, tab look and
 * texts. The base class drives it through virtual hooks; its didCreate asks for the layout and the
 * panel image, builds the views and selects the record tab, and after that this class adds its
 * strip and title art. Since showTabLook first runs during that base call, it has to work while
 * the title pictures are still null. showTexts runs on each menu bind and places the title and the
 * rule by measured size.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"

namespace kx {

using namespace os::ui;
using DayWelfareCellPart = KXDayWelfarePart;

namespace {

enum class Extra { shoptop, bigTitle, smallTitle };

// The two tabs share the span from 130 to 365 in either state: 130 + 130 = 260 meets the
// unselected shop tab, and 130 + 105 = 235 meets the selected one, so a change to one frame must
// be matched in its partner. The track's width of 265 is the one that KXDayChildBtn::kShare
// divides by three. The fill lies inside the track, and the collection and table inside the panel,
// so their origins are relative to those parents.
const kit::Layout<DayWelfareCellPart> kDayWelfareCellLayout(
    kit::Canvas::landscape, {{DayWelfareCellPart::coinBg, {{380, 70, 110, 25}}},
                             {DayWelfareCellPart::coinLogo, {{370, 70, 25, 25}}},
                             {DayWelfareCellPart::coinLabel,
                              {{10, 2, 100, 22},
                               {.fontName = "FZCuYuan-M03S",
                                .fontSize = 9,
                                .textColor = Color::rgb(127, 95, 69),
                                .alignment = TextAlignment::Center}}},
                             {DayWelfareCellPart::ruleBtn, {{400, 98, 75, 26}}},
                             // Under the title rule, and 85 right of the title.
                             {DayWelfareCellPart::track, {{113, 146, 265, 12}}},
                             {DayWelfareCellPart::fill, {{0, 0, 265, 12}}},
                             {DayWelfareCellPart::step, {{88, 125, 58, 50}}},
                             {DayWelfareCellPart::panel, {{15, 190, 465, 177}}},
                             {DayWelfareCellPart::recordSelected, {{130, 180, 130, 30}}},
                             {DayWelfareCellPart::shopUnselected, {{260, 182, 105, 25}}},
                             {DayWelfareCellPart::recordUnselected, {{130, 182, 105, 25}}},
                             {DayWelfareCellPart::shopSelected, {{235, 180, 130, 30}}},
                             {DayWelfareCellPart::collection, {{15, 10, 435, 162}}},
                             {DayWelfareCellPart::table, {{20, 20, 425, 152}}}});

const kit::Layout<Extra> kExtras(kit::Canvas::landscape,
                                 {{Extra::shoptop, {{25, 185, 445, 20}}},
                                  {Extra::bigTitle, {{30, 2, 72, 18}}},
                                  {Extra::smallTitle, {{25, 2, 55, 15}}}});

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

}  // namespace

const kit::Layout<DayWelfareCellPart>& KXDayWelfareCell::dayLayout() const {
    return kDayWelfareCellLayout;
}

std::string KXDayWelfareCell::panelImage() const {
    return gifts("bg_voucher.png");
}

void KXDayWelfareCell::didCreate() {
    KXDayWelfarePage::didCreate();
    auto& content = *contentView();
    shoptopBg_ = kit::image(content, kExtras[Extra::shoptop], gifts("bg_shoptop.png"));
    shoptopBg_->setUserInteractionEnabled(true);
    // The strip lies between the panel and the tabs.
    content.bringSubviewToFront(recordBtn());
    content.bringSubviewToFront(shopBtn());
    recoTitleBg_ = kit::image(*recordBtn(), kExtras[Extra::bigTitle], gifts("btn_reco_title.png"));
    shopTitleBg_ = kit::image(*shopBtn(), kExtras[Extra::smallTitle], gifts("btn_shop_title.png"));
    recoTitleBg_->setUserInteractionEnabled(false);
    shopTitleBg_->setUserInteractionEnabled(false);
    // The base class set the tab look before the title pictures existed, so it is applied again to
    // size them.
    showTabLook(isShopSelected());
}

void KXDayWelfareCell::showTabLook(bool shopSelected) {
    recordBtn()->setFrame(kDayWelfareCellLayout[shopSelected ? DayWelfareCellPart::recordUnselected
                                                             : DayWelfareCellPart::recordSelected]
                              .frame);
    shopBtn()->setFrame(kDayWelfareCellLayout[shopSelected ? DayWelfareCellPart::shopSelected
                                                           : DayWelfareCellPart::shopUnselected]
                            .frame);
    recordBtn()->setBackgroundImageNamed(gifts(shopSelected ? "btn_shop_normal" : "btn_shop_select"));
    shopBtn()->setBackgroundImageNamed(gifts(shopSelected ? "btn_shop_select" : "btn_shop_normal"));
    // Made after the first look is set.
    if (!recoTitleBg_) return;
    recoTitleBg_->setFrame(kExtras[shopSelected ? Extra::smallTitle : Extra::bigTitle].frame);
    shopTitleBg_->setFrame(kExtras[shopSelected ? Extra::bigTitle : Extra::smallTitle].frame);
}

void KXDayWelfareCell::showTexts(const KXMVPropsModel& model) {
    // The frames below bypass the layout tables, so their design units are multiplied by the scale
    // by hand.
    const double s = scale();
    topTipLabel()->setText(model.rule_1);
    titleLabel()->setText("Zeku商城");
    const auto titleSize = measureText("Zeku商城", titleLabel()->font());
    titleLabel()->setFrame({30 * s, 62 * s, titleSize.width, titleSize.height});
    const auto font = Font::named("Helvetica", 10 * s);
    ruleLabel()->setFont(font);
    ruleLabel()->setTextColor(Color::rgb(255, 0, 0));
    ruleLabel()->setText(model.rule_2);
    // The height is measured with the label's own font and width, so a longer rule wraps and grows
    // downwards. The text ends at 30 + 360 = 390, clear of the rule button that starts at 400.
    ruleLabel()->setFrame({30 * s, 92 * s, 360 * s, ruleHeight(model.rule_2, font, 360 * s)});
}

}  // namespace kx
