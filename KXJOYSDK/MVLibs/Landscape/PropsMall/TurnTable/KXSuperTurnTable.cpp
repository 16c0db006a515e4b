/*
 * Lays out and fills a lottery page that adds a progress bar and a claim icon to the wheel set up
 * by its base class, in landscape or portrait according to the template argument. didCreate builds
 * the views; binDataWithEvent then replaces model_ and refreshes the header, the wheel, the icon
 * and the bar from it. The tap handlers read that same model_, so they act on the data bound last.
 * A tap on the claim icon sends a request, and its answer raises a reload event for this page.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXSuperTurnTable.h"

#include <algorithm>
#include <numbers>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableRules.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

using namespace os::ui;

namespace {

using namespace turntable::styles;

enum class SuperTurnTablePart {
    wheel,
    floatImg,
    keyBadge,
    keyNums,
    prizeBox,
    title,
    rules,
    five,
    one,
    masking,
    centre,
    bar,
    fill,
    barLabel,
    claim
};

constexpr Color kBarText = Color::rgb(255, 253, 251);
constexpr kit::Style kBarLabel{.fontName = KXPropsPageCell::kFont,
                               .fontSize = 10,
                               .textColor = kBarText,
                               .alignment = TextAlignment::Center};

// The bar is 146 units long: across in landscape, upright in portrait.
constexpr double kBar = 146;

// Rectangles are in design units, and those of fill and barLabel count from the bar's corner. In
// portrait barLabel keeps its lying shape, 146 by 14, although the bar is 14 by 146; didCreate
// turns it upright. The claim icon overlaps the end from which the fill grows: the left end in
// landscape, the bottom in portrait, where it spans y 230 to 268 and the bar ends at 251.
const kit::TwinLayout<SuperTurnTablePart> kSuperTurnTableLayout{
    kit::Layout<SuperTurnTablePart>(kit::Canvas::landscape,
                                    {{SuperTurnTablePart::wheel, {{34, 80, 265, 285}}},
                                     {SuperTurnTablePart::floatImg, {{219, 92, 58, 52}}},
                                     {SuperTurnTablePart::keyBadge, {{10, 85, 70, 27}}},
                                     {SuperTurnTablePart::keyNums, {{26, 0, 44, 27}, kNums}},
                                     {SuperTurnTablePart::prizeBox, {{282, 105, 186, 198}}},
                                     {SuperTurnTablePart::title, {{24, 37, 135, 15}, kTitle}},
                                     {SuperTurnTablePart::rules, {{24, 52, 140, 130}, kRules}},
                                     {SuperTurnTablePart::five, {{379, 300, 68, 26}}},
                                     {SuperTurnTablePart::one, {{293, 300, 68, 26}}},
                                     {SuperTurnTablePart::masking, {{94, 88, 77, 77}}},
                                     {SuperTurnTablePart::centre, {{23, 22, 30, 30}}},
                                     {SuperTurnTablePart::bar, {{300, 108, kBar, 14}}},
                                     {SuperTurnTablePart::fill, {{0, 0, kBar, 14}}},
                                     {SuperTurnTablePart::barLabel, {{0, 0, kBar, 14}, kBarLabel}},
                                     {SuperTurnTablePart::claim, {{282, 95, 38, 38}}}}),
    kit::Layout<SuperTurnTablePart>(kit::Canvas::portrait,
                                    {{SuperTurnTablePart::wheel, {{30, 5, 265, 285}}},
                                     {SuperTurnTablePart::floatImg, {{215, 17, 58, 52}}},
                                     {SuperTurnTablePart::keyBadge, {{266, 0, 70, 27}}},
                                     {SuperTurnTablePart::keyNums, {{26, 0, 44, 27}, kNums}},
                                     {SuperTurnTablePart::prizeBox, {{40, 268, 208, 115}}},
                                     {SuperTurnTablePart::title, {{12, 8, 190, 15}, kTitle}},
                                     {SuperTurnTablePart::rules, {{12, 23, 190, 100}, kRules}},
                                     {SuperTurnTablePart::five, {{260, 295, 68, 26}}},
                                     {SuperTurnTablePart::one, {{260, 346, 68, 26}}},
                                     {SuperTurnTablePart::masking, {{94, 88, 77, 77}}},
                                     {SuperTurnTablePart::centre, {{23, 22, 30, 30}}},
                                     {SuperTurnTablePart::bar, {{307, 105, 14, kBar}}},
                                     {SuperTurnTablePart::fill, {{0, 0, 14, kBar}}},
                                     {SuperTurnTablePart::barLabel, {{0, 0, kBar, 14}, kBarLabel}},
                                     {SuperTurnTablePart::claim, {{295, 230, 38, 38}}}}),
};

}  // namespace

template <class Base>
void KXSuperTurnTable<Base>::didCreate() {
    Base::didCreate();
    const auto at = [&](SuperTurnTablePart part) { return this->place(kSuperTurnTableLayout, part); };
    this->buildLottery({at(SuperTurnTablePart::wheel), at(SuperTurnTablePart::floatImg),
                        at(SuperTurnTablePart::keyBadge), at(SuperTurnTablePart::keyNums),
                        at(SuperTurnTablePart::prizeBox), at(SuperTurnTablePart::title),
                        at(SuperTurnTablePart::rules), at(SuperTurnTablePart::five),
                        at(SuperTurnTablePart::one), at(SuperTurnTablePart::masking),
                        at(SuperTurnTablePart::centre), "turnable_super", "bg_superwelfareitem"});
    auto& content = *this->contentView();
    const auto bar = [&](std::string_view name) {
        return KXSuperTurnTable::kLandscape ? this->mall(name) : this->portrait(name);
    };
    progressBg_ = kit::image(content, at(SuperTurnTablePart::bar), bar("progress_super_bg"));
    progress_ = kit::image(*progressBg_, at(SuperTurnTablePart::fill), bar("progress_super"));
    progressLabel_ = kit::label(*progressBg_, at(SuperTurnTablePart::barLabel));
    if constexpr (!KXSuperTurnTable::kLandscape) {
        // Along the bar, reading downwards.
        progressLabel_->setAnchorPoint({1, 1});
        // Traced at scale 1, the label's bottom right corner sits on the bar's bottom left corner,
        // {0, 146}. Unturned, the label would reach from x -146 to 0 and from y 132 to 146; a
        // quarter turn clockwise about that corner brings it to x 0 to 14 and y 0 to 146, exactly
        // over the bar.
        progressLabel_->setCenter({0, progressBg_->height()});
        progressLabel_->setTransform(Transform::rotation(std::numbers::pi / 2));
    }
    centerGift_ = kit::image(content, at(SuperTurnTablePart::claim));
    this->addTap(*centerGift_, &KXSuperTurnTable::tapCenterGift);
}

template <class Base>
void KXSuperTurnTable<Base>::tapCenterGift() {
    const auto& extra = model_.menu_info.select_extra_items;
    this->handleModel().getsuperpropWelfareWithMID(extra ? extra->mid : std::string(), this->userInfo(),
                                                   [page = weak(this)](const os::Json&) {
                                                       // The answer holds the page weakly, so a closed page
                                                       // is not kept alive just for a reload. The lock is
                                                       // taken on the main queue, which keeps the strong
                                                       // reference, and a release that might destroy the
                                                       // page, on that queue.
                                                       os::dispatch::mainQueue().async([page] {
                                                           if (const auto self = page.lock())
                                                               self->sendEvent(KXSubviewEventType::reload,
                                                                               kMenu);
                                                       });
                                                   },
                                                   {});
}

template <class Base>
void KXSuperTurnTable<Base>::dayGiftImageClick() {
    if constexpr (KXSuperTurnTable::kLandscape)
        this->claimDayGift(model_);
    else
        this->claimDayGift(model_, os::Rect{313, 385, 62, 60});
}

template <class Base>
void KXSuperTurnTable<Base>::bindProgress() {
    const auto& info = model_.menu_info;
    const double s = this->scale();
    const double f = turntable::progressFraction(info.super_welfare_nums_use, info.extra_items_nums);
    if constexpr (KXSuperTurnTable::kLandscape) {
        progress_->setFrame({0, 0, kBar * s * f, 14 * s});
    } else {
        const double length = kBar * s * f;
        // The fill's top moves down as the length shrinks, so the bar grows upwards from its
        // bottom: at scale 1 and f = 0.25 the length is 36.5 and the top is at 109.5.
        progress_->setFrame({0, kBar * s - length, 14 * s, length});
    }
    // The count is capped at the goal, in step with the fraction's upper bound of 1: 150 of 120
    // shows as 120/120 over a full bar.
    const auto text = std::to_string(std::min(info.super_welfare_nums_use, info.extra_items_nums)) + "/" +
                      std::to_string(info.extra_items_nums);
    if constexpr (KXSuperTurnTable::kLandscape) {
        progressLabel_->setText(text);
    } else {
        // The text brings its own font, larger than kBarLabel's 10 units, and so has to multiply
        // the size by the scale itself.
        progressLabel_->setAttributedText(
            AttributedText(text, {.font = Font::named(KXPropsPageCell::kFont, 12 * s),
                                  .color = kBarText,
                                  .stroke = TextStroke{Color::rgb(178, 110, 70), -2}}));
    }
}

template <class Base>
void KXSuperTurnTable<Base>::binDataWithEvent(const std::string& event, const KXPropsPageCell::MDict& data) {
    if (event != kMenu) return;
    // Replaced before any binding, because menuID(), centrePrize() and the tap handlers answer
    // from model_, and info below refers into it.
    model_ = KXPropsPageCell::pageModel<KXSuperTurnTableModel>(data, kMenu);
    this->bindHeader(model_);
    const auto& info = model_.menu_info;
    // Without prizes the claim icon stays, with what it showed before.
    this->showLottery(!info.items.empty());
    // Hiding the background takes the fill and the label with it, as they are its subviews;
    // centerGift_ is a sibling and is not affected.
    progressBg_->setHidden(info.items.empty());
    if (info.items.empty()) return;
    this->bindLottery(info.super_welfare_nums, info.items, info.title, info.rule_content, {145, 128});
    centerGift_->setImageWithURL(info.select_extra_items ? info.select_extra_items->icon : std::string());
    bindProgress();
}

// The member templates are defined in this source file, so a page over another base needs its own
// instantiation here, or its members will not link.
template class KXSuperTurnTable<KXPropsRightBaseCell>;
template class KXSuperTurnTable<KXPorContentMallCell>;

}  // namespace kx
