/*
 * Builds the welfare turntable page once for both mall layouts and fills it from the page's data.
 * didCreate looks up each part in the layout's table and hands the places to the shared lottery
 * page; landscape adds an advert picture. binDataWithEvent then replaces the model, which the
 * draw, gift and centre-prize overrides read, and shows or hides the wheel by whether there are
 * prizes.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXWelfareTurnTable.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

using namespace os::ui;

namespace {

using namespace turntable::styles;

// These are only keys into the two tables below. The exception for an absent part names it by its
// number, for example 4 for advert, so a new enumerator in the middle shifts the later numbers.
enum class WelfareTurnTablePart {
    wheel,
    floatImg,
    keyBadge,
    // Its frame is measured inside the badge: 26 + 44 = 70, the badge's width, so it stays the
    // same in both tables while the badge moves.
    keyNums,
    advert,
    prizeBox,
    title,
    // The rules start where the title ends, at 37 + 15 = 52 in landscape and 8 + 15 = 23 in
    // portrait, so a taller title has to push them down.
    rules,
    // The two draw buttons lie side by side in landscape, the single draw from x 293 to 361 and
    // this one from 379; in portrait they are stacked, this one at y 295 and the single draw at
    // 346.
    five,
    one,
    masking,
    centre
};

// The key badge's origin is the page picture's plus 2 points in landscape, and 5 points from the top in
// portrait; the table gives its size.
const kit::TwinLayout<WelfareTurnTablePart> kWelfareTurnTableLayout{
    kit::Layout<WelfareTurnTablePart>(kit::Canvas::landscape,
                                      {{WelfareTurnTablePart::wheel, {{34, 80, 265, 285}}},
                                       {WelfareTurnTablePart::floatImg, {{219, 92, 58, 52}}},
                                       {WelfareTurnTablePart::keyBadge, {{10, 85, 70, 27}}},
                                       {WelfareTurnTablePart::keyNums, {{26, 0, 44, 27}, kNums}},
                                       {WelfareTurnTablePart::advert, {{299, 87, 146, 43}}},
                                       {WelfareTurnTablePart::prizeBox, {{278, 105, 186, 198}}},
                                       {WelfareTurnTablePart::title, {{24, 37, 135, 15}, kTitle}},
                                       {WelfareTurnTablePart::rules, {{24, 52, 135, 134}, kRules}},
                                       {WelfareTurnTablePart::five, {{379, 300, 68, 26}}},
                                       {WelfareTurnTablePart::one, {{293, 300, 68, 26}}},
                                       {WelfareTurnTablePart::masking, {{92, 90, 77, 77}}},
                                       {WelfareTurnTablePart::centre, {{23, 22, 30, 30}}}}),
    kit::Layout<WelfareTurnTablePart>(kit::Canvas::portrait,
                                      {{WelfareTurnTablePart::wheel, {{30, 5, 265, 285}}},
                                       {WelfareTurnTablePart::floatImg, {{215, 17, 58, 52}}},
                                       {WelfareTurnTablePart::keyBadge, {{266, 0, 70, 27}}},
                                       {WelfareTurnTablePart::keyNums, {{26, 0, 44, 27}, kNums}},
                                       {WelfareTurnTablePart::prizeBox, {{40, 268, 208, 115}}},
                                       {WelfareTurnTablePart::title, {{12, 8, 190, 15}, kTitle}},
                                       {WelfareTurnTablePart::rules, {{12, 23, 190, 100}, kRules}},
                                       {WelfareTurnTablePart::five, {{260, 295, 68, 26}}},
                                       {WelfareTurnTablePart::one, {{260, 346, 68, 26}}},
                                       {WelfareTurnTablePart::masking, {{92, 90, 77, 77}}},
                                       {WelfareTurnTablePart::centre, {{23, 22, 30, 30}}}}),
};

}  // namespace

template <class Base>
void KXWelfareTurnTable<Base>::didCreate() {
    Base::didCreate();
    const auto at = [&](WelfareTurnTablePart part) { return this->place(kWelfareTurnTableLayout, part); };
    // The places go in by position, not by name, so their order has to match what buildLottery
    // takes. The advert is not among them, as only one layout has it.
    this->buildLottery(
        {at(WelfareTurnTablePart::wheel), at(WelfareTurnTablePart::floatImg),
         at(WelfareTurnTablePart::keyBadge), at(WelfareTurnTablePart::keyNums),
         at(WelfareTurnTablePart::prizeBox), at(WelfareTurnTablePart::title), at(WelfareTurnTablePart::rules),
         at(WelfareTurnTablePart::five), at(WelfareTurnTablePart::one), at(WelfareTurnTablePart::masking),
         at(WelfareTurnTablePart::centre), "turnable_welfare", "bg_welfareitem"},
        [&](View& content) {
            // The portrait table has no advert entry, and looking up an absent part throws
            // std::out_of_range, so this must stay inside the landscape branch.
            if constexpr (KXWelfareTurnTable::kLandscape) {
                advertBg_ =
                    kit::image(content, at(WelfareTurnTablePart::advert), this->mall("bg_welfareadvi"));
                advertBg_->setUserInteractionEnabled(true);
            }
        });
}

template <class Base>
void KXWelfareTurnTable<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (event != kMenu) return;
    model_ = KXPropsPageCell::pageModel<KXTurnTablePropsModel>(data, kMenu);
    // The header is bound before the check for prizes, so a page without any still gets its
    // header.
    this->bindHeader(model_);
    const auto& info = model_.menu_info;
    // Called for both outcomes, so a wheel hidden by an empty answer comes back with the next one
    // that has prizes.
    this->showLottery(!info.items.empty());
    if (advertBg_) advertBg_->setHidden(info.items.empty());
    if (info.items.empty()) return;
    this->bindLottery(info.welfare_nums, info.items, info.title, info.rule_content, {138, 134});
}

// The member functions are defined in this source file, so a further base cell needs its own
// instantiation here to link.
template class KXWelfareTurnTable<KXPropsRightBaseCell>;
template class KXWelfareTurnTable<KXPorContentMallCell>;

}  // namespace kx
