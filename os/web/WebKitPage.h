#pragma once

#include <memory>
#include <optional>
#include <set>

#include "os/dispatch/Queue.h"
#include "os/dispatch/Timer.h"
#include "os/web/WebView.h"

struct _GtkWidget;
struct _WebKitWebView;
struct _WebKitWebContext;
struct _WebKitUserContentManager;
struct _GCancellable;

namespace os::web {

/// A web view's page in the web engine: an off-screen window of its own with an ephemeral data
/// store, whose web process ends with it. Main thread only; the engine's events arrive in
/// runloop::tick(), which pumps GLib's default context without blocking.
class WebKitPage : public std::enable_shared_from_this<WebKitPage> {
public:
    enum class TouchPhase { began, moved, ended, cancelled };

    /// Null, with a line in the log the first time, when the engine cannot start.
    static std::shared_ptr<WebKitPage> create(WebView& view);
    explicit WebKitPage(WebView& view);
    ~WebKitPage();
    WebKitPage(const WebKitPage&) = delete;
    WebKitPage& operator=(const WebKitPage&) = delete;

    void load(const Request& request);
    void stopLoading();
    void evaluate(const std::string& script, WebView::ScriptCompletion completion);
    void addScriptMessageHandler(const std::string& name);
    void resize(Size size);
    void touch(TouchPhase phase, Point location);
    bool isLoading() const { return navigation_ != nullptr; }
    bool isBusy() const { return busy_.has_value(); }

    // For the engine's signals.
    struct Signals;

private:
    struct Navigation {
        Request request;
        /// Tells this navigation from those before it, whose answers may still come.
        unsigned serial = 0;
        bool started = false;
        bool committed = false;
        dispatch::Timer timeout;
    };

    void build();
    /// Whether the navigation under way is that one.
    bool isNavigation(unsigned serial) const { return navigation_ && navigation_->serial == serial; }
    void installBridge();
    void beginNavigation(Request request, bool started);
    void armTimeout();
    void endNavigation();
    void timedOut();
    void requestPicture();
    void updateBusy();
    void staysBusy(unsigned milliseconds);
    void sendPointer(int type, Point location);

    WebView& view_;
    _GtkWidget* window_ = nullptr;
    _WebKitWebView* web_ = nullptr;
    _WebKitWebContext* context_ = nullptr;
    _WebKitUserContentManager* content_ = nullptr;
    _GCancellable* cancellable_ = nullptr;

    std::set<std::string> handlerNames_;
    std::unique_ptr<Navigation> navigation_;
    unsigned navigations_ = 0;
    int pending_ = 0;
    unsigned graceWatch_ = 0;
    bool pictureAgain_ = false;
    bool pictureInFlight_ = false;
    std::optional<Point> lastTouch_;
    std::optional<dispatch::Activity> busy_;
};

}  // namespace os::web
