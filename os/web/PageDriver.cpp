/*
 * Plays the network, the page and its panels for a web view by reaching into its private state;
 * ending a load needs one under way, and a panel without a delegate counts as dismissed.
 */
#include "os/web/PageDriver.h"

#include <stdexcept>

#include "os/web/PageText.h"

namespace os::web {

PageDriver::PageDriver(std::shared_ptr<WebView> view) : view_(std::move(view)) {
    if (!view_) throw std::invalid_argument("PageDriver needs a web view");
}

void PageDriver::navigate(std::string_view link) {
    // A relative link resolves against the view's present address: "b.html" on a page at
    // "/dir/a.html" leads to "/dir/b.html".
    view_->load({.url = net::Url(view_->url()).resolve(link).text()});
}

bool PageDriver::finish(std::string_view html) {
    if (!view_->isLoading()) return false;
    view_->finish(view_->navigation_->request.url, pageText(html));
    return true;
}

bool PageDriver::failProvisionalLoad(net::Error error) {
    if (!view_->isLoading()) return false;
    view_->fail(error);
    return true;
}

bool PageDriver::postMessage(const std::string& name, Json body, std::optional<std::string> frameUrl) {
    return view_->didReceive({name, std::move(body), net::Url(frameUrl.value_or(view_->url()))});
}

void PageDriver::alert(const std::string& message) {
    if (const auto delegate = view_->panelDelegate_.lock()) delegate->runAlertPanel(*view_, message);
}

bool PageDriver::confirm(const std::string& message) {
    // The locked pointer keeps the delegate alive while its panel runs.
    const auto delegate = view_->panelDelegate_.lock();
    return delegate && delegate->runConfirmPanel(*view_, message);
}

std::optional<std::string> PageDriver::prompt(const std::string& message) {
    const auto delegate = view_->panelDelegate_.lock();
    return delegate ? delegate->runTextInputPanel(*view_, message) : std::nullopt;
}

}  // namespace os::web
