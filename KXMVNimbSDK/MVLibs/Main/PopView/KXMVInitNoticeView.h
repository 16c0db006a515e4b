#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/CoreAnswers.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVBulletinView.h"
#include "os/ui/TextView.h"
#include "os/web/WebView.h"

namespace kx {

/// The notice of the init answer: a text, a web page, or a text that ends in a link.
class KXMVInitNoticeView : public KXMVBulletinView,
                           public os::web::NavigationDelegate,
                           public os::web::PanelDelegate {
public:
    /// `answer` is the whole init answer.
    void binData(const os::Json& answer);
    /// Runs once, after the dialog has left the screen.
    void setCloseBlock(std::function<void()> block) { closeBlock_ = std::move(block); }
    void dissmiss() override;

    const std::shared_ptr<os::ui::TextView>& textView() const { return textView_; }
    const std::shared_ptr<os::ui::TextView>& keyTextView() const { return keyTextView_; }
    const std::shared_ptr<os::web::WebView>& wkWebView() const { return wkWebView_; }
    /// The words and the target of the link.
    const std::string& contentStr() const { return contentStr_; }
    const std::string& contentUrl() const { return contentUrl_; }

protected:
    void didCreate() override;

private:
    void setLinkText(const StartUpNotice& notice);
    void didTapLinkText(const os::ui::GestureRecognizer& tap);
    void didReceiveScriptMessage(const os::web::ScriptMessage& message);

    void didFinishNavigation(os::web::WebView& webView) override;
    bool runConfirmPanel(os::web::WebView&, const std::string&) override { return true; }

    std::shared_ptr<os::ui::TextView> textView_, keyTextView_;
    std::shared_ptr<os::web::WebView> wkWebView_;
    std::string contentStr_, contentUrl_;
    /// Where the notice's address led. The sites that it links to or embeds get no say.
    std::optional<std::string> pageOrigin_;
    std::function<void()> closeBlock_;
};

}  // namespace kx
