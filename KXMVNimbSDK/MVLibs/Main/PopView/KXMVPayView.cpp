#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVPayView.h"

#include <utility>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "common/Settings.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/ui/AlertController.h"
#include "os/ui/Application.h"
#include "os/ui/GestureRecognizer.h"
#include "os/ui/ProgressHUD.h"
#include "os/ui/System.h"

namespace kx {

using namespace os::ui;
using os::net::Url;
using os::text::percentEncode;
using os::text::replaceAll;
using os::web::Policy;

namespace {

enum class PayPart {
    sheet,
    title,
    close,
    nameCaption,
    name,
    moneyCaption,
    money,
    rule,
    methodCaption,
    wechatIcon,
    wechatCaption,
    alipayIcon,
    alipayCaption,
};

constexpr kit::Style kCaption{.fontSize = 17, .bold = true};
constexpr kit::Style kValue{.fontSize = 17, .bold = true, .alignment = TextAlignment::Right};
constexpr kit::Style kMethod{.fontSize = 15};

const kit::Layout<PayPart> kPayLayout(
    kit::Canvas::current,
    {
        {PayPart::sheet, {{0, 0, 320, 280}, {.backgroundColor = Color::white(), .cornerRadius = 10}}},
        {PayPart::title,
         {{40, 8, 240, 30}, {.fontSize = 18, .bold = true, .alignment = TextAlignment::Center}}},
        {PayPart::close, {{280, 0, 36, 36}, {.fontSize = 25, .bold = true, .textColor = Color::black()}}},
        {PayPart::nameCaption, {{15, 60, 80, 30}, kCaption}},
        {PayPart::name, {{95, 60, 208, 30}, kValue}},
        {PayPart::moneyCaption, {{15, 90, 80, 30}, kCaption}},
        {PayPart::money,
         {{95, 90, 208, 30},
          {.fontSize = 18,
           .bold = true,
           .textColor = Color::rgb(255, 0, 0),
           .alignment = TextAlignment::Right}}},
        {PayPart::rule, {{12, 150, 296, 0.5}, {.backgroundColor = Color::gray(2.0 / 3)}}},
        {PayPart::methodCaption, {{15, 170, 120, 20}, kCaption}},
        {PayPart::wechatIcon, {{75, 205, 36, 36}}},
        {PayPart::wechatCaption, {{77, 240, 60, 30}, kMethod}},
        {PayPart::alipayIcon, {{195, 205, 36, 36}}},
        {PayPart::alipayCaption, {{192, 240, 60, 30}, kMethod}},
    },
    kit::Fonts::points);

constexpr char kPayTypeAlipay[] = "1";
constexpr char kPayTypeWeChat[] = "2";
constexpr char kAlipayClient[] = "alipay://alipayclient/?";
constexpr char kRedirectField[] = "redirect_url=";
constexpr os::dispatch::Seconds kCheckPageTimeout{30};
constexpr int kMaxCheckPageReloads = 5;

Url sdkServer() {
    return Url(Url::encode(replaceAll(os::text::trim(settings::sdkServerUrl()), " ", "")));
}

std::string paymentPageUrl(const std::string& orderId, const std::string& payType) {
    const auto random = KXMVJoyDataFormat::KXMVMD5GetRandomStr();
    const auto sign =
        KXMVJoyDataFormat::KXMVMD5WithNSString(orderId + payType + random + settings::sdkSignKey());
    return sdkServer().text() + "/pay/index?order_id=" + percentEncode(orderId) + "&pay_type=" + payType +
           "&random=" + random + "&sign=" + sign;
}

bool isCheckPage(const Url& url) {
    const Url checkPage(settings::wechatH5Url() + "/cgi-bin/mmpayweb-bin/checkmweb");
    return url.isHttp() && url.origin() == checkPage.origin() && url.path() == checkPage.path();
}

/// WeChat returns to the game only when the address ends in the game's URL scheme, which is the SDK
/// server's host name. The fields before it stay encoded, so that no value turns into a field.
std::string withReturnScheme(const Url& checkPage) {
    std::string url = checkPage.origin() + checkPage.path() + "?";
    for (const auto& field : os::text::split(checkPage.query(), "&")) {
        if (field.starts_with(kRedirectField)) break;
        if (!field.empty()) url += field + "&";
    }
    return url + kRedirectField + percentEncode(sdkServer().host());
}

/// Names the game, in place of Alipay itself, as the app to return to.
std::string alipayHandOff(const std::string& url) {
    const auto decoded = KXMVPayView::URLDecodedString(url);
    if (!os::text::contains(decoded, "fromAppUrlScheme")) return url;
    const auto payload = replaceAll(replaceAll(decoded, kAlipayClient, ""), "alipays", sdkServer().host());
    return kAlipayClient + KXMVPayView::URLEncodedString(payload);
}

}  // namespace

void KXMVPayView::didCreate() {
    KXMVDialogView::didCreate();
    drawIt();
    questions_ = make<ViewController>();
    foregroundObserver_ = os::foundation::NotificationCenter::defaultCenter().addObserver(
        Application::kWillEnterForegroundNotification,
        weakAction(this, [this](const os::foundation::Notification&) { applicationWillEnterForeground(); }));
}

void KXMVPayView::drawIt() {
    contentView_ = kit::box(*this, kPayLayout[PayPart::sheet]);
    auto& sheet = *contentView_;
    kit::label(sheet, kPayLayout[PayPart::title], "充值中心");
    const auto close = kPayLayout[PayPart::close];
    addCloseButton(sheet, close.frame, {});
    closeBtn()->setTitle("x");
    closeBtn()->setTitleFont(*close.font());
    closeBtn()->setTitleColor(*close.style.textColor);

    kit::label(sheet, kPayLayout[PayPart::nameCaption], "购买道具:");
    name_ = kit::label(sheet, kPayLayout[PayPart::name]);
    kit::label(sheet, kPayLayout[PayPart::moneyCaption], "应付金额:");
    payMoney_ = kit::label(sheet, kPayLayout[PayPart::money]);
    kit::box(sheet, kPayLayout[PayPart::rule]);

    kit::label(sheet, kPayLayout[PayPart::methodCaption], "支付方式:");
    addPayIcon(kPayLayout[PayPart::wechatIcon], settings::wechatIconUrl(), &KXMVPayView::tapLeftImg);
    kit::label(sheet, kPayLayout[PayPart::wechatCaption], "微信");
    addPayIcon(kPayLayout[PayPart::alipayIcon], settings::alipayIconUrl(), &KXMVPayView::tapRightImg);
    kit::label(sheet, kPayLayout[PayPart::alipayCaption], "支付宝");

    wkWebView_ = contentView_->add<os::web::WebView>();
    wkWebView_->setNavigationDelegate(weak(this));
}

void KXMVPayView::addPayIcon(const kit::Placed& place, const std::string& imageUrl,
                             void (KXMVPayView::*pay)()) {
    const auto icon = kit::image(*contentView_, place);
    icon->setImageWithURL(imageUrl);
    icon->setUserInteractionEnabled(true);
    icon->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
        weakAction(this, [this, pay](TapGestureRecognizer&) { (this->*pay)(); })));
}

void KXMVPayView::binGoodname(const std::string& name, const std::string& money, std::string orderId) {
    order_id_ = std::move(orderId);
    name_->setText(name);
    payMoney_->setText(money + "元");
}

void KXMVPayView::show() {
    present(kPayLayout.at(PayPart::sheet).frame.size());
}

void KXMVPayView::dissmiss() {
    closed_ = true;
    foregroundObserver_.reset();
    questions_.reset();
    // A check in flight keeps the sheet alive, and its page must not open a payment app any more.
    wkWebView_->stopLoading();
    KXMVDialogView::dissmiss();
    reportOutcomeIfKnown();
}

void KXMVPayView::tapLeftImg() {
    if (!os::ui::system::canOpenURL("weixin://") && !os::ui::system::canOpenURL("Whatapp://"))
        return ProgressHUD::showError("您暂未安装微信");
    loadPaymentPage(paymentPageUrl(order_id_, kPayTypeWeChat));
}

void KXMVPayView::tapRightImg() {
    auto url = paymentPageUrl(order_id_, kPayTypeAlipay);
    if (os::ui::system::canOpenURL("alipay:")) {
        wkWebView_->setFrame({0, 0, 1, 1});
        loadPaymentPage(std::move(url));
    } else {
        // A WeChat page that is still loading would start a second payment.
        wkWebView_->stopLoading();
        os::ui::system::openURL(url);
    }
}

void KXMVPayView::loadPaymentPage(std::string url) {
    checkPageReloads_ = 0;
    wkWebView_->load({.url = std::move(url)});
}

Policy KXMVPayView::decidePolicyForNavigationAction(os::web::WebView&, const os::web::Request& request) {
    const Url url(request.url);
    if (isCheckPage(url)) return steerCheckPage(request);
    if (url.scheme() == "weixin") {
        os::ui::system::openURL(request.url);
        return Policy::allow;
    }
    const bool leadsToAlipay =
        os::text::contains(request.url, "alipay://") || os::text::contains(request.url, "alipays://");
    if (url.scheme() == "alipay" || url.scheme() == "alipays" || (url.isHttp() && leadsToAlipay)) {
        os::ui::system::openURL(alipayHandOff(request.url));
        return Policy::cancel;
    }
    // Payment gateways lead through sites of their own.
    if (url.isHttp()) return Policy::allow;
    // Local files and scripts are no payment, and the rest of the address may carry order data.
    os::log("kxsdk: the payment page may not lead to " + url.scheme() + ":");
    return Policy::cancel;
}

Policy KXMVPayView::steerCheckPage(const os::web::Request& request) {
    const auto url = withReturnScheme(Url(request.url));
    if (url == request.url) return Policy::allow;
    // A check page that keeps sending itself elsewhere would reload for ever.
    if (++checkPageReloads_ > kMaxCheckPageReloads) return Policy::cancel;

    os::web::Request reload{.url = url, .headers = request.headers, .timeout = kCheckPageTimeout};
    std::erase_if(reload.headers,
                  [](const auto& header) { return os::text::lowercase(header.first) == "referer"; });
    reload.headers.emplace_back("Referer", sdkServer().origin());
    wkWebView_->load(std::move(reload));
    return Policy::cancel;
}

void KXMVPayView::applicationWillEnterForeground() {
    os::dispatch::hopToMain(weakAction(this, &KXMVPayView::askWhetherPaid));
}

void KXMVPayView::askWhetherPaid() {
    if (closed_) return;
    const auto alert = make<AlertController>("", "您是否成功支付?");
    alert->addAction("已支付", AlertController::Style::Default,
                     weakAction(this, [this] { checkOrderWithOrderID(order_id_); }));
    alert->addAction("未支付", AlertController::Style::Cancel);
    questions_->present(alert);
}

void KXMVPayView::checkOrderWithOrderID(const std::string& orderId) {
    checked_ = true;
    ++checksInFlight_;
    // The callbacks own the sheet: closing it must not lose a payment.
    SKXMVNetworkManager::getWithURL(
        sdkServer().text() + "/checkorder/index?order_id=" + percentEncode(orderId), nullptr,
        [self = shared(this)](const os::Json& answer) { self->checkAnswered(answer); },
        [self = shared(this)](const std::optional<std::string>& text) { self->checkFailed(text); });
}

void KXMVPayView::checkAnswered(const os::Json& answer) {
    // A gateway's error page says nothing about the order.
    const auto paid = readOrderCheck(answer);
    if (!paid) return checkFailed(std::nullopt);
    --checksInFlight_;
    if (*paid) paid_ = true;
    dissmiss();
}

void KXMVPayView::checkFailed(const std::optional<std::string>& text) {
    --checksInFlight_;
    if (closed_) return reportOutcomeIfKnown();
    constexpr auto kUnknown = static_cast<int>(os::net::Error::unknown);
    ProgressHUD::showError(text.value_or(*SKXMVNetworkManager::showErrorInfoWithStatusCode(kUnknown)));
}

void KXMVPayView::reportOutcomeIfKnown() {
    const bool unpaid = checked_ && checksInFlight_ == 0;
    if (!paid_ && !unpaid) return;
    if (const auto block = std::exchange(payBlock_, {})) block(paid_ ? "1" : "0");
}

std::string KXMVPayView::URLEncodedString(std::string_view text) {
    return percentEncode(text);
}

std::string KXMVPayView::URLDecodedString(std::string_view text) {
    return os::text::percentDecode(text);
}

}  // namespace kx
