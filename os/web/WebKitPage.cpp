/*
 * Runs a page in WebKitGTK inside an off-screen GTK window and mirrors it into a WebView: loads,
 * scripts and touches go in; pictures, progress, messages, dialogs and results come out. The main
 * queue pumps GLib's events, and Signals turns them into calls on the page and its view. One
 * Navigation is tracked at a time, and its serial lets a late callback see that another has
 * replaced it. Asynchronous answers hold the page weakly. The page counts as busy while a
 * navigation, an unanswered request or a grace period is open.
 */
#include "os/web/WebKitPage.h"

#include <webkit2/webkit2.h>

#include <cmath>
#include <cstring>
#include <string_view>

#include "os/dispatch/Executor.h"
#include "os/foundation/Log.h"

namespace os::web {
namespace {

/// The engine draws at the overlay's usual scale, so that a page stays sharp.
constexpr double kPixelsPerPoint = 2;
/// How many of GLib's events one turn of the main queue serves at most.
constexpr int kDispatchesPerTurn = 64;
/// A drag of this many points scrolls the page by one step of the engine.
constexpr double kPointsPerScrollStep = 40;
/// The engine tells nothing of when it has handled a touch, whether a page's script will move on
/// once it has loaded, or whether a navigation that a page started loads in the page or in a frame:
/// the page counts as busy for a while after each.
constexpr unsigned kTouchGraceMs = 300;
constexpr unsigned kStartGraceMs = 500;

/// The page's handlers live in a world of their own, out of its scripts' reach: a frame's message
/// is passed on with that frame's own address, which no page can forge.
constexpr char kBridgeWorld[] = "kx-bridge";
constexpr char kBridgeHandler[] = "kxBridge";
// The DOM event that carries a message from the page's world to the isolated one: the two share
// the document but not their script objects.
constexpr char kBridgeEvent[] = "kx-bridge-message";

// Wraps the page's message with the frame's address. The message stays a JSON text inside the JSON
// envelope, which is why messageReceived() parses twice.
constexpr std::string_view kIsolatedBridge = R"JS(
document.addEventListener('%EVENT%', event => {
    if (typeof event.detail !== 'string') return;
    window.webkit.messageHandlers.%HANDLER%.postMessage(
        JSON.stringify({frame: location.href, message: event.detail}));
});
)JS";

// What the page's scripts see. A body that cannot be written as JSON throws, like the platform's.
constexpr std::string_view kPageBridge = R"JS(
(() => {
    const names = %NAMES%;
    const handlers = {};
    for (const name of names) {
        handlers[name] = Object.freeze({
            postMessage(body) {
                const detail = JSON.stringify({name, body: body === undefined ? null : body});
                document.dispatchEvent(new CustomEvent('%EVENT%', {detail}));
            },
        });
    }
    Object.defineProperty(window, 'webkit', {value: Object.freeze({messageHandlers: Object.freeze(handlers)})});
})();
)JS";

// Replaces each key wherever it occurs. The search resumes behind the inserted value, so a value
// that contains its own key cannot loop forever. Keys are applied in order, and a later one is
// also found inside the values inserted before it.
std::string fill(std::string_view pattern, const std::vector<std::pair<std::string, std::string>>& values) {
    std::string text(pattern);
    for (const auto& [key, value] : values)
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    return text;
}

// FALSE keeps the call from waiting: the loop ends as soon as no event is ready. The limit gives
// the main queue its turn back when events keep coming.
void pumpEngine() {
    for (int i = 0; i < kDispatchesPerTurn && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

// Set while the process loads, when it has one thread: the engine starts at the first web view,
// when the network's threads may be reading the environment (curl looks up proxies at every
// transfer), and a write to the environment beside a read can crash the reader.
[[maybe_unused]] const bool kEngineEnvironmentSet = [] {
    // Pages are drawn off screen and read back: no GPU buffers, and no GL driver's threads in
    // the game's process.
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
    // Nothing reads an off-screen page aloud, and the accessibility bridge would hold a bus
    // connection for the life of the game's process.
    setenv("NO_AT_BRIDGE", "1", 0);
    // The lambda runs for its effect alone. The 0 passed to setenv() leaves a value that the
    // environment already has as it is.
    return true;
}();

// Initialises GTK at the first call and remembers the answer, so a failure holds for the life of
// the process. The pump is installed only after success.
bool engineStarts() {
    static const bool starts = [] {
        // The SDK formats numbers itself, in the C locale.
        gtk_disable_setlocale();
        // This variant reports a missing display instead of ending the process. The locale call
        // has to come before it to have an effect.
        if (!gtk_init_check(nullptr, nullptr)) {
            log("kxsdk: the web engine needs a display (X11 or Wayland, or xvfb-run); web pages will "
                "not load");
            return false;
        }
        dispatch::detail::Executor::shared().setMainPump(&pumpEngine);
        return true;
    }();
    return starts;
}

// Compares the domain by its name, which needs no symbol from the library that defines it.
bool isDomain(const GError* error, std::string_view quark) {
    return g_quark_to_string(error->domain) == quark;
}

// Looks at the domain first, since each domain numbers its codes on its own. What matches nothing
// becomes unknown, which urlError() may refine.
net::Error engineError(const GError* error) {
    using net::Error;
    if (error->domain == WEBKIT_NETWORK_ERROR) {
        switch (error->code) {
            case WEBKIT_NETWORK_ERROR_CANCELLED: return Error::cancelled;
            case WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL:
            case WEBKIT_NETWORK_ERROR_FILE_DOES_NOT_EXIST: return Error::unsupportedUrl;
            case WEBKIT_NETWORK_ERROR_TRANSPORT: return Error::cannotConnect;
            default: return Error::unknown;
        }
    }
    if (error->domain == WEBKIT_POLICY_ERROR) {
        switch (error->code) {
            // A load that a policy decision ended. As cancelled, it lets loadFailed() close the
            // navigation without calling didFail().
            case WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE: return Error::cancelled;
            case WEBKIT_POLICY_ERROR_CANNOT_SHOW_MIME_TYPE: return Error::badServerResponse;
            default: return Error::unsupportedUrl;
        }
    }
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
            case G_IO_ERROR_CANCELLED: return Error::cancelled;
            case G_IO_ERROR_TIMED_OUT: return Error::timedOut;
            case G_IO_ERROR_CONNECTION_REFUSED:
            case G_IO_ERROR_HOST_UNREACHABLE:
            case G_IO_ERROR_NETWORK_UNREACHABLE: return Error::cannotConnect;
            case G_IO_ERROR_CONNECTION_CLOSED:
            case G_IO_ERROR_PARTIAL_INPUT: return Error::connectionLost;
            default: return Error::unknown;
        }
    }
    if (error->domain == G_RESOLVER_ERROR) return Error::hostNotFound;
    if (error->domain == G_TLS_ERROR) return Error::cannotComplete;
    if (isDomain(error, "soup-session-error-quark")) return Error::badServerResponse;
    return Error::unknown;
}

net::Error urlError(const GError* error, std::string_view failingUrl) {
    const auto code = engineError(error);
    // An address of another scheme may fail with an empty error.
    const bool isHttp = failingUrl.starts_with("http:") || failingUrl.starts_with("https:");
    // An unknown error for a "mailto:" address thus becomes unsupportedUrl, while for an "https:"
    // address it stays unknown. A code that was recognised is kept for either.
    return code == net::Error::unknown && !isHttp ? net::Error::unsupportedUrl : code;
}

// Undefined has no JSON form and becomes null, like a missing value. The text belongs to the
// caller, hence g_free(); where the engine gives no text, a default Json is returned.
Json jsonOf(JSCValue* value) {
    if (!value || jsc_value_is_undefined(value)) return nullptr;
    char* text = jsc_value_to_json(value, 0);
    Json json = text ? parseJson(text) : Json();
    g_free(text);
    return json;
}

/// A picture of the engine's surface, whose pixels are premultiplied words like a bitmap's.
ui::ImagePtr pictureOf(cairo_surface_t* surface) {
    // Drawing that cairo still holds back must reach the memory before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto* data = cairo_image_surface_get_data(surface);
    if (!data || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return nullptr;
    ui::Bitmap bitmap(width, height);
    // The surface's rows lie stride bytes apart, which may be more than width * 4, while the
    // bitmap's rows follow each other closely. So each row is copied on its own.
    for (int row = 0; row < height; ++row)
        std::memcpy(&bitmap.pixels[static_cast<size_t>(row) * width], data + static_cast<ptrdiff_t>(row) * stride,
                    static_cast<size_t>(width) * 4);
    return ui::Image::fromBitmap(std::move(bitmap), kPixelsPerPoint);
}

/// What an answer of the engine comes back to, once.
struct Pending {
    // Weak, so that an answer that comes after the page's end finds nothing to act on. The Pending
    // itself is handed to the engine as a raw pointer, and the callback that receives it deletes
    // it.
    std::weak_ptr<WebKitPage> page;
    WebView::ScriptCompletion completion;
};

}  // namespace

// The functions that GLib and the engine call back. For signals, data is the bare page, which
// holds only because the destructor disconnects them by that same pointer; evaluated() and
// pictured() get a Pending instead, since they may run after the page is gone.
struct WebKitPage::Signals {
    static gboolean decidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                 gpointer data) {
        auto& page = *static_cast<WebKitPage*>(data);
        // A link that asks for a window of its own opens nothing. TRUE tells the engine that the
        // decision has been dealt with.
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        // FALSE leaves other decisions, such as those about responses, to the engine's default.
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;

        auto* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        auto* uriRequest = webkit_navigation_action_get_request(action);
        Request request{.url = webkit_uri_request_get_uri(uriRequest)};
        if (auto* headers = webkit_uri_request_get_http_headers(uriRequest)) {
            SoupMessageHeadersIter iter;
            soup_message_headers_iter_init(&iter, headers);
            const char *name = nullptr, *value = nullptr;
            while (soup_message_headers_iter_next(&iter, &name, &value)) request.headers.emplace_back(name, value);
        }
        // A load() and its redirects show the delegate their own time-out; a link followed in an
        // idle page shows the default of 60 seconds.
        if (page.navigation_) request.timeout = page.navigation_->request.timeout;
        // Remembers which navigation the question belongs to, so that a late refusal cannot end a
        // newer one.
        const unsigned asked = page.navigation_ ? page.navigation_->serial : 0;

        // Decided on the main queue, where the delegate may start another load.
        g_object_ref(decision);
        // TRUE below promises the engine an answer, so each path through the block uses or ignores
        // the decision, and the extra reference keeps it valid until then. If the page has gone
        // meanwhile, the request is refused.
        dispatch::mainQueue().async([weak = page.weak_from_this(), decision, request, asked] {
            const auto alive = weak.lock();
            const Policy policy = alive ? alive->view_.decide(request) : Policy::cancel;
            if (policy == Policy::allow) {
                webkit_policy_decision_use(decision);
                // A link has no navigation until the engine reports its start; the grace period
                // covers the gap.
                if (alive && !alive->navigation_) alive->staysBusy(kStartGraceMs);
            } else {
                webkit_policy_decision_ignore(decision);
                // Refused before it began, a load ends without a word from the engine.
                if (alive && alive->isNavigation(asked) && !alive->navigation_->started) {
                    alive->endNavigation();
                    alive->view_.setProgress(1);
                }
            }
            g_object_unref(decision);
        });
        return TRUE;
    }

    // Follows a load through its stages. STARTED marks the navigation that load() opened, or opens
    // one for a move that the page made by itself. The later stages check that a navigation is
    // still there, since stopLoading() or a time-out may have dropped it.
    static void loadChanged(WebKitWebView* web, WebKitLoadEvent event, gpointer data) {
        auto& page = *static_cast<WebKitPage*>(data);
        switch (event) {
            case WEBKIT_LOAD_STARTED:
                // The time-out runs from the request: the engine may report the start only after
                // the server has it, and a stalled load must still end on time.
                if (page.navigation_ && !page.navigation_->started) {
                    page.navigation_->started = true;
                } else {
                    // A link or a script of the page.
                    page.beginNavigation({.url = webkit_web_view_get_uri(web)}, true);
                }
                page.view_.didStart();
                break;
            case WEBKIT_LOAD_REDIRECTED:
                if (page.navigation_) page.armTimeout();
                break;
            case WEBKIT_LOAD_COMMITTED:
                // From here on the new page has taken the former one's place, so loadFailed() no
                // longer reports a failure to arrive.
                if (page.navigation_) page.navigation_->committed = true;
                break;
            case WEBKIT_LOAD_FINISHED:
                // A navigation that has not started cannot have finished: the event then belongs
                // to an earlier load that this one replaced.
                if (!page.navigation_ || !page.navigation_->started) break;
                // A page's script may move on as soon as it has loaded.
                page.staysBusy(kStartGraceMs);
                // Comes after staysBusy(), so that the page stays busy without a gap, and before
                // didArrive(), which may lead to a new load that must not be ended here.
                page.endNavigation();
                page.view_.didArrive(webkit_web_view_get_uri(web));
                page.requestPicture();
                break;
        }
    }

    static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, gchar* failingUrl, GError* error, gpointer data) {
        auto& page = *static_cast<WebKitPage*>(data);
        const auto code = urlError(error, failingUrl ? failingUrl : "");
        // A load that this one replaced ends too; it is not this one's failure.
        if (!page.navigation_ || (code == net::Error::cancelled && !page.navigation_->started)) return TRUE;
        // Read now, because endNavigation() destroys the navigation.
        const bool committed = page.navigation_->committed;
        page.endNavigation();
        // A cancelled load is no failure, and a committed page is on view even if the rest of it
        // broke off. Both just complete the progress and take a fresh picture.
        if (code == net::Error::cancelled || committed) {
            page.view_.setProgress(1);
            page.requestPicture();
        } else {
            page.view_.didFail(code);
        }
        // The former page stays, with no error page over it.
        return TRUE;
    }

    static void progressChanged(WebKitWebView* web, GParamSpec*, gpointer data) {
        auto& page = *static_cast<WebKitPage*>(data);
        // At least 0.1 while a navigation runs: an estimate of 0.03 goes out as 0.1, one of 0.6
        // unchanged.
        if (page.navigation_) page.view_.setProgress(std::max(0.1, webkit_web_view_get_estimated_load_progress(web)));
    }

    static void messageReceived(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
        auto& page = *static_cast<WebKitPage*>(data);
        auto* value = webkit_javascript_result_get_js_value(result);
        if (!jsc_value_is_string(value)) return;
        char* text = jsc_value_to_string(value);
        const Json envelope = parseJson(text);
        g_free(text);
        const Json message = parseJson(textOf(envelope, "message"));
        const auto name = textOf(message, "name");
        // Any script in the page can dispatch the bridge's event with a name of its choice, so
        // only registered names pass.
        if (!page.handlerNames_.contains(name)) return;
        page.view_.didReceive({name, field(message, "body"), net::Url(textOf(envelope, "frame"))});
        page.requestPicture();
    }

    // Puts the answer off to the main queue, outside the engine's signal. The reference keeps the
    // dialog open beyond this handler, and the page's script waits until the dialog is closed, so
    // that happens even when the page object is gone.
    static gboolean scriptDialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer data) {
        auto& page = *static_cast<WebKitPage*>(data);
        webkit_script_dialog_ref(dialog);
        dispatch::mainQueue().async([weak = page.weak_from_this(), dialog] {
            if (const auto alive = weak.lock()) answer(alive->view_, dialog);
            webkit_script_dialog_close(dialog);
            webkit_script_dialog_unref(dialog);
        });
        return TRUE;
    }

    static void answer(WebView& view, WebKitScriptDialog* dialog) {
        const auto delegate = view.panelDelegate_.lock();
        const std::string message = webkit_script_dialog_get_message(dialog);
        switch (webkit_script_dialog_get_dialog_type(dialog)) {
            case WEBKIT_SCRIPT_DIALOG_ALERT:
                if (delegate) delegate->runAlertPanel(view, message);
                break;
            case WEBKIT_SCRIPT_DIALOG_CONFIRM:
            case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
                // Without a delegate the answer is no; for the before-unload question this means
                // that the page is not left.
                webkit_script_dialog_confirm_set_confirmed(dialog, delegate && delegate->runConfirmPanel(view, message));
                break;
            case WEBKIT_SCRIPT_DIALOG_PROMPT: {
                const auto text = delegate ? delegate->runTextInputPanel(view, message) : std::nullopt;
                // No text at all stands for a dismissed prompt.
                if (text) webkit_script_dialog_prompt_set_text(dialog, text->c_str());
                break;
            }
        }
    }

    static void damaged(GtkWidget*, GdkEvent*, gpointer data) { static_cast<WebKitPage*>(data)->requestPicture(); }

    static void webProcessGone(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
        auto& page = *static_cast<WebKitPage*>(data);
        // Only a navigation can fail: when the process ends under an idle page, the view gets no
        // call.
        if (!page.navigation_) return;
        page.endNavigation();
        page.view_.didFail(net::Error::connectionLost);
    }

    static void evaluated(GObject* source, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        const auto page = pending->page.lock();
        if (page) {
            // Done for errors as well. evaluate() counted up once for this answer, and a missed
            // count would leave the page busy forever.
            --page->pending_;
            page->updateBusy();
            page->requestPicture();
        }
        // The completion gets either a value or an error text, both released only after it has
        // returned. If the page is gone, it is dropped without a call.
        if (page && pending->completion) {
            if (error)
                pending->completion(nullptr, std::string(error->message));
            else
                pending->completion(jsonOf(value), std::nullopt);
        }
        if (value) g_object_unref(value);
        if (error) g_error_free(error);
    }

    static void pictured(GObject* source, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
        GError* error = nullptr;
        cairo_surface_t* surface = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (error) g_error_free(error);
        if (const auto page = pending->page.lock()) {
            --page->pending_;
            // Has to be cleared before the repeat below, which would otherwise only set
            // pictureAgain_ again and take no picture. updateBusy() comes last, when a repeat has
            // already been counted.
            page->pictureInFlight_ = false;
            // Without a surface the view keeps its former picture.
            if (surface) page->view_.setPicture(pictureOf(surface));
            if (std::exchange(page->pictureAgain_, false)) page->requestPicture();
            page->updateBusy();
        }
        if (surface) cairo_surface_destroy(surface);
    }
};

// Takes two steps, because what build() connects relies on weak_from_this(), which works only once
// a shared pointer owns the page. Returns null when the engine cannot start.
std::shared_ptr<WebKitPage> WebKitPage::create(WebView& view) {
    if (!engineStarts()) return nullptr;
    auto page = std::make_shared<WebKitPage>(view);
    page->build();
    return page;
}

WebKitPage::WebKitPage(WebView& view) : view_(view) {}

void WebKitPage::build() {
    // An ephemeral context writes no website data to disk, so cookies and storage end with it.
    context_ = webkit_web_context_new_ephemeral();
    webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    content_ = webkit_user_content_manager_new();
    cancellable_ = g_cancellable_new();

    auto* settings = webkit_settings_new();
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // The context and the content manager can be set only at construction, hence g_object_new()
    // with properties.
    web_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "user-content-manager",
                                        content_, "settings", settings, nullptr));
    g_object_unref(settings);
    // Makes up for the widget being sized in pixels: a view 320 points wide gets a widget of 640
    // pixels, and at zoom 2 the page still lays itself out 320 wide.
    webkit_web_view_set_zoom_level(web_, kPixelsPerPoint);

    window_ = gtk_offscreen_window_new();
    // The container takes over the new widget's floating reference, so web_ is valid for as long
    // as the window is.
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_));
    // Sized before it is shown, so that the page starts out with the view's dimensions.
    resize(view_.bounds().size());
    gtk_widget_show_all(window_);

    g_signal_connect(web_, "decide-policy", G_CALLBACK(Signals::decidePolicy), this);
    g_signal_connect(web_, "load-changed", G_CALLBACK(Signals::loadChanged), this);
    g_signal_connect(web_, "load-failed", G_CALLBACK(Signals::loadFailed), this);
    g_signal_connect(web_, "notify::estimated-load-progress", G_CALLBACK(Signals::progressChanged), this);
    g_signal_connect(web_, "script-dialog", G_CALLBACK(Signals::scriptDialog), this);
    g_signal_connect(web_, "web-process-terminated", G_CALLBACK(Signals::webProcessGone), this);
    g_signal_connect(window_, "damage-event", G_CALLBACK(Signals::damaged), this);
    // The detail narrows the signal to the bridge's handler. It is connected before the handler is
    // registered, so that no message can arrive in between unheard.
    const auto detailed = std::string("script-message-received::") + kBridgeHandler;
    g_signal_connect(content_, detailed.c_str(), G_CALLBACK(Signals::messageReceived), this);
    webkit_user_content_manager_register_script_message_handler_in_world(content_, kBridgeHandler, kBridgeWorld);
    installBridge();
}

WebKitPage::~WebKitPage() {
    // The timer holds a bare pointer to this page and must not outlive it.
    if (graceWatch_ != 0) g_source_remove(graceWatch_);
    // Ends the scripts and snapshots still open. Their callbacks find the weak pointer expired and
    // merely release what they hold.
    g_cancellable_cancel(cancellable_);
    // Precedes the window's destruction, whose signals would otherwise reach a page that is half
    // gone.
    g_signal_handlers_disconnect_by_data(web_, this);
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(content_, this);
    // The window holds the web view, and the web view its context: the web process ends with them.
    gtk_widget_destroy(window_);
    g_object_unref(content_);
    g_object_unref(context_);
    g_object_unref(cancellable_);
}

// Builds both scripts anew from the present names. The old pair has to go first: a second page
// script would define window.webkit again, which throws because the property is not configurable.
void WebKitPage::installBridge() {
    webkit_user_content_manager_remove_all_scripts(content_);
    // The names come last: fill() applies the keys in order, so a handler name that contains
    // "%EVENT%" is left as it is.
    const std::vector<std::pair<std::string, std::string>> names{
        {"%EVENT%", kBridgeEvent}, {"%HANDLER%", kBridgeHandler}, {"%NAMES%", Json(handlerNames_).dump()}};
    auto* isolated = webkit_user_script_new_for_world(fill(kIsolatedBridge, names).c_str(),
                                                      WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kBridgeWorld,
                                                      nullptr, nullptr);
    auto* bridge = webkit_user_script_new(fill(kPageBridge, names).c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_, isolated);
    webkit_user_content_manager_add_script(content_, bridge);
    webkit_user_script_unref(isolated);
    webkit_user_script_unref(bridge);
}

void WebKitPage::addScriptMessageHandler(const std::string& name) {
    // Pages loaded from now on see it.
    if (handlerNames_.insert(name).second) installBridge();
}

void WebKitPage::load(const Request& request) {
    if (!g_uri_is_valid(request.url.c_str(), G_URI_FLAGS_NONE, nullptr)) {
        // A malformed address opens a navigation all the same and fails on a later turn, since the
        // delegate must not be called from inside load(). The serial check drops the failure if
        // the load was stopped or replaced in the meantime.
        beginNavigation(request, false);
        dispatch::mainQueue().async([weak = weak_from_this(), asked = navigation_->serial] {
            const auto alive = weak.lock();
            if (!alive || !alive->isNavigation(asked)) return;
            alive->endNavigation();
            alive->view_.didFail(net::Error::unsupportedUrl);
        });
        return;
    }
    // Recorded before the engine hears of it, so that decidePolicy() and the STARTED event find
    // the navigation.
    beginNavigation(request, false);
    auto* uriRequest = webkit_uri_request_new(request.url.c_str());
    // Null for an address that is not HTTP, hence the checks below.
    auto* headers = webkit_uri_request_get_http_headers(uriRequest);
    for (const auto& [name, value] : request.headers)
        if (headers) soup_message_headers_replace(headers, name.c_str(), value.c_str());
    // Set after the caller's headers, so that it replaces a Cache-Control among them.
    if (headers && request.cachePolicy == CachePolicy::reloadIgnoringCache)
        soup_message_headers_replace(headers, "Cache-Control", "no-cache");
    webkit_web_view_load_request(web_, uriRequest);
    g_object_unref(uriRequest);
}

void WebKitPage::stopLoading() {
    if (!navigation_) return;
    // Ended first, so that when the engine reports the stop, loadFailed() finds no navigation and
    // stays silent.
    endNavigation();
    webkit_web_view_stop_loading(web_);
}

// Replaces a navigation under way without a call to the view. The new serial makes callbacks that
// still carry the old one do nothing.
void WebKitPage::beginNavigation(Request request, bool started) {
    navigation_ = std::make_unique<Navigation>(
        Navigation{.request = std::move(request), .serial = ++navigations_, .started = started});
    armTimeout();
    updateBusy();
}

// Needs a navigation, which its callers ensure. A redirect arms it again with the full time.
void WebKitPage::armTimeout() {
    // Measured on the SDK's clock, like every other time-out.
    navigation_->timeout = dispatch::Timer::once(dispatch::mainQueue(), navigation_->request.timeout,
                                                 [weak = weak_from_this(), asked = navigation_->serial] {
                                                     const auto alive = weak.lock();
                                                     if (alive && alive->isNavigation(asked)) alive->timedOut();
                                                 });
}

void WebKitPage::timedOut() {
    // Ends the navigation silently, so the time-out is the one failure that the view hears of.
    stopLoading();
    view_.didFail(net::Error::timedOut);
}

void WebKitPage::endNavigation() {
    navigation_.reset();
    updateBusy();
}

void WebKitPage::evaluate(const std::string& script, WebView::ScriptCompletion completion) {
    ++pending_;
    updateBusy();
    // The length is passed along, so the script need not end at its first null character. The null
    // world name runs it among the page's own scripts, where it sees their variables.
    webkit_web_view_evaluate_javascript(web_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                        cancellable_, &Signals::evaluated,
                                        new Pending{weak_from_this(), std::move(completion)});
}

// Keeps one snapshot under way at a time. Requests that come meanwhile merge: after ten repaints
// during a snapshot, pictured() takes one more, which shows the latest state.
void WebKitPage::requestPicture() {
    if (pictureInFlight_) {
        pictureAgain_ = true;
        return;
    }
    pictureInFlight_ = true;
    ++pending_;
    updateBusy();
    // Read for each picture, so a new background colour shows from the next one on. Below full
    // alpha the snapshot has to keep its transparency, or what lies under the view could not show
    // through.
    const auto background = view_.backgroundColor();
    GdkRGBA color{background.red, background.green, background.blue, background.alpha};
    webkit_web_view_set_background_color(web_, &color);
    const auto options =
        background.alpha < 1 ? WEBKIT_SNAPSHOT_OPTIONS_TRANSPARENT_BACKGROUND : WEBKIT_SNAPSHOT_OPTIONS_NONE;
    webkit_web_view_get_snapshot(web_, WEBKIT_SNAPSHOT_REGION_VISIBLE, options, cancellable_, &Signals::pictured,
                                 new Pending{weak_from_this(), {}});
}

// Starts the grace period over, replacing one that runs: with 300 ms begun at 0 and 500 ms at 100,
// it ends at 600.
void WebKitPage::staysBusy(unsigned milliseconds) {
    if (graceWatch_ != 0) g_source_remove(graceWatch_);
    graceWatch_ = g_timeout_add(
        milliseconds,
        [](gpointer data) {
            auto& page = *static_cast<WebKitPage*>(data);
            // The source removes itself on return, so its id must not be kept for a second
            // removal. updateBusy() below also reads it, and would still find the page busy.
            page.graceWatch_ = 0;
            page.requestPicture();
            page.updateBusy();
            return G_SOURCE_REMOVE;
        },
        this);
    updateBusy();
}

// Derives the busy state from its three causes, so it has to run after a change to any of them. An
// existing token is kept rather than renewed while the causes overlap.
void WebKitPage::updateBusy() {
    const bool busy = navigation_ || pending_ > 0 || graceWatch_ != 0;
    if (busy && !busy_) busy_.emplace();
    if (!busy) busy_.reset();
}

void WebKitPage::resize(Size size) {
    // At least one pixel, since a view may be empty. Otherwise rounded: 100.3 points make 200.6
    // and thus 201 pixels.
    const int width = std::max(1, static_cast<int>(std::lround(size.width * kPixelsPerPoint)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * kPixelsPerPoint)));
    // The size request is only a minimum, so the window is resized too; without that the page
    // would not shrink.
    gtk_widget_set_size_request(GTK_WIDGET(web_), width, height);
    gtk_window_resize(GTK_WINDOW(window_), width, height);
}

// Plays a finger as a mouse with its first button held. lastTouch_ is set after the switch, so the
// moved case still sees the former point; the end of a touch returns early to leave it empty.
void WebKitPage::touch(TouchPhase phase, Point location) {
    switch (phase) {
        case TouchPhase::began:
            sendPointer(GDK_BUTTON_PRESS, location);
            break;
        case TouchPhase::moved:
            sendPointer(GDK_MOTION_NOTIFY, location);
            // A finger's drag moves the page along with it.
            if (lastTouch_) {
                auto* event = gdk_event_new(GDK_SCROLL);
                // gdk_event_free() releases the event's window, so the event needs a reference of
                // its own.
                event->scroll.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(web_))));
                event->scroll.send_event = TRUE;
                event->scroll.time = static_cast<guint32>(g_get_monotonic_time() / 1000);
                event->scroll.x = location.x * kPixelsPerPoint;
                event->scroll.y = location.y * kPixelsPerPoint;
                event->scroll.direction = GDK_SCROLL_SMOOTH;
                // Former minus present, so the content follows the finger: a drag from y = 300 up
                // to y = 280 gives 20 / 40, half a step down the page.
                event->scroll.delta_x = (lastTouch_->x - location.x) / kPointsPerScrollStep;
                event->scroll.delta_y = (lastTouch_->y - location.y) / kPointsPerScrollStep;
                gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
                gtk_widget_event(GTK_WIDGET(web_), event);
                gdk_event_free(event);
            }
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            sendPointer(GDK_BUTTON_RELEASE, location);
            lastTouch_.reset();
            staysBusy(kTouchGraceMs);
            return;
    }
    lastTouch_ = location;
}

// Takes a location in the view's points and sends it in the widget's pixels: (100, 50) becomes
// (200, 100).
void WebKitPage::sendPointer(int type, Point location) {
    auto* event = gdk_event_new(static_cast<GdkEventType>(type));
    auto* window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(web_))));
    const auto time = static_cast<guint32>(g_get_monotonic_time() / 1000);
    const double x = location.x * kPixelsPerPoint, y = location.y * kPixelsPerPoint;
    if (type == GDK_MOTION_NOTIFY) {
        // The state reports the first button as held, so that the page sees a drag and not a
        // hovering pointer.
        event->motion = {.type = GDK_MOTION_NOTIFY, .window = window, .send_event = TRUE, .time = time, .x = x,
                         .y = y, .state = GDK_BUTTON1_MASK, .x_root = x, .y_root = y};
    } else {
        // GDK's state tells which buttons were down just before the event: none for a press, the
        // first one for its release.
        event->button = {.type = static_cast<GdkEventType>(type), .window = window, .send_event = TRUE,
                         .time = time, .x = x, .y = y,
                         .state = type == GDK_BUTTON_RELEASE ? static_cast<guint>(GDK_BUTTON1_MASK) : 0u, .button = 1, .x_root = x,
                         .y_root = y};
    }
    gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
    // Goes straight to the widget, since the off-screen window gets no input from the display.
    gtk_widget_event(GTK_WIDGET(web_), event);
    gdk_event_free(event);
}

}  // namespace os::web
