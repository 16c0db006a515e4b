#include "os/net/Loader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <list>

#include "os/foundation/Text.h"
#include "os/net/AnswerHead.h"
#include "os/net/NetworkThread.h"
#include "os/net/Reachability.h"
#include "os/net/Url.h"

namespace os::net::detail {
namespace {

constexpr long kMaxRedirects = 16;
// Each transfer under way holds a descriptor or two; the game needs its own.
constexpr size_t kMaxParallelTransfers = 12;
constexpr long kMaxIdleConnections = 16;
// Below the time after which servers and routers commonly forget an idle connection.
constexpr long kMaxIdleSeconds = 30;
constexpr int kIdlePollMilliseconds = 60'000;

Error errorFor(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return Error::unsupportedUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return Error::hostNotFound;
        case CURLE_COULDNT_CONNECT:
            return Error::cannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return Error::timedOut;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_HTTP2_STREAM:
        case CURLE_ABORTED_BY_CALLBACK:  // a POST that would have been sent again
            return Error::connectionLost;
        case CURLE_TOO_MANY_REDIRECTS:
            return Error::tooManyRedirects;
        case CURLE_WEIRD_SERVER_REPLY:
            return Error::badServerResponse;
        case CURLE_BAD_CONTENT_ENCODING:
            return Error::cannotDecodeContentData;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return Error::cannotComplete;
        case CURLE_FILESIZE_EXCEEDED:
            return Error::answerTooLarge;
        default:
            return Error::unknown;
    }
}

std::string withoutControls(std::string text) {
    std::erase_if(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return std::string(text::trim(text));
}

// Setting the list replaces the environment's, so that one is carried over.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string own = listed ? listed : "";
    return own == "*" ? own : "localhost,127.0.0.1,127.0.0.0/8,::1," + own;
}

// Before 8.1.0 a reset handle keeps a pointer to the last answer's freed headers, which libcurl uses
// when the next answer's first header line is folded (curl issue 11101).
bool reusesHandlesSafely() {
    return curl_version_info(CURLVERSION_NOW)->version_num >= 0x080100;
}

/// Easy handles that finished transfers leave behind. Setting up a fresh one costs more than the
/// rest of a short loopback exchange; a reset one starts from the same defaults.
class HandlePool {
public:
    HandlePool() = default;
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;
    ~HandlePool() { std::ranges::for_each(idle_, curl_easy_cleanup); }

    CURL* take() {
        if (idle_.empty()) return curl_easy_init();
        auto* easy = idle_.back();
        idle_.pop_back();
        return easy;
    }

    void giveBack(CURL* easy) {
        if (idle_.size() >= kMaxParallelTransfers || !reusable_) return curl_easy_cleanup(easy);
        curl_easy_reset(easy);
        idle_.push_back(easy);
    }

private:
    const bool reusable_ = reusesHandlesSafely();
    std::vector<CURL*> idle_;
};

/// One transfer's libcurl handle, attached to the loader for as long as it lives.
class Exchange {
public:
    Exchange(CURLM* multi, HandlePool& handles, std::shared_ptr<Transfer> transfer)
        : multi_(multi), handles_(handles), easy_(handles.take()), transfer_(std::move(transfer)) {
        if (!Url(request().url).isHttp()) {
            transfer_->fail(Error::unsupportedUrl);
            return;
        }
        configureConnection();
        configureRequest();
        configureAnswer();
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) transfer_->fail(Error::unknown);
    }

    ~Exchange() {
        curl_multi_remove_handle(multi_, easy_);
        handles_.giveBack(easy_);
        curl_slist_free_all(headerLines_);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    static Exchange& of(CURL* easy) {
        void* exchange = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &exchange);
        return *static_cast<Exchange*>(exchange);
    }

    bool isFinished() const { return transfer_->isFinished(); }
    void cancel() { transfer_->fail(Error::cancelled); }

    void complete(CURLcode code) {
        if (code != CURLE_OK) return transfer_->fail(explain(code));
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
        transfer_->finish({.status = static_cast<int>(status),
                           .headers = head_.takeHeaders(),
                           .body = std::move(body_),
                           .url = url ? url : request().url});
    }

private:
    const HttpRequest& request() const { return transfer_->request(); }
    bool isPost() const { return request().method == HttpRequest::Method::post; }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void configureConnection() {
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Otherwise giving up on a hanging name look-up would hold up every other transfer.
        set(CURLOPT_QUICK_EXIT, 1L);
    }

    void configureRequest() {
        set(CURLOPT_URL, Url::encode(request().url).c_str());
        if (isPost()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request().body.size()));
            set(CURLOPT_POSTFIELDS, request().body.data());
            set(CURLOPT_PREREQFUNCTION, &Exchange::onSending);
            set(CURLOPT_PREREQDATA, this);
        }
        for (const auto& [name, rawValue] : request().headers) {
            // To libcurl "Name;" is an empty header, and "Name:" is one to leave out.
            const auto value = withoutControls(rawValue);
            addHeaderLine(withoutControls(name) + (value.empty() ? ";" : ": " + value));
        }
        addHeaderLine("Expect:");
        set(CURLOPT_HTTPHEADER, headerLines_);
    }

    void configureAnswer() {
        set(CURLOPT_FOLLOWLOCATION, static_cast<long>(request().followRedirects));
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request().maxAnswerBytes));
        set(CURLOPT_HEADERFUNCTION, &Exchange::onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Exchange::onBody);
        set(CURLOPT_WRITEDATA, this);
    }

    void addHeaderLine(const std::string& line) {
        headerLines_ = curl_slist_append(headerLines_, line.c_str());
    }

    Error explain(CURLcode code) const {
        if (refusal_ != Error::none) return refusal_;
        if (received_ > request().maxAnswerBytes) return Error::answerTooLarge;
        const auto error = errorFor(code);
        const bool unreached = error == Error::hostNotFound || error == Error::cannotConnect;
        const bool offline =
            unreached && !Url(request().url).isLoopback() && !Reachability::shared().isReachable();
        return offline ? Error::offline : error;
    }

    bool admit(size_t bytes) { return (received_ += bytes) <= request().maxAnswerBytes; }

    // libcurl repeats a request whose reused connection died unanswered, though the server may have
    // acted on it: an order would be placed twice.
    static int onSending(void* exchange, char*, char*, int, int) {
        auto& self = *static_cast<Exchange*>(exchange);
        return std::exchange(self.unanswered_, true) ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    static size_t onHeader(char* bytes, size_t, size_t size, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        self.unanswered_ = false;
        if (self.refusal_ == Error::none) {
            const char* answering = nullptr;
            curl_easy_getinfo(self.easy_, CURLINFO_EFFECTIVE_URL, &answering);
            self.refusal_ = self.head_.read({bytes, size}, answering ? answering : self.request().url);
        }
        return self.refusal_ == Error::none && self.admit(size) ? size : 0;
    }

    static size_t onBody(char* bytes, size_t, size_t size, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        if (!self.admit(size)) return 0;
        self.body_.append(bytes, size);
        return size;
    }

    CURLM* const multi_;
    HandlePool& handles_;
    CURL* const easy_;
    const std::shared_ptr<Transfer> transfer_;
    curl_slist* headerLines_ = nullptr;
    AnswerHead head_{request()};
    std::string body_;
    size_t received_ = 0;
    Error refusal_ = Error::none;
    bool unanswered_ = false;
};

}  // namespace

Loader& Loader::shared() {
    static auto& loader = *new Loader;
    return loader;
}

Loader::Loader() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kMaxIdleConnections);
    thread_ = startNetworkThread("kx-loader", [this] { run(); });

    // Exit handlers run last to first: the workers stop, so that no completion runs in a game that is
    // being torn down; then the loader; then the TLS library cleans up.
    std::atexit([] { shared().stop(); });
    dispatch::stopWorkersAtExit();
}

void Loader::add(std::shared_ptr<Transfer> transfer) {
    const bool accepted = inbox_.with([&](Inbox& inbox) {
        if (!inbox.stopped) inbox.transfers.push_back(transfer);
        return !inbox.stopped;
    });
    if (!accepted) return transfer->fail(Error::cancelled);
    wake();
}

void Loader::wake() {
    curl_multi_wakeup(multi_);
}

void Loader::run() {
    HandlePool handles;
    std::list<Exchange> exchanges;
    std::deque<std::shared_ptr<Transfer>> waiting;
    // Starts what the pool has room for; whatever ended while it waited (time-out, cancel) is dropped.
    const auto admit = [&] {
        exchanges.remove_if(std::mem_fn(&Exchange::isFinished));
        std::erase_if(waiting, std::mem_fn(&Transfer::isFinished));
        bool started = false;
        while (exchanges.size() < kMaxParallelTransfers && !waiting.empty()) {
            exchanges.emplace_back(multi_, handles, std::move(waiting.front()));
            waiting.pop_front();
            started = true;
        }
        return started;
    };
    for (;;) {
        auto [transfers, stopped] = inbox_.with([](Inbox& inbox) {
            return Inbox{std::exchange(inbox.transfers, {}), inbox.stopped};
        });
        std::ranges::move(transfers, std::back_inserter(waiting));
        if (stopped) break;
        admit();

        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const auto* done = curl_multi_info_read(multi_, &count))
            Exchange::of(done->easy_handle).complete(done->data.result);
        if (admit()) continue;

        curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    for (auto& exchange : exchanges) exchange.cancel();
    for (auto& transfer : waiting) transfer->fail(Error::cancelled);
}

void Loader::stop() {
    inbox_.with([](Inbox& inbox) { inbox.stopped = true; });
    wake();
    thread_.join();
}

}  // namespace os::net::detail
