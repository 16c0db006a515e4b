#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnAireCell.h"

#include "os/ui/TextLayout.h"

namespace kx {

using namespace os::ui;
using QuestionnaireCellPart = KXQuestionnairePart;

namespace {

const kit::Layout<QuestionnaireCellPart> kQuestionnaireCellLayout(
    kit::Canvas::landscape,
    {// 10 below the title's top as the base page builds it.
     {QuestionnaireCellPart::ruleBtn, {{400, 73, 75, 26}}},
     {QuestionnaireCellPart::rewardTag,
      {{-15, -13, 140, 58}, {.backgroundImage = "KXJOYSDK.bundle/gifts/reward_preview_lan.png"}}},
     {QuestionnaireCellPart::nextBtn, {{0, 0, 75, 26}}}});

constexpr KXQuestionnaireMetrics kMetrics{.rowY = 20,
                                          .firstTileX = 20,
                                          .frameGap = 5,
                                          .frameTopNoGifts = 10,
                                          .counterRise = 30,
                                          .scrollTop = 10,
                                          .formTopNoGifts = 20,
                                          .formLabelX = 10,
                                          .formLabelShort = 80,
                                          .formFieldBefore = 50,
                                          .formFieldWidth = 200};

/// The page's height, to which the panel reaches.
constexpr double kPageHeight = 367;

}  // namespace

const kit::Layout<QuestionnaireCellPart>& KXQuestionnAireCell::questionLayout() const {
    return kQuestionnaireCellLayout;
}

const KXQuestionnaireMetrics& KXQuestionnAireCell::metrics() const {
    return kMetrics;
}

os::Rect KXQuestionnAireCell::rewardTagFrame(double) const {
    return kQuestionnaireCellLayout[QuestionnaireCellPart::rewardTag].frame;
}

void KXQuestionnAireCell::placeHeader(const std::string& title, const AttributedText& contents) {
    const double s = scale();
    topTipLabel()->setText(kTipText);
    titleLabel()->setText(title);
    const auto size = measureText(title, titleLabel()->font());
    titleLabel()->setFrame({30 * s, 62 * s, size.width, size.height});
    const auto t = titleLabel()->frame();
    ruleLabel()->setAttributedText(contents);
    const double width = 360 * s - t.x;
    ruleLabel()->setFrame({t.x, t.maxY() + 5 * s, width, measuredHeight(contents.plainText(), ruleLabel()->font(), width)});
    const double line = titleLeftLine()->x(), top = ruleLabel()->frame().maxY() + 10 * s;
    shopBg()->setFrame({line - 5 * s, top, ruleBtn()->frame().maxX() - line + 5 * s, kPageHeight * s - top});
}

}  // namespace kx
