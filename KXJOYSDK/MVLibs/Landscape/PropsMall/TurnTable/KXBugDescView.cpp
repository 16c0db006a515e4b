/*
 * Builds one row of the online-time page, a rule text beside a claim button, and keeps the button
 * in step with the rule. didCreate makes both views, so it must run before setRule, which writes
 * to them. A claim sends the rule's ID, and its answer ends in a reload event, not in a change to
 * the row itself.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugDescView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

namespace {

enum class BugDescPart { desc, getBtn };

constexpr Color kBrown = Color::rgb(164, 70, 56), kButtonBrown = Color::rgb(143, 62, 13),
                kGrey = Color::rgb(89, 89, 89);
constexpr kit::Style kDesc{
    .fontName = "Helvetica", .fontSize = 9, .textColor = kBrown, .alignment = TextAlignment::Left};
constexpr kit::Style kButton{.fontName = "FZCuYuan-M03S", .fontSize = 9, .textColor = kButtonBrown};

// In both layouts the button starts where the text ends: 8 + 122 = 130 in landscape and 8 + 142 =
// 150 in portrait.
const kit::TwinLayout<BugDescPart> kBugDescLayout{
    kit::Layout<BugDescPart>(kit::Canvas::landscape, {{BugDescPart::desc, {{8, 0, 122, 25}, kDesc}},
                                                      {BugDescPart::getBtn, {{130, 3, 45, 18}, kButton}}}),
    kit::Layout<BugDescPart>(kit::Canvas::portrait, {{BugDescPart::desc, {{8, 0, 142, 25}, kDesc}},
                                                     {BugDescPart::getBtn, {{150, 3, 45, 18}, kButton}}}),
};

std::string mall(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::mall, name);
}

}  // namespace

void KXBugDescView::didCreate() {
    View::didCreate();
    desc_ = kit::label(*this, kBugDescLayout[BugDescPart::desc]);
    getBtn_ = kit::button(*this, kBugDescLayout[BugDescPart::getBtn], "领取");
    getBtn_->setBackgroundImageNamed(mall("btn_buggift_normal"));
    const auto claim = weakAction(this, &KXBugDescView::getBtnClick);
    getBtn_->addAction(claim, ControlEvent::TouchUpInside);
    getBtn_->addAction(claim, ControlEvent::TouchUpOutside);
}

void KXBugDescView::setRule(BTRules rule) {
    rule_ = std::move(rule);
    const auto draws = std::to_string(rule_.get_nums);
    // With get_nums 2, an online_times of "30" gives 在线30分钟：抽奖2次, and an absent one gives
    // 立即获得：抽奖2次.
    desc_->setText(rule_.online_times ? "在线" + *rule_.online_times + "分钟：抽奖" + draws + "次"
                                      : "立即获得：抽奖" + draws + "次");
    // is_get counts only while the rule is open: is_open 0 with is_get 1 still reads 领取, greyed
    // and disabled.
    const bool open = rule_.is_open == 1, claimed = open && rule_.is_get == 1;
    getBtn_->setEnabled(open && !claimed);
    getBtn_->setTitle(claimed ? "已领取" : "领取");
    getBtn_->setTitleColor(open && !claimed ? kButtonBrown : kGrey);
    getBtn_->setBackgroundImageNamed(mall(open && !claimed ? "btn_buggift_normal" : "btn_buggift_disable"));
}

void KXBugDescView::getBtnClick() {
    handleModel().getpropBugsnumWithID(rule_.ID, userInfo_,
                                       [weakSelf = weak(this)](const os::Json&) {
                                           // Holds the row weakly, as a rebind of the page may
                                           // have removed it before the answer comes.
                                           os::dispatch::mainQueue().async([weakSelf] {
                                               const auto self = weakSelf.lock();
                                               if (self && self->eventHandlerBlock_)
                                                   self->eventHandlerBlock_(KXSubviewEventType::reload, "15");
                                           });
                                       },
                                       {});
}

// Made on the first call and kept for later claims.
KXEventHandleViewModel& KXBugDescView::handleModel() {
    if (!handleModel_) handleModel_ = std::make_unique<KXEventHandleViewModel>();
    return *handleModel_;
}

}  // namespace kx
