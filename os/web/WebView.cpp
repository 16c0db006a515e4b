#include "os/web/WebView.h"

#include <algorithm>

#include "os/web/PageText.h"

namespace os::web {
namespace {

constexpr int kMaxRedirects = 20;
constexpr double kStartedProgress = 0.1;
constexpr double kMargin = 8;
constexpr double kFontSize = 15;

net::HttpRequest httpRequest(const Request& request) {
    net::HttpRequest http{
        .url = request.url, .headers = request.headers, .timeout = request.timeout, .followRedirects = false};
    if (request.cachePolicy == CachePolicy::reloadIgnoringCache)
        http.headers.emplace_back("Cache-Control", "no-cache");
    return http;
}

}  // namespace

WebView::WebView(Rect frame) : View(frame) {
    setBackgroundColor(ui::Color::white());
}

WebView::~WebView() {
    dropNavigation();
}

void WebView::didCreate() {
    View::didCreate();
    scrollView_ = add<ui::ScrollView>(bounds());
    pageText_ = scrollView_->add<ui::Label>();
    pageText_->setFont(ui::Font::system(kFontSize));
    pageText_->setNumberOfLines(0);
}

void WebView::layoutSubviews() {
    scrollView_->setFrame(bounds());
    const double textWidth = std::max(0.0, bounds().width - 2 * kMargin);
    const double textHeight = textWidth > 0 ? pageText_->sizeThatFits({textWidth, 0}).height : 0;
    pageText_->setFrame({kMargin, kMargin, textWidth, textHeight});
    scrollView_->setContentSize({bounds().width, textHeight + 2 * kMargin});
}

void WebView::load(Request request) {
    dropNavigation();
    lastRequest_ = request;
    navigation_ = std::make_shared<Navigation>(Navigation{.request = std::move(request)});
    dispatch::mainQueue().async(
        ui::weakAction(this, [this, navigation = navigation_] { proceed(navigation); }));
}

void WebView::stopLoading() {
    dropNavigation();
    if (progress_ > 0) setProgress(1);
}

void WebView::evaluateScript(std::string script, ScriptCompletion completion) {
    scripts_.push_back(script);
    Json result = scriptAnswerer_ ? scriptAnswerer_(script) : Json();
    if (!completion) return;
    dispatch::mainQueue().async(
        [completion = std::move(completion), result = std::move(result)] { completion(result); });
}

void WebView::proceed(const NavigationPtr& navigation) {
    if (navigation != navigation_) return;
    const auto delegate = navigationDelegate_.lock();
    const Policy policy =
        delegate ? delegate->decidePolicyForNavigationAction(*this, navigation->request) : Policy::allow;
    if (navigation != navigation_) return;
    if (policy == Policy::cancel) return stopLoading();
    if (!net::Url(navigation->request.url).isHttp()) return fail(net::Error::unsupportedUrl);
    fetch(navigation);
    if (navigation->redirects == 0) setProgress(kStartedProgress);
}

void WebView::fetch(const NavigationPtr& navigation) {
    navigation->transfer =
        net::HttpClient::send(httpRequest(navigation->request), dispatch::mainQueue(),
                              ui::weakAction(this, [this, navigation](const net::HttpResponse& response) {
                                  didReceive(navigation, response);
                              }));
}

void WebView::didReceive(const NavigationPtr& navigation, const net::HttpResponse& response) {
    if (navigation != navigation_) return;
    if (response.error != net::Error::none) return fail(response.error);
    const auto target = response.redirectUrl();
    if (!target)
        return finish(navigation->request.url,
                      pageText(response.body, response.header("Content-Type").value_or("text/html")));
    if (++navigation->redirects > kMaxRedirects) return fail(net::Error::tooManyRedirects);
    navigation->request.url = *target;
    proceed(navigation);
}

void WebView::finish(std::string url, const std::string& text) {
    dropNavigation();
    url_ = std::move(url);
    scripts_.clear();
    pageText_->setText(text);
    scrollView_->setContentOffset({});
    setNeedsLayout();
    setProgress(1);
    if (const auto delegate = navigationDelegate_.lock()) delegate->didFinishNavigation(*this);
}

void WebView::fail(net::Error error) {
    stopLoading();
    if (const auto delegate = navigationDelegate_.lock())
        delegate->didFailProvisionalNavigation(*this, error);
}

void WebView::dropNavigation() {
    if (navigation_) navigation_->transfer.cancel();
    navigation_.reset();
}

void WebView::setProgress(double progress) {
    if (progress == progress_) return;
    progress_ = progress;
    if (const auto handler = progressHandler_) handler(progress);
}

}  // namespace os::web
