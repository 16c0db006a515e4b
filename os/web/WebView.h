#pragma once

#include <map>

#include "os/foundation/Value.h"
#include "os/net/HttpClient.h"
#include "os/net/Url.h"
#include "os/ui/Label.h"
#include "os/ui/ScrollView.h"
#include "os/web/Delegates.h"

namespace os::web {

class WebKitPage;

struct ScriptMessage {
    std::string name;
    /// What the page posted: a text stays a text, an object an object.
    Json body;
    /// The page or frame that sent it, after any redirects; empty while none is loaded.
    net::Url source;
};

/// What shows and runs the pages of the web views made from then on.
enum class Engine {
    /// A web engine, rendered off screen: it needs a display (X11 or Wayland).
    webKit,
    /// Fetches pages over HTTP and shows their plain text. It lays out no HTML and runs no
    /// scripts: a PageDriver acts in their place.
    pageText,
};

/// Shows web pages, on white unless set otherwise; a clear background lets what lies below show
/// through. Taps and drags go to the page.
///
///     auto web = add<WebView>(frame);
///     web->setNavigationDelegate(weak(this));
///     web->addScriptMessageHandler("eventComplete", weakAction(this, &Dialog::didReceive));
///     web->load({.url = address});
class WebView : public ui::View {
public:
    using MessageHandler = std::function<void(const ScriptMessage&)>;
    using ProgressHandler = std::function<void(double estimatedProgress)>;
    /// The script's value as JSON, or why it failed.
    using ScriptCompletion = std::function<void(const Json& result, const std::optional<std::string>& error)>;

    /// The web engine by default.
    static void setEngine(Engine engine);
    static Engine engine();

    explicit WebView(Rect frame = {});
    ~WebView() override;

    void setNavigationDelegate(std::weak_ptr<NavigationDelegate> delegate) {
        navigationDelegate_ = std::move(delegate);
    }
    void setPanelDelegate(std::weak_ptr<PanelDelegate> delegate) { panelDelegate_ = std::move(delegate); }
    /// Replaces the handler of that name. The view's owner passes a ui::weakAction().
    void addScriptMessageHandler(const std::string& name, MessageHandler handler);
    /// Told of each change of estimatedProgress(). The view's owner passes a ui::weakAction().
    void setProgressHandler(ProgressHandler handler) { progressHandler_ = std::move(handler); }

    /// Replaces the navigation under way. The present page stays until the new one has arrived.
    void load(Request request);
    void stopLoading();
    bool isLoading() const;
    /// 0.1 once a navigation is allowed, and 1 when it has ended in any way.
    double estimatedProgress() const { return progress_; }
    /// The present page's address; empty before the first.
    const std::string& url() const { return url_; }

    /// Hands the script to the present page. `completion` runs on the main queue; without an
    /// engine, with null unless the PageDriver answers.
    void evaluateScript(std::string script, ScriptCompletion completion = {});

    /// What the engine drew last; null without one, or before its first picture.
    const ui::ImagePtr& picture() const { return picture_; }
    /// True while the engine has something under way: a load, a script or a picture.
    bool isBusy() const;

protected:
    void didCreate() override;
    void layoutSubviews() override;
    void draw(ui::Canvas& canvas, const Rect& bounds) const override;
    void touchesBegan(const ui::Touch& touch) override;
    void touchesMoved(const ui::Touch& touch) override;
    void touchesEnded(const ui::Touch& touch) override;
    void touchesCancelled(const ui::Touch& touch) override;

private:
    friend class PageDriver;
    friend class WebKitPage;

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

    // What the engine reports.
    Policy decide(const Request& request);
    void didStart();
    void didArrive(std::string url);
    void didFail(net::Error error);
    bool didReceive(const ScriptMessage& message);
    void setPicture(ui::ImagePtr picture);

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

    const Engine engine_;
    std::shared_ptr<WebKitPage> page_;
    ui::ImagePtr picture_;
};

}  // namespace os::web
