#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "os/dispatch/Timer.h"
#include "os/foundation/Guarded.h"

namespace kx {

/// The registry of named countdowns. It may be called on any thread, from its own callbacks too; ticks and
/// the finish always run on the main queue. Once a cancel or a restart has returned on the main thread,
/// the earlier callbacks of that key are never called again.
class KXMVCountdown {
public:
    using Tick = std::function<void(double remaining)>;
    using Finish = std::function<void(const std::string& timeKey)>;

    static constexpr double kDefaultStep = 1.0;

    static KXMVCountdown& shareInstance();

    /// Starts `timeKey`, or starts it over. The first tick comes at once with the whole duration, and
    /// `finish` when nothing remains; the key is free by then. Times are in seconds. A step that is not
    /// positive counts as the default one.
    void countdown(double duration, double updateTime, Tick progress, Finish finish,
                   const std::string& timeKey);
    void time(double duration, double updateTime, Tick timeDown, Finish finish, const std::string& timeKey);
    void time(double duration, Tick timeDown, Finish finish, const std::string& timeKey);

    /// None of these calls a finish callback.
    void cancelTimer(const std::string& timeKey);
    /// Cancels the keys that begin with `prefix`, but never "luck_time", "bug_time", "shop_time" or
    /// "online_time_report". A container passes its page's "<menu number>-", and "" when it closes.
    void removeTimeKeyWith(std::string_view prefix);
    /// Spares nothing: for logout.
    void cancelAllTimers();

    /// Whether the key runs right now. The answer comes on queue(), not on the main queue.
    void checkExistTimer(const std::string& timeKey, std::function<void(bool exists)> completion) const;
    /// A snapshot of the running keys, sorted.
    std::vector<std::string> timerDictionary() const;
    const os::dispatch::Queue& queue() const { return queue_; }

    /// "HH:MM:SS" and "MM:SS". The first part grows as needed; a negative time reads as zero.
    static std::string createTimeStingWithTime(double seconds);
    static std::string createMMSS(double seconds);

private:
    struct Run;
    struct Entry {
        const Run* run = nullptr;  ///< owned by the timer's task
        os::dispatch::Timer timer;
    };
    /// Entries hold the callers' captures, whose destructors may call the registry: they are always
    /// released outside the lock.
    using Entries = std::map<std::string, Entry>;

    KXMVCountdown() = default;

    void serve(Run& run);
    bool isCurrent(const Run& run) const;
    bool removeIfCurrent(const Run& run);

    os::Guarded<Entries> entries_;
    const os::dispatch::Queue queue_ = os::dispatch::Queue::concurrent("com.KXMVCountdown.queue");
};

}  // namespace kx
