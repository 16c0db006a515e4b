/*
 * Builds the agreement dialog from a layout table and routes its taps to callbacks that the caller
 * hands in. didCreate() makes the views, so setStrContent() needs it to have run first. Both
 * buttons lead to dismissAlertView(), which tells them apart by pointer, while links in the text
 * lead to followLink(), which tells them apart by string.
 */
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXUserProtocolAlerView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr double kFadeSeconds = 0.5;
// Both link strings are markers: setStrContent() attaches them to the text and followLink()
// compares them whole, so the two must stay different.
constexpr char kPrivacyLink[] = "privacy://";
constexpr char kAgreementLink[] = "delegate://";

// Each part needs its entry in the table below. Title, text and buttons are placed inside the
// panel: the text ends at 50 + 220 = 270, and the buttons run from 276 to 311 of 320.
enum class UserProtocolPart { panel, title, text, disagree, agree };

// One table for both orientations: the panel is as wide as the portrait canvas allows.
const kit::Layout<UserProtocolPart> kUserProtocolLayout(
    kit::Canvas::current,
    {
        {UserProtocolPart::panel,
         {{0, 0, 320, 320}, {.backgroundColor = Color::white(), .cornerRadius = 10}}},
        {UserProtocolPart::title, {{0, 0, 320, 50}, kit::styles::title}},
        {UserProtocolPart::text, {{10, 50, 300, 220}, kit::styles::body}},
        {UserProtocolPart::disagree, {{40, 276, 95, 35}, kit::styles::secondaryButton}},
        {UserProtocolPart::agree, {{185, 276, 95, 35}, kit::styles::primaryButton}},
    },
    kit::Fonts::points);

void run(const KXUserProtocolAlerView::Action& action) {
    // Calling an empty std::function throws, so an action left out is skipped here.
    if (action) action();
}

}  // namespace

void KXUserProtocolAlerView::didCreate() {
    KXMVDialogView::didCreate();
    contentView_ = kit::box(*this, kUserProtocolLayout[UserProtocolPart::panel]);
    titleL_ = kit::label(*contentView_, kUserProtocolLayout[UserProtocolPart::title], "用户协议与隐私政策");

    textView_ = kit::textView(*contentView_, kUserProtocolLayout[UserProtocolPart::text]);
    textView_->setScrollEnabled(false);
    textView_->setLinkColor(Color::rgb(32, 145, 227));
    textView_->setShouldInteractWithURL(
        [follow = weakAction(this, &KXUserProtocolAlerView::followLink)](const std::string& url, TextRange) {
            follow(url);
            return true;
        });

    diagreeBtn_ = addButton(kUserProtocolLayout[UserProtocolPart::disagree], "不同意");
    agreeBtn_ = addButton(kUserProtocolLayout[UserProtocolPart::agree], "同意");
}

std::shared_ptr<Button> KXUserProtocolAlerView::addButton(const kit::Placed& place, std::string_view title) {
    auto button = kit::button(*contentView_, place, title);
    button->addAction(weakAction(this, [this, sender = button.get()] { dismissAlertView(sender); }));
    return button;
}

void KXUserProtocolAlerView::setStrContent(std::string_view text) {
    const auto body = kUserProtocolLayout[UserProtocolPart::text];
    AttributedText styled(text, {.font = *body.font(),
                                 .color = *body.style.textColor,
                                 .paragraph = ParagraphStyle{.lineSpacing = 5}});
    styled.addStyle({.link = kPrivacyLink}, styled.rangeOf("《用户隐私政策》"));
    styled.addStyle({.link = kAgreementLink}, styled.rangeOf("《用户服务协议》"));
    textView_->setAttributedText(std::move(styled));
}

void KXUserProtocolAlerView::showAlertSureAction(Action sureAction, Action cancelAction, Action privateAction,
                                                 Action delegateAction) {
    // All four are replaced on each call, so an empty argument also clears the action of an
    // earlier one.
    agreeActionBlock_ = std::move(sureAction);
    disagreeActionBlock_ = std::move(cancelAction);
    privateActionBlock_ = std::move(privateAction);
    delegateDisagreeActionBlock_ = std::move(delegateAction);
    present(kUserProtocolLayout.at(UserProtocolPart::panel).frame.size(), kDimmed,
            Application::shared().delegateWindow());
}

void KXUserProtocolAlerView::dismissAlertView(const Button* sender) {
    // Taps during the fade are dropped, or a second tap on agree would run its action twice.
    if (isClosing()) return;
    // Declining leaves the dialog up, so this action can run once for each tap.
    if (sender == diagreeBtn_.get()) return run(disagreeActionBlock_);

    beginClosing();
    const auto finish = weakAction(this, [this] {
        // The views go first, so the action starts with the dialog already removed.
        removeViews();
        run(agreeActionBlock_);
    });
    animate(
        kFadeSeconds, [this] { setAlpha(0); }, finish);
}

void KXUserProtocolAlerView::followLink(const std::string& url) {
    if (url == kPrivacyLink) run(privateActionBlock_);
    // Despite its name this action answers the agreement link, not a refusal. A URL that matches
    // neither marker does nothing.
    if (url == kAgreementLink) run(delegateDisagreeActionBlock_);
}

}  // namespace kx
