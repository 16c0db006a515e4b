#pragma once

#include "os/web/WebView.h"

namespace os::web {

/// Acts as the page in a web view, for tests and demos. Every call takes effect at once.
///
///     PageDriver page(driver::find<WebView>());
///     page.postMessage("eventComplete", R"({"action": "webDidLoad"})");
class PageDriver {
public:
    /// Throws std::invalid_argument for null.
    explicit PageDriver(std::shared_ptr<WebView> view);

    // Loading

    /// What load() was last given; its address is empty before the first.
    const Request& lastRequest() const { return view_->lastRequest_; }
    /// Follows a link of the present page. Like any load, it starts on the main queue's next turn.
    void navigate(std::string_view link);
    void setProgress(double progress) { view_->setProgress(progress); }
    /// Ends the navigation under way, in place of the network. False when there is none.
    bool finish(std::string_view html = {});
    bool failProvisionalLoad(net::Error error = net::Error::cannotConnect);

    // Scripts

    /// From the present page, or from a frame in it at `frameUrl`. False without such a handler.
    bool postMessage(const std::string& name, Json body, std::optional<std::string> frameUrl = {});
    /// What was evaluated since the present page arrived, oldest first.
    const std::vector<std::string>& evaluatedScripts() const { return view_->scripts_; }
    /// Gives the results of the scripts evaluated from now on.
    void answerScripts(std::function<Json(const std::string& script)> answerer) {
        view_->scriptAnswerer_ = std::move(answerer);
    }

    // Panels

    void alert(const std::string& message);
    bool confirm(const std::string& message);
    std::optional<std::string> prompt(const std::string& message);

private:
    std::shared_ptr<WebView> view_;
};

}  // namespace os::web
