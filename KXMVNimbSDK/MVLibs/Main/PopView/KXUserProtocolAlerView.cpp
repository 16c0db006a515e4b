#include "KXMVNimbSDK/MVLibs/Main/PopView/KXUserProtocolAlerView.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr os::Rect kPanel{0, 0, 320, 320};
constexpr Color kTextColor = Color::rgb(66, 66, 66);
constexpr double kFadeSeconds = 0.5;
constexpr char kPrivacyLink[] = "privacy://";
constexpr char kAgreementLink[] = "delegate://";

void run(const KXUserProtocolAlerView::Action& action) {
    if (action) action();
}

}  // namespace

void KXUserProtocolAlerView::didCreate() {
    KXMVDialogView::didCreate();
    contentView_ = add<View>(design::rect(kPanel));
    contentView_->setBackgroundColor(Color::white());
    contentView_->setCornerRadius(10);

    titleL_ = contentView_->add<Label>(design::rect({0, 0, 320, 50}));
    titleL_->setText("用户协议与隐私政策");
    titleL_->setFont(Font::boldSystem(17));
    titleL_->setTextAlignment(TextAlignment::Center);

    textView_ = contentView_->add<TextView>(design::rect({10, 50, 300, 220}));
    textView_->setEditable(false);
    textView_->setScrollEnabled(false);
    textView_->setFont(Font::system(15));
    textView_->setTextColor(kTextColor);
    textView_->setLinkColor(Color::rgb(32, 145, 227));
    textView_->setShouldInteractWithURL(
        [follow = weakAction(this, &KXUserProtocolAlerView::followLink)](const std::string& url, TextRange) {
            follow(url);
            return true;
        });

    diagreeBtn_ = addButton("不同意", {40, 276, 95, 35});
    diagreeBtn_->setTitleColor(Color::gray(0.5));
    diagreeBtn_->setBorder(1, Color::gray(0.5));
    agreeBtn_ = addButton("同意", {185, 276, 95, 35});
    agreeBtn_->setBackgroundColor(Color::rgb(56, 57, 61));
}

std::shared_ptr<Button> KXUserProtocolAlerView::addButton(std::string_view title,
                                                          const os::Rect& designFrame) {
    auto button = contentView_->add<Button>(design::rect(designFrame));
    button->setTitle(title);
    button->setTitleFont(Font::system(18));
    button->setCornerRadius(18);
    button->addAction(weakAction(this, [this, sender = button.get()] { dismissAlertView(sender); }));
    return button;
}

void KXUserProtocolAlerView::setStrContent(std::string_view text) {
    AttributedText styled(
        text, {.font = Font::system(15), .color = kTextColor, .paragraph = ParagraphStyle{.lineSpacing = 5}});
    styled.addStyle({.link = kPrivacyLink}, styled.rangeOf("《用户隐私政策》"));
    styled.addStyle({.link = kAgreementLink}, styled.rangeOf("《用户服务协议》"));
    textView_->setAttributedText(std::move(styled));
}

void KXUserProtocolAlerView::showAlertSureAction(Action sureAction, Action cancelAction, Action privateAction,
                                                 Action delegateAction) {
    agreeActionBlock_ = std::move(sureAction);
    disagreeActionBlock_ = std::move(cancelAction);
    privateActionBlock_ = std::move(privateAction);
    delegateDisagreeActionBlock_ = std::move(delegateAction);
    present(kPanel.size(), kDimmed, Application::shared().delegateWindow());
}

void KXUserProtocolAlerView::dismissAlertView(const Button* sender) {
    if (isClosing()) return;
    if (sender == diagreeBtn_.get()) return run(disagreeActionBlock_);

    beginClosing();
    const auto finish = weakAction(this, [this] {
        removeViews();
        run(agreeActionBlock_);
    });
    animate(
        kFadeSeconds, [this] { setAlpha(0); }, finish);
}

void KXUserProtocolAlerView::followLink(const std::string& url) {
    if (url == kPrivacyLink) run(privateActionBlock_);
    if (url == kAgreementLink) run(delegateDisagreeActionBlock_);
}

}  // namespace kx
