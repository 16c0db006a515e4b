#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorQuestionnAireCell.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Manager/KXMVTool.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"
#include "os/foundation/UserDefaults.h"

namespace kx {

using namespace os::ui;
using Part = KXQuestionnairePart;

namespace {

enum class Extra { switchBg, switchBtn0, switchBtn1 };

const kit::Layout<Part> kLayout(
    kit::Canvas::portrait,
    {{Part::ruleBtn, {{265, 65, 75, 26}}},
     // Its x counts from the panel's right edge.
     {Part::rewardTag, {{-108, -22, 114, 46}, {.backgroundImage = "KXJOYSDK.bundle/portrait/reward_preview_por.png"}}},
     {Part::nextBtn, {{0, 0, 75, 26}}}});

constexpr kit::Style kSwitchStyle{.fontName = "YouSheBiaoTiHei", .fontSize = 12};

const kit::Layout<Extra> kExtras(kit::Canvas::portrait,
                                 {{Extra::switchBg, {{190, 30, 150, 30}}},
                                  {Extra::switchBtn0, {{195, 35, 70, 20}, kSwitchStyle}},
                                  {Extra::switchBtn1, {{265, 35, 70, 20}, kSwitchStyle}}});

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

const kit::Layout<Part>& KXPorQuestionnAireCell::questionLayout() const {
    return kLayout;
}

const KXQuestionnaireMetrics& KXPorQuestionnAireCell::metrics() const {
    return kMetrics;
}

os::Rect KXPorQuestionnAireCell::rewardTagFrame(double panelWidth) const {
    auto frame = kLayout[Part::rewardTag].frame;
    frame.x += panelWidth;
    return frame;
}

void KXPorQuestionnAireCell::didCreate() {
    KXQuestionnairePage::didCreate();
    auto& content = *contentView();
    switchBg_ = kit::image(content, kExtras[Extra::switchBg], kit::bundlePath(kit::ImageFolder::gifts, "bg_day_switch"));
    switchBtn0_ = kit::button(content, kExtras[Extra::switchBtn0], "Zeku商城");
    switchBtn0_->setTitleColor(Color::white());
    switchBtn0_->addAction(weakAction(this, &KXPorQuestionnAireCell::switchBtnClick));
    // "问卷调查" marks the page on show and does nothing.
    switchBtn1_ = kit::button(content, kExtras[Extra::switchBtn1], "问卷调查");
    switchBtn1_->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "day_switch_btn"));
    switchBtn1_->setTitleColor(Color::rgb(127, 95, 69));
}

void KXPorQuestionnAireCell::switchBtnClick() {
    if (day_selectBlock()) day_selectBlock()(0);
}

bool KXPorQuestionnAireCell::willBind(const std::string& event) {
    if (event != "9") return false;
    const auto rows =
        os::model::arrayFromJson<List>(os::foundation::UserDefaults::standard().get(KXMVTool::kExtraMenuKey));
    const auto listed = [&rows](std::string_view id) {
        return std::ranges::any_of(rows, [id](const List& row) { return row.ID == id; });
    };
    const bool hidden = !(listed("211") && listed("21"));
    for (View* view : {static_cast<View*>(switchBg_.get()), static_cast<View*>(switchBtn0_.get()),
                       static_cast<View*>(switchBtn1_.get())})
        view->setHidden(hidden);
    return true;
}

void KXPorQuestionnAireCell::placeHeader(const std::string& title, const AttributedText& contents) {
    const double s = scale();
    setBottomTip(kTipText);
    titleLabel()->setText(title);
    const auto t = titleLabel()->frame();
    ruleLabel()->setAttributedText(contents);
    const double width = ruleBtn()->x() - t.x - 10 * s;
    ruleLabel()->setFrame({t.x, t.maxY() + 20 * s, width, measuredHeight(contents.plainText(), ruleLabel()->font(), width)});
    const auto tip = bottomTipLabel()->frame();
    const double top = ruleLabel()->frame().maxY() + 10 * s;
    shopBg()->setFrame({tip.x + 10 * s, top, tip.width - 20 * s, tip.y - top});
}

}  // namespace kx
