#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVInitNoticeView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "os/ui/GestureRecognizer.h"
#include "os/ui/System.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr char kLinkMark[] = "wenzilianjie://";

constexpr kit::Style kText{
    .fontSize = 16, .textColor = Color::rgb(130, 89, 73), .backgroundColor = Color::clear()};
constexpr kit::Style kLinkText{
    .fontSize = 16, .textColor = Color::rgb(152, 113, 91), .backgroundColor = Color::clear()};

}  // namespace

void KXMVInitNoticeView::didCreate() {
    KXMVBulletinView::didCreate();
    textView_ = kit::textView(*this, {contentFrame(), kText});

    keyTextView_ = kit::textView(*this, {contentFrame(), kLinkText});
    keyTextView_->setLinkColor(Color::rgb(33, 175, 215));
    keyTextView_->setScrollEnabled(false);
    keyTextView_->setSelectable(false);
    keyTextView_->addGestureRecognizer(
        std::make_shared<TapGestureRecognizer>(weakAction(this, &KXMVInitNoticeView::didTapLinkText)));

    wkWebView_ = add<os::web::WebView>(contentFrame());
    wkWebView_->setNavigationDelegate(weak(this));
    wkWebView_->setPanelDelegate(weak(this));
    wkWebView_->addScriptMessageHandler("eventComplete",
                                        weakAction(this, &KXMVInitNoticeView::didReceiveScriptMessage));
}

void KXMVInitNoticeView::binData(const os::Json& answer) {
    const auto notice = readStartUpNotice(answer);
    const auto& type = notice.type;

    titleLabel()->setText(notice.title);
    textView_->setHidden(type != "1");
    wkWebView_->setHidden(type != "2");
    keyTextView_->setHidden(type != "3");

    if (type == "1") textView_->setText(notice.content);
    if (type == "2") wkWebView_->load({.url = notice.url});
    if (type == "3") setLinkText(notice);
}

void KXMVInitNoticeView::setLinkText(const StartUpNotice& notice) {
    contentStr_ = notice.linkText;
    contentUrl_ = notice.linkUrl;
    AttributedText text(notice.linkLead + contentStr_);
    text.addStyle({.underline = true, .link = kLinkMark}, text.rangeOf(contentStr_));
    keyTextView_->setAttributedText(std::move(text));
}

void KXMVInitNoticeView::didTapLinkText(const GestureRecognizer& tap) {
    if (keyTextView_->linkAt(tap.locationIn(keyTextView_.get()))) system::openURL(contentUrl_);
}

void KXMVInitNoticeView::didFinishNavigation(os::web::WebView& webView) {
    if (!pageOrigin_) pageOrigin_ = os::net::Url(webView.url()).origin();
}

void KXMVInitNoticeView::didReceiveScriptMessage(const os::web::ScriptMessage& message) {
    if (message.source.origin() != pageOrigin_) return;
    const auto body = KXMVJoyDataFormat::dictionaryWithJsonString(message.body);
    if (os::textOf(body, "action") != "openurl") return;

    const auto link =
        os::textOf(KXMVJoyDataFormat::dictionaryWithJsonString(os::field(body, "data")), "link");
    // Any other scheme would let a page start programs or open local files.
    if (os::net::Url(link).isHttp()) system::openURL(link);
}

void KXMVInitNoticeView::dissmiss() {
    closeThen([this] {
        if (closeBlock_) closeBlock_();
    });
}

}  // namespace kx
