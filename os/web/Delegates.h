#pragma once

#include <optional>
#include <string>

#include "os/web/Request.h"

namespace os::web {

class WebView;

enum class Policy { allow, cancel };

/// Called on the main queue, never from inside WebView::load(). Each call may start another load.
/// A navigation that is cancelled, stopped or replaced by another ends without a call.
class NavigationDelegate {
public:
    virtual ~NavigationDelegate() = default;

    /// Asked before each request and each redirect, whatever the scheme and whoever started it: a
    /// load(), a link or a page's script. Allowing an address that cannot be shown fails with
    /// net::Error::unsupportedUrl.
    virtual Policy decidePolicyForNavigationAction(WebView&, const Request&) { return Policy::allow; }
    /// An allowed navigation has begun.
    virtual void didStartProvisionalNavigation(WebView&) {}
    /// A page has arrived; one with an HTTP error status is a page too.
    virtual void didFinishNavigation(WebView&) {}
    /// No page has arrived, and the former one stays.
    virtual void didFailProvisionalNavigation(WebView&, net::Error) {}
};

/// Answers the panels that a page opens. Without an answer a panel counts as dismissed.
class PanelDelegate {
public:
    virtual ~PanelDelegate() = default;

    virtual void runAlertPanel(WebView&, const std::string& /*message*/) {}
    virtual bool runConfirmPanel(WebView&, const std::string& /*message*/) { return false; }
    virtual std::optional<std::string> runTextInputPanel(WebView&, const std::string& /*prompt*/) {
        return std::nullopt;
    }
};

}  // namespace os::web
