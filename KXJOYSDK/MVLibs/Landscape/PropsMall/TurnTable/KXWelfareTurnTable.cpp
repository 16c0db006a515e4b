#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXWelfareTurnTable.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

using namespace os::ui;

namespace {

using namespace turntable::styles;

enum class Part {
    wheel,
    floatImg,
    keyBadge,
    keyNums,
    advert,
    prizeBox,
    title,
    rules,
    five,
    one,
    masking,
    centre
};

// The key badge's origin is the page picture's plus 2 points in landscape, and 5 points from the top in
// portrait; the table gives its size.
const kit::TwinLayout<Part> kLayout{
    kit::Layout<Part>(kit::Canvas::landscape, {{Part::wheel, {{34, 80, 265, 285}}},
                                               {Part::floatImg, {{219, 92, 58, 52}}},
                                               {Part::keyBadge, {{10, 85, 70, 27}}},
                                               {Part::keyNums, {{26, 0, 44, 27}, kNums}},
                                               {Part::advert, {{299, 87, 146, 43}}},
                                               {Part::prizeBox, {{278, 105, 186, 198}}},
                                               {Part::title, {{24, 37, 135, 15}, kTitle}},
                                               {Part::rules, {{24, 52, 135, 134}, kRules}},
                                               {Part::five, {{379, 300, 68, 26}}},
                                               {Part::one, {{293, 300, 68, 26}}},
                                               {Part::masking, {{92, 90, 77, 77}}},
                                               {Part::centre, {{23, 22, 30, 30}}}}),
    kit::Layout<Part>(kit::Canvas::portrait, {{Part::wheel, {{30, 5, 265, 285}}},
                                              {Part::floatImg, {{215, 17, 58, 52}}},
                                              {Part::keyBadge, {{266, 0, 70, 27}}},
                                              {Part::keyNums, {{26, 0, 44, 27}, kNums}},
                                              {Part::prizeBox, {{40, 268, 208, 115}}},
                                              {Part::title, {{12, 8, 190, 15}, kTitle}},
                                              {Part::rules, {{12, 23, 190, 100}, kRules}},
                                              {Part::five, {{260, 295, 68, 26}}},
                                              {Part::one, {{260, 346, 68, 26}}},
                                              {Part::masking, {{92, 90, 77, 77}}},
                                              {Part::centre, {{23, 22, 30, 30}}}}),
};

}  // namespace

template <class Base>
void KXWelfareTurnTable<Base>::didCreate() {
    Base::didCreate();
    const auto at = [&](Part part) { return this->place(kLayout, part); };
    this->buildLottery({at(Part::wheel), at(Part::floatImg), at(Part::keyBadge), at(Part::keyNums),
                        at(Part::prizeBox), at(Part::title), at(Part::rules), at(Part::five), at(Part::one),
                        at(Part::masking), at(Part::centre), "turnable_welfare", "bg_welfareitem"},
                       [&](View& content) {
                           if constexpr (KXWelfareTurnTable::kLandscape) {
                               advertBg_ =
                                   kit::image(content, at(Part::advert), this->mall("bg_welfareadvi"));
                               advertBg_->setUserInteractionEnabled(true);
                           }
                       });
}

template <class Base>
void KXWelfareTurnTable<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (event != kMenu) return;
    model_ = KXPropsPageCell::pageModel<KXTurnTablePropsModel>(data, kMenu);
    this->bindHeader(model_);
    const auto& info = model_.menu_info;
    this->showLottery(!info.items.empty());
    if (advertBg_) advertBg_->setHidden(info.items.empty());
    if (info.items.empty()) return;
    this->bindLottery(info.welfare_nums, info.items, info.title, info.rule_content, {138, 134});
}

template class KXWelfareTurnTable<KXPropsRightBaseCell>;
template class KXWelfareTurnTable<KXPorContentMallCell>;

}  // namespace kx
