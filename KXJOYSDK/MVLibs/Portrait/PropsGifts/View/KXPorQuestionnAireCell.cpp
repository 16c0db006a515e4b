/*
 * Adapts the shared questionnaire page to portrait by supplying its layout, its metrics and the
 * placing of its header, and adds the switch to the daily welfare. willBind decides whether a bind
 * concerns this page and refreshes the switch; placeHeader then stacks title, rules and panel
 * downwards, each placed from the frame of the one before.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorQuestionnAireCell.h"

namespace kx {

using namespace os::ui;
using PorQuestionnaireCellPart = KXQuestionnairePart;

namespace {

const kit::Layout<PorQuestionnaireCellPart> kPorQuestionnaireCellLayout(
    kit::Canvas::portrait,
    {{PorQuestionnaireCellPart::ruleBtn, {{265, 65, 75, 26}}},
     // Its x counts from the panel's right edge.
     {PorQuestionnaireCellPart::rewardTag,
      {{-108, -22, 114, 46}, {.backgroundImage = "KXJOYSDK.bundle/portrait/reward_preview_por.png"}}},
     {PorQuestionnaireCellPart::nextBtn, {{0, 0, 75, 26}}}});

constexpr KXQuestionnaireMetrics kMetrics{.rowY = 12,
                                          .firstTileX = 10,
                                          .frameGap = 0,
                                          .frameTopNoGifts = 5,
                                          .counterRise = 35,
                                          .scrollTop = 20,
                                          .formTopNoGifts = 30,
                                          .formLabelX = 0,
                                          .formLabelShort = 60,
                                          .formFieldBefore = 40,
                                          .formFieldWidth = 150};

}  // namespace

const kit::Layout<PorQuestionnaireCellPart>& KXPorQuestionnAireCell::questionLayout() const {
    return kPorQuestionnaireCellLayout;
}

const KXQuestionnaireMetrics& KXPorQuestionnAireCell::metrics() const {
    return kMetrics;
}

// The layout's frame is already scaled, so panelWidth must be in points too. At scale 1 a panel
// 300 wide puts the tag at 192 to 306, 6 past the right edge and 22 above the top.
os::Rect KXPorQuestionnAireCell::rewardTagFrame(double panelWidth) const {
    auto frame = kPorQuestionnaireCellLayout[PorQuestionnaireCellPart::rewardTag].frame;
    frame.x += panelWidth;
    return frame;
}

void KXPorQuestionnAireCell::didCreate() {
    KXQuestionnairePage::didCreate();
    switch_.build(*contentView(), 1, weakAction(this, &KXPorQuestionnAireCell::switchBtnClick));
}

void KXPorQuestionnAireCell::switchBtnClick() {
    // Without a block the tap does nothing.
    if (day_selectBlock()) day_selectBlock()(0);
}

bool KXPorQuestionnAireCell::willBind(const std::string& event) {
    // Other menus are turned away before the switch is touched, so its state comes from binds of
    // menu 9 alone.
    if (event != "9") return false;
    switch_.showWhenBothAreListed();
    return true;
}

// The order matters: the rules hang from the title's frame, the panel from the rules' measured
// height and the tip's frame, so the tip and the title are set first.
void KXPorQuestionnAireCell::placeHeader(const std::string& title, const AttributedText& contents) {
    const double s = scale();
    setBottomTip(kTipText);
    titleLabel()->setText(title);
    const auto t = titleLabel()->frame();
    ruleLabel()->setAttributedText(contents);
    // Leaves 10 units free before the rule button: with the button at 265 and the title at 30, the
    // rules get 225 at scale 1. The height is measured at this same width, so the wrapping
    // matches.
    const double width = ruleBtn()->x() - t.x - 10 * s;
    ruleLabel()->setFrame({t.x, t.maxY() + 20 * s, width, measuredHeight(contents.plainText(), ruleLabel()->font(), width)});
    const auto tip = bottomTipLabel()->frame();
    const double top = ruleLabel()->frame().maxY() + 10 * s;
    // The panel is inset 10 units on both sides of the tip and ends exactly at the tip's top. With
    // the rules ending at 150 and the tip at 480, it runs from 160 to 480 at scale 1.
    shopBg()->setFrame({tip.x + 10 * s, top, tip.width - 20 * s, tip.y - top});
}

}  // namespace kx
