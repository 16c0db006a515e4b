#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "os/foundation/NotificationCenter.h"
#include "os/web/WebView.h"

namespace kx {

namespace kit {
struct Placed;
}

/// The platform's own payment sheet, for one order. A hidden web view leads to the WeChat or Alipay
/// app; when the player comes back, the SDK server's order check decides the outcome.
class KXMVPayView : public KXMVDialogView, public os::web::NavigationDelegate {
public:
    using PayBlock = std::function<void(const std::string& outcome)>;

    void binGoodname(const std::string& name, const std::string& money, std::string orderId);
    /// Called at most once, on the main queue: "1" as soon as a check finds the order paid, "0" once
    /// the sheet is closed and every check has ended otherwise. Never called without a check.
    void setPayBlock(PayBlock block) { payBlock_ = std::move(block); }
    void show();
    void dissmiss() override;

    /// Pays with WeChat.
    void tapLeftImg();
    /// Pays with Alipay; in the browser when the app is missing.
    void tapRightImg();
    /// Any answer closes the sheet. Without one it stays, so that the player can try again.
    void checkOrderWithOrderID(const std::string& orderId);

    /// Follows every web page, has the WeChat check page return to the game, hands the two apps'
    /// addresses to the system, and refuses every other scheme.
    os::web::Policy decidePolicyForNavigationAction(os::web::WebView& webView,
                                                    const os::web::Request& request) override;

    static std::string URLEncodedString(std::string_view text);
    static std::string URLDecodedString(std::string_view text);

protected:
    void didCreate() override;

private:
    void drawIt();
    void addPayIcon(const kit::Placed& place, const std::string& imageUrl, void (KXMVPayView::*pay)());

    void loadPaymentPage(std::string url);
    os::web::Policy steerCheckPage(const os::web::Request& request);

    void applicationWillEnterForeground();
    void askWhetherPaid();
    void checkAnswered(const os::Json& answer);
    void checkFailed(const std::optional<std::string>& text);
    void reportOutcomeIfKnown();

    std::string order_id_;
    PayBlock payBlock_;

    std::shared_ptr<os::ui::View> contentView_;
    std::shared_ptr<os::ui::Label> name_;
    std::shared_ptr<os::ui::Label> payMoney_;
    std::shared_ptr<os::web::WebView> wkWebView_;
    /// Presents the questions, and takes those that are still open with it.
    std::shared_ptr<os::ui::ViewController> questions_;
    os::foundation::NotificationCenter::Token foregroundObserver_;

    int checkPageReloads_ = 0;
    bool closed_ = false;
    bool checked_ = false;
    bool paid_ = false;
    int checksInFlight_ = 0;
};

}  // namespace kx
