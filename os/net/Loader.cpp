#include "os/net/Loader.h"

#include <curl/curl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <list>
#include <mutex>
#include <unordered_map>

#include "os/foundation/Guarded.h"
#include "os/foundation/Text.h"
#include "os/net/AnswerHead.h"
#include "os/net/NetworkThread.h"
#include "os/net/Reachability.h"
#include "os/net/Url.h"
#include "os/security/Crypto.h"

namespace os::net::detail {
namespace {

constexpr long kMaxRedirects = 16;
// Each transfer under way holds a descriptor or two; the game needs its own.
constexpr size_t kMaxParallelTransfers = 12;
constexpr long kMaxIdleConnections = 16;
constexpr size_t kFreshHandlesAhead = 2;
// Below the time after which servers and routers commonly forget an idle connection.
constexpr long kMaxIdleSeconds = 30;
constexpr int kMaxEventsAtOnce = 32;
// Steps that come due at once are taken together; beyond this many rounds the timer takes over.
constexpr int kMaxDueRounds = 64;

thread_local bool tIsLoader = false;
thread_local bool tHasCompletionTurn = false;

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

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

void appendWithoutControls(std::string& line, std::string_view text) {
    const auto start = line.size();
    std::ranges::copy_if(text, std::back_inserter(line), [](char c) { return !isControl(c); });
    const auto added = std::string_view(line).substr(start);
    const auto kept = text::trim(added);
    const auto lead = kept.empty() ? added.size() : static_cast<size_t>(kept.data() - added.data());
    line.erase(start + lead + kept.size());
    line.erase(start, lead);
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

/// Easy handles ready for the next transfers: those that finished transfers leave behind where that is
/// safe, else fresh ones made ahead. Setting one up costs more than the rest of a short loopback
/// exchange; a reset one starts from the same defaults.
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

    /// Makes fresh handles when used ones are not kept, so that no caller waits for one.
    void restock() {
        if (reusable_) return;
        while (idle_.size() < kFreshHandlesAhead) idle_.push_back(curl_easy_init());
    }

private:
    const bool reusable_ = reusesHandlesSafely();
    std::vector<CURL*> idle_;
};

/// The poller's sockets. A connection that libcurl opened through `open` stays in the poller while it
/// waits in the cache, so that taking it up again costs no system call; if it stirs meanwhile, it
/// leaves. Each call to the poller costs about as much as the rest of a short exchange's handling.
/// Used under the loader's lock.
class SocketBook {
public:
    explicit SocketBook(int poller) : poller_(poller) {}

    /// libcurl watches the socket for these events.
    void want(int socket, uint32_t events) {
        auto& entry = entries_[socket];
        entry.wanted = true;
        if (entry.events == events) return;
        epoll_event event{.events = events, .data = {.fd = socket}};
        const int operation = entry.events ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
        if (epoll_ctl(poller_, operation, socket, &event) != 0) {
            // A socket that was closed behind the book's back left the poller; its number came back.
            epoll_ctl(poller_, errno == ENOENT ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, socket, &event);
        }
        entry.events = events;
    }

    /// libcurl no longer watches the socket.
    void release(int socket) {
        const auto entry = entries_.find(socket);
        if (entry == entries_.end()) return;
        entry->second.wanted = false;
        if (!entry->second.own) drop(entry);
    }

    /// False for a kept connection that stirred: it leaves the poller until libcurl wants it again.
    bool isWanted(int socket) {
        const auto entry = entries_.find(socket);
        if (entry != entries_.end() && entry->second.wanted) return true;
        if (entry == entries_.end()) {
            epoll_ctl(poller_, EPOLL_CTL_DEL, socket, nullptr);
        } else {
            drop(entry);
        }
        return false;
    }

    void configure(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &SocketBook::open);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &SocketBook::close);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
    }

private:
    struct Entry {
        uint32_t events = 0;  ///< as the poller has it; nothing when it is not in there
        bool wanted = false;
        bool own = false;
    };
    using Entries = std::unordered_map<int, Entry>;

    void drop(Entries::iterator entry) {
        if (entry->second.events) epoll_ctl(poller_, EPOLL_CTL_DEL, entry->first, nullptr);
        entry->second.events = 0;
        if (!entry->second.own) entries_.erase(entry);
    }

    static curl_socket_t open(void* book, curlsocktype, curl_sockaddr* address) {
        const int socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (socket >= 0) static_cast<SocketBook*>(book)->entries_[socket] = {.own = true};
        return socket >= 0 ? socket : CURL_SOCKET_BAD;
    }

    // Closing takes the socket out of the poller too.
    static int close(void* book, curl_socket_t socket) {
        static_cast<SocketBook*>(book)->entries_.erase(socket);
        return ::close(socket);
    }

    const int poller_;
    Entries entries_;
};

struct Ending {
    std::shared_ptr<Transfer> transfer;
    HttpResponse response;
};

/// One transfer's libcurl handle, attached to the loader for as long as it lives.
class Exchange {
public:
    Exchange(CURLM* multi, HandlePool& handles, SocketBook& sockets, std::shared_ptr<Transfer> transfer)
        : multi_(multi), handles_(handles), easy_(handles.take()), transfer_(std::move(transfer)) {
        if (!Url(request().url).isHttp()) {
            transfer_->fail(Error::unsupportedUrl);
            return;
        }
        configureConnection();
        sockets.configure(easy_);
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

    bool isOver() const { return done_ || transfer_->isFinished(); }
    void cancel() { transfer_->fail(Error::cancelled); }

    /// What the transfer ends with; it is handed over once the loader's lock is let go.
    Ending complete(CURLcode code) {
        done_ = true;
        if (code != CURLE_OK) return {transfer_, {.error = explain(code), .url = request().url}};
        long status = 0;
        const char* url = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
        return {transfer_,
                {.status = static_cast<int>(status),
                 .headers = head_.takeHeaders(),
                 .body = std::move(body_),
                 .url = url ? url : request().url}};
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
        std::string line;
        for (const auto& [name, value] : request().headers) {
            // To libcurl "Name;" is an empty header, and "Name:" is one to leave out.
            line.clear();
            appendWithoutControls(line, name);
            const auto nameEnd = line.size();
            line += ": ";
            appendWithoutControls(line, value);
            if (line.size() == nameEnd + 2) line.replace(nameEnd, 2, ";");
            addHeaderLine(line);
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
    bool done_ = false;
};

}  // namespace

/// libcurl's multi handle with its transfers, driven through its socket interface: any thread that
/// holds the lock may step it, and the loader's thread waits for the sockets without holding it.
class Loader::Engine {
public:
    struct Inbox {
        std::vector<std::shared_ptr<Transfer>> transfers;
        bool stopped = false;
    };

    Engine()
        : multi_(curl_multi_init()),
          poller_(epoll_create1(EPOLL_CLOEXEC)),
          wakeup_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
          timer_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
        curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kMaxIdleConnections);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &Engine::onSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        watch(wakeup_, EPOLLIN);
        watch(timer_, EPOLLIN);
    }

    Guarded<Inbox> inbox;
    std::mutex lock;

    void wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wakeup_, &one, sizeof one);
    }

    /// Blocks until a socket, the timer or a wake-up needs the loader. Without the lock.
    int wait(epoll_event* events) const {
        const int count = epoll_wait(poller_, events, kMaxEventsAtOnce, -1);
        return std::max(count, 0);
    }

    // Everything below under the lock.

    void react(const epoll_event& event) {
        const int socket = event.data.fd;
        if (socket == wakeup_ || socket == timer_) {
            uint64_t ignored = 0;
            [[maybe_unused]] const auto read = ::read(socket, &ignored, sizeof ignored);
            if (socket == timer_) {
                timerRuns_ = false;
                act(CURL_SOCKET_TIMEOUT, 0);
            }
            return;
        }
        if (!sockets_.isWanted(socket)) return;
        int flags = 0;
        if (event.events & EPOLLIN) flags |= CURL_CSELECT_IN;
        if (event.events & EPOLLOUT) flags |= CURL_CSELECT_OUT;
        if (event.events & (EPOLLERR | EPOLLHUP)) flags |= CURL_CSELECT_ERR;
        act(socket, flags);
    }

    /// Takes what the inbox holds, starts what the pool has room for and gathers what ended. True once
    /// the loader stops.
    bool drive(std::vector<Ending>& endings) {
        auto [transfers, stopped] =
            inbox.with([](Inbox& box) { return Inbox{std::exchange(box.transfers, {}), box.stopped}; });
        std::ranges::move(transfers, std::back_inserter(waiting_));
        if (stopped) return true;
        for (int round = 0;; ++round) {
            int count = 0;
            while (const auto* done = curl_multi_info_read(multi_, &count))
                endings.push_back(Exchange::of(done->easy_handle).complete(done->data.result));
            if (!admit() && !isDue(round)) return false;
            act(CURL_SOCKET_TIMEOUT, 0);
        }
    }

    /// Lets go of the handles of the transfers that ended, which is left until their ends are handed
    /// over: the callers need not wait for it.
    void retire() { retired_.clear(); }
    /// On the loader's own time, after it handed over what ended.
    void restock() { handles_.restock(); }
    bool hasRetired() const { return !retired_.empty(); }

    void cancelAll() {
        for (auto& exchange : exchanges_) exchange.cancel();
        for (auto& transfer : waiting_) transfer->fail(Error::cancelled);
    }

private:
    // Starts what the pool has room for; whatever ended while it waited (time-out, cancel) is dropped.
    bool admit() {
        for (auto exchange = exchanges_.begin(); exchange != exchanges_.end();) {
            const auto next = std::next(exchange);
            if (exchange->isOver()) retired_.splice(retired_.end(), exchanges_, exchange);
            exchange = next;
        }
        std::erase_if(waiting_, std::mem_fn(&Transfer::isFinished));
        bool started = false;
        while (exchanges_.size() < kMaxParallelTransfers && !waiting_.empty()) {
            exchanges_.emplace_back(multi_, handles_, sockets_, std::move(waiting_.front()));
            waiting_.pop_front();
            started = true;
        }
        return started;
    }

    void act(curl_socket_t socket, int flags) {
        int running = 0;
        curl_multi_socket_action(multi_, socket, flags, &running);
    }

    // Asked after every step rather than told: libcurl reports a change of its next time-out only, and
    // a timer that fired within the millisecond it rounds away would be waited for again forever.
    bool isDue(int round) {
        long next = -1;
        curl_multi_timeout(multi_, &next);
        if (next == 0 && round < kMaxDueRounds) return true;
        arm(std::chrono::milliseconds(next < 0 ? 0 : std::max(next, 1L)));
        return false;
    }

    void watch(int socket, uint32_t events) const {
        epoll_event event{.events = events, .data = {.fd = socket}};
        epoll_ctl(poller_, EPOLL_CTL_ADD, socket, &event);
    }

    /// A delay of zero stops it.
    void arm(std::chrono::nanoseconds delay) {
        if (delay == std::chrono::nanoseconds::zero() && !timerRuns_) return;
        itimerspec when{};
        when.it_value.tv_sec = static_cast<time_t>(delay.count() / 1'000'000'000);
        when.it_value.tv_nsec = static_cast<long>(delay.count() % 1'000'000'000);
        timerfd_settime(timer_, 0, &when, nullptr);
        timerRuns_ = delay != std::chrono::nanoseconds::zero();
    }

    static int onSocket(CURL*, curl_socket_t socket, int what, void* engine, void*) {
        auto& sockets = static_cast<Engine*>(engine)->sockets_;
        if (what == CURL_POLL_REMOVE) {
            sockets.release(socket);
            return 0;
        }
        uint32_t events = 0;
        if (what & CURL_POLL_IN) events |= EPOLLIN;
        if (what & CURL_POLL_OUT) events |= EPOLLOUT;
        sockets.want(socket, events);
        return 0;
    }

    CURLM* const multi_;
    const int poller_, wakeup_, timer_;
    HandlePool handles_;
    SocketBook sockets_{poller_};
    bool timerRuns_ = false;
    std::list<Exchange> exchanges_;
    std::list<Exchange> retired_;
    std::deque<std::shared_ptr<Transfer>> waiting_;
};

namespace {

// Completions run here only on the loader's own turn: never inside a caller's call to start a transfer.
void handOver(std::vector<Ending>& endings, bool mayRunHere) {
    for (auto& [transfer, response] : endings) {
        tHasCompletionTurn = mayRunHere;
        transfer->finish(std::move(response));
        tHasCompletionTurn = false;
    }
}

}  // namespace

Loader& Loader::shared() {
    static auto& loader = *new Loader;
    return loader;
}

Loader::Loader()
    : engine_((security::startOpenSsl(), curl_global_init(CURL_GLOBAL_DEFAULT), std::make_unique<Engine>())) {
    thread_ = startNetworkThread("kx-loader", [this] { run(); });

    // Exit handlers run last to first: the workers stop, so that no completion runs in a game that is
    // being torn down; then the loader.
    std::atexit([] { shared().stop(); });
    dispatch::stopWorkersAtExit();
}

Loader::~Loader() = default;

void Loader::add(std::shared_ptr<Transfer> transfer) {
    const bool accepted = engine_->inbox.with([&](Engine::Inbox& inbox) {
        if (!inbox.stopped) inbox.transfers.push_back(transfer);
        return !inbox.stopped;
    });
    if (!accepted) return transfer->fail(Error::cancelled);

    // A thread that holds the lock takes the inbox before it lets go.
    std::unique_lock lock(engine_->lock, std::try_to_lock);
    if (!lock) return wake();
    std::vector<Ending> endings;
    if (engine_->drive(endings)) wake();
    engine_->retire();
    lock.unlock();
    handOver(endings, false);
}

void Loader::wake() {
    engine_->wake();
}

bool Loader::isLoaderThread() {
    return tIsLoader;
}

bool Loader::takeCompletionTurn() {
    return std::exchange(tHasCompletionTurn, false);
}

void Loader::run() {
    tIsLoader = true;
    auto& engine = *engine_;
    for (bool stopped = false; !stopped;) {
        epoll_event events[kMaxEventsAtOnce];
        const int count = engine.wait(events);
        std::vector<Ending> endings;
        bool retiring = false;
        {
            const std::lock_guard lock(engine.lock);
            for (int i = 0; i < count; ++i) engine.react(events[i]);
            stopped = engine.drive(endings);
            if (stopped) engine.cancelAll();
            retiring = engine.hasRetired();
        }
        handOver(endings, true);
        if (retiring) {
            const std::lock_guard lock(engine.lock);
            engine.retire();
            engine.restock();
        }
    }
}

void Loader::stop() {
    engine_->inbox.with([](Engine::Inbox& inbox) { inbox.stopped = true; });
    wake();
    thread_.join();
}

}  // namespace os::net::detail
