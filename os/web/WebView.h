#pragma once

#include <map>

#include "os/foundation/Value.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"
#include "os/web/Delegates.h"

namespace os::web {

struct ScriptMessage {
    std::string name;
    Json body;
    /// The page that sent it, after any redirects; empty while none is loaded.
    net::Url source;
};

/// Loads pages over HTTP and shows their plain text, on white unless set otherwise. It lays out no
/// HTML and runs no scripts: a PageDriver acts in their place.
///
///     auto web = add<WebView>(frame);
///     web->setNavigationDelegate(weak(this));
///     web->addScriptMessageHandler("eventComplete", weakAction(this, &Dialog::didReceive));
///     web->load({.url = address});
class WebView : public ui::View {
public:
    using MessageHandler = std::function<void(const ScriptMessage&)>;
    using ProgressHandler = std::function<void(double estimatedProgress)>;
    using ScriptCompletion = std::function<void(const Json& result)>;

    explicit WebView(Rect frame = {});
    ~WebView() override;

    void setNavigationDelegate(std::weak_ptr<NavigationDelegate> delegate) {
        navigationDelegate_ = std::move(delegate);
    }
    void setPanelDelegate(std::weak_ptr<PanelDelegate> delegate) { panelDelegate_ = std::move(delegate); }
    /// Replaces the handler of that name. The view's owner passes a ui::weakAction().
    void addScriptMessageHandler(const std::string& name, MessageHandler handler) {
        messageHandlers_[name] = std::move(handler);
    }
    /// Told of each change of estimatedProgress(). The view's owner passes a ui::weakAction().
    void setProgressHandler(ProgressHandler handler) { progressHandler_ = std::move(handler); }

    /// Replaces the navigation under way. The present page stays until the new one has arrived.
    void load(Request request);
    void stopLoading();
    bool isLoading() const { return navigation_ != nullptr; }
    /// 0.1 once a navigation is allowed, and 1 when it has ended in any way.
    double estimatedProgress() const { return progress_; }
    /// The present page's address; empty before the first.
    const std::string& url() const { return url_; }

    /// Hands the script to the present page. `completion` runs on the main queue, with null unless
    /// the PageDriver answers.
    void evaluateScript(std::string script, ScriptCompletion completion = {});

protected:
    void didCreate() override;
    void layoutSubviews() override;

private:
    friend class PageDriver;

    struct Navigation {
        Request request;
        int redirects = 0;
        net::HttpTask transfer;
    };
    using NavigationPtr = std::shared_ptr<Navigation>;

    // Any call out may replace the navigation, so each step checks that it is still the present one.
    void proceed(const NavigationPtr& navigation);
    void fetch(const NavigationPtr& navigation);
    void didReceive(const NavigationPtr& navigation, const net::HttpResponse& response);
    void finish(std::string url, const std::string& text);
    void fail(net::Error error);
    void dropNavigation();
    void setProgress(double progress);

    std::weak_ptr<NavigationDelegate> navigationDelegate_;
    std::weak_ptr<PanelDelegate> panelDelegate_;
    std::map<std::string, MessageHandler> messageHandlers_;
    ProgressHandler progressHandler_;

    NavigationPtr navigation_;
    Request lastRequest_;
    double progress_ = 0;
    std::string url_;
    std::vector<std::string> scripts_;
    std::function<Json(const std::string&)> scriptAnswerer_;

    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::Label> pageText_;
};

}  // namespace os::web
