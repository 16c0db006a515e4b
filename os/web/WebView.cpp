/*
 * Shows web content through one of two back ends, fixed when the view is constructed: a
 * WebKitPage, or a built-in path that fetches over HTTP and puts the page's text in a label inside
 * a scroll view. On the built-in path a load runs from load through proceed, fetch and didReceive,
 * returns to proceed for a redirect, and ends in finish or fail. navigation_ is the load under way
 * there, and callbacks compare their own navigation with it, so those of a replaced or stopped
 * load do nothing.
 */
#include "os/web/WebView.h"

#include <algorithm>
#include <atomic>

#include "os/web/PageText.h"
#include "os/web/WebKitPage.h"

namespace os::web {
namespace {

constexpr int kMaxRedirects = 20;
constexpr double kStartedProgress = 0.1;
constexpr double kMargin = 8;
constexpr double kFontSize = 15;

// Redirects are not followed by the client, so that didReceive can count them and proceed can put
// each target to the delegate before it is fetched.
net::HttpRequest httpRequest(const Request& request) {
    net::HttpRequest http{
        .url = request.url, .headers = request.headers, .timeout = request.timeout, .followRedirects = false};
    if (request.cachePolicy == CachePolicy::reloadIgnoringCache)
        http.headers.emplace_back("Cache-Control", "no-cache");
    return http;
}

// Each view copies this in its constructor, so a change reaches only views constructed later.
std::atomic<Engine> gEngine = Engine::webKit;

}  // namespace

void WebView::setEngine(Engine engine) {
    gEngine = engine;
}

Engine WebView::engine() {
    return gEngine;
}

WebView::WebView(Rect frame) : View(frame), engine_(gEngine) {
    setBackgroundColor(ui::Color::white());
}

WebView::~WebView() {
    dropNavigation();
}

// If the page engine cannot start, page_, scrollView_ and pageText_ all stay null; layout then
// does nothing and load reports a failure.
void WebView::didCreate() {
    View::didCreate();
    if (engine_ == Engine::webKit) {
        page_ = WebKitPage::create(*this);
        return;
    }
    scrollView_ = add<ui::ScrollView>(bounds());
    pageText_ = scrollView_->add<ui::Label>();
    pageText_->setFont(ui::Font::system(kFontSize));
    pageText_->setNumberOfLines(0);
}

void WebView::addScriptMessageHandler(const std::string& name, MessageHandler handler) {
    messageHandlers_[name] = std::move(handler);
    if (page_) page_->addScriptMessageHandler(name);
}

bool WebView::isLoading() const {
    return page_ ? page_->isLoading() : navigation_ != nullptr;
}

bool WebView::isBusy() const {
    return page_ && page_->isBusy();
}

void WebView::layoutSubviews() {
    if (page_) return page_->resize(bounds().size());
    if (!scrollView_) return;
    scrollView_->setFrame(bounds());
    // A width of 320 leaves 304 for the text, and text 500 high gives a content height of 516.
    // Below a width of 16 the text width is held at 0 and nothing is measured.
    const double textWidth = std::max(0.0, bounds().width - 2 * kMargin);
    const double textHeight = textWidth > 0 ? pageText_->sizeThatFits({textWidth, 0}).height : 0;
    pageText_->setFrame({kMargin, kMargin, textWidth, textHeight});
    scrollView_->setContentSize({bounds().width, textHeight + 2 * kMargin});
}

void WebView::load(Request request) {
    dropNavigation();
    lastRequest_ = request;
    if (engine_ == Engine::webKit) {
        if (page_) return page_->load(request);
        // Without an engine, the load fails as if there were no network.
        navigation_ = std::make_shared<Navigation>(Navigation{.request = std::move(request)});
        dispatch::mainQueue().async(ui::weakAction(this, [this, navigation = navigation_] {
            if (navigation == navigation_) fail(net::Error::unknown);
        }));
        return;
    }
    navigation_ = std::make_shared<Navigation>(Navigation{.request = std::move(request)});
    // The delegate is asked only after load has returned. The closure shares ownership of its
    // navigation, so a later one cannot reuse the address and pass the comparison in proceed.
    dispatch::mainQueue().async(
        ui::weakAction(this, [this, navigation = navigation_] { proceed(navigation); }));
}

void WebView::stopLoading() {
    dropNavigation();
    if (page_) page_->stopLoading();
    if (progress_ > 0) setProgress(1);
}

// Without a page the answer is computed at once, but the completion still runs later from the main
// queue. It does not capture the view, so it runs even if the view has gone by then.
void WebView::evaluateScript(std::string script, ScriptCompletion completion) {
    scripts_.push_back(script);
    if (page_) return page_->evaluate(script, std::move(completion));
    Json result = scriptAnswerer_ ? scriptAnswerer_(script) : Json();
    if (!completion) return;
    dispatch::mainQueue().async([completion = std::move(completion), result = std::move(result)] {
        completion(result, std::nullopt);
    });
}

void WebView::proceed(const NavigationPtr& navigation) {
    if (navigation != navigation_) return;
    const Policy policy = decide(navigation->request);
    // The delegate may have loaded something else or stopped the view while deciding, which makes
    // this navigation stale.
    if (navigation != navigation_) return;
    if (policy == Policy::cancel) return stopLoading();
    if (!net::Url(navigation->request.url).isHttp()) return fail(net::Error::unsupportedUrl);
    fetch(navigation);
    // A redirect continues a load already announced, so only the first request reports a start.
    if (navigation->redirects > 0) return;
    setProgress(kStartedProgress);
    didStart();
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
    // Counted before comparing: the 20th redirect is still followed, the 21st fails.
    if (++navigation->redirects > kMaxRedirects) return fail(net::Error::tooManyRedirects);
    // Only the navigation's copy changes, so finish reports the final address while lastRequest_
    // keeps the one asked for.
    navigation->request.url = *target;
    proceed(navigation);
}

// The address is taken by value because the caller's string belongs to the navigation dropped
// here. Dropping it first also means isLoading is already false when the delegate hears of the
// arrival.
void WebView::finish(std::string url, const std::string& text) {
    dropNavigation();
    pageText_->setText(text);
    scrollView_->setContentOffset({});
    setNeedsLayout();
    didArrive(std::move(url));
}

void WebView::didArrive(std::string url) {
    url_ = std::move(url);
    // From here on the list holds only scripts evaluated since this page arrived.
    scripts_.clear();
    setProgress(1);
    if (const auto delegate = navigationDelegate_.lock()) delegate->didFinishNavigation(*this);
}

// stopLoading leaves a progress of 0 alone, so didFail is what completes it for a load that failed
// before starting. From 0.1, stopLoading moves it to 1 and the second set changes nothing.
void WebView::fail(net::Error error) {
    stopLoading();
    didFail(error);
}

void WebView::didFail(net::Error error) {
    setProgress(1);
    if (const auto delegate = navigationDelegate_.lock())
        delegate->didFailProvisionalNavigation(*this, error);
}

Policy WebView::decide(const Request& request) {
    const auto delegate = navigationDelegate_.lock();
    return delegate ? delegate->decidePolicyForNavigationAction(*this, request) : Policy::allow;
}

void WebView::didStart() {
    if (const auto delegate = navigationDelegate_.lock()) delegate->didStartProvisionalNavigation(*this);
}

// False means no handler is registered under the message's name.
bool WebView::didReceive(const ScriptMessage& message) {
    const auto entry = messageHandlers_.find(message.name);
    if (entry == messageHandlers_.end()) return false;
    // A copy, since a handler may replace itself.
    const auto handler = entry->second;
    handler(message);
    return true;
}

void WebView::setPicture(ui::ImagePtr picture) {
    picture_ = std::move(picture);
    setNeedsDisplay();
}

void WebView::draw(ui::Canvas& canvas, const Rect& bounds) const {
    if (picture_) canvas.drawImage(picture_, bounds);
}

void WebView::touchesBegan(const ui::Touch& touch) {
    if (!page_) return View::touchesBegan(touch);
    page_->touch(WebKitPage::TouchPhase::began, touch.locationIn(this));
}

void WebView::touchesMoved(const ui::Touch& touch) {
    if (!page_) return View::touchesMoved(touch);
    page_->touch(WebKitPage::TouchPhase::moved, touch.locationIn(this));
}

void WebView::touchesEnded(const ui::Touch& touch) {
    if (!page_) return View::touchesEnded(touch);
    page_->touch(WebKitPage::TouchPhase::ended, touch.locationIn(this));
}

void WebView::touchesCancelled(const ui::Touch& touch) {
    if (!page_) return View::touchesCancelled(touch);
    page_->touch(WebKitPage::TouchPhase::cancelled, touch.locationIn(this));
}

// Resetting navigation_ disowns callbacks already queued, while cancel deals with the transfer
// itself.
void WebView::dropNavigation() {
    if (navigation_) navigation_->transfer.cancel();
    navigation_.reset();
}

void WebView::setProgress(double progress) {
    if (progress == progress_) return;
    progress_ = progress;
    // The handler is called through a copy, so it may replace itself, and after progress_ is
    // stored, so it can read the new value.
    if (const auto handler = progressHandler_) handler(progress);
}

}  // namespace os::web
