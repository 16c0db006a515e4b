#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"

#include <algorithm>
#include <utility>

namespace kx {
namespace {

using os::dispatch::Seconds;
using os::dispatch::Timer;
using std::chrono::nanoseconds;

// The props timers and the online report outlive every page.
constexpr std::string_view kSparedKeys[] = {"luck_time", "bug_time", "shop_time", "online_time_report"};

constexpr double kShortestStep = 0.001;

// Whole nanoseconds keep the steps exact: ten steps of 0.1 taken off 1.0 as doubles leave a crumb over,
// which would be one tick too many.
nanoseconds exactly(double seconds) {
    constexpr double kLongest = 4e9;  // so that the sum of two still fits
    return std::chrono::round<nanoseconds>(Seconds(seconds > 0 ? std::min(seconds, kLongest) : 0));
}

int64_t wholeSeconds(double seconds) {
    return seconds > 0 ? static_cast<int64_t>(std::min(seconds, 1e18)) : 0;
}

std::string twoDigits(int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

/// One start of a key. Once it is set up only the main queue touches it.
struct KXMVCountdown::Run {
    std::string key;
    Tick tick;
    Finish finish;
    nanoseconds remaining;
    nanoseconds step;
    nanoseconds nextDue;

    /// False once the key was cancelled or started over.
    bool isIn(const Entries& entries) const {
        const auto entry = entries.find(key);
        return entry != entries.end() && entry->second.run == this;
    }
};

KXMVCountdown& KXMVCountdown::shareInstance() {
    static auto& registry = *new KXMVCountdown;
    return registry;
}

void KXMVCountdown::countdown(double duration, double updateTime, Tick progress, Finish finish,
                              const std::string& timeKey) {
    const auto step = exactly(updateTime > 0 ? std::max(updateTime, kShortestStep) : kDefaultStep);
    const auto run = std::make_shared<Run>(
        Run{timeKey, std::move(progress), std::move(finish), exactly(duration), step, os::dispatch::now()});

    // The timer starts under the lock, so that its first firing finds the entry.
    const auto replaced = entries_.with([&](Entries& entries) {
        auto timer = Timer::repeating(os::dispatch::mainQueue(), step, Timer::FirstTick::atOnce,
                                      [this, run] { serve(*run); });
        return std::exchange(entries[timeKey], {run.get(), std::move(timer)});
    });
}

void KXMVCountdown::time(double duration, double updateTime, Tick timeDown, Finish finish,
                         const std::string& timeKey) {
    countdown(duration, updateTime, std::move(timeDown), std::move(finish), timeKey);
}

void KXMVCountdown::time(double duration, Tick timeDown, Finish finish, const std::string& timeKey) {
    countdown(duration, kDefaultStep, std::move(timeDown), std::move(finish), timeKey);
}

// Firings merge while the game holds the main thread, so the clock decides how many steps are due.
void KXMVCountdown::serve(Run& run) {
    const auto now = os::dispatch::now();
    while (run.nextDue <= now && isCurrent(run)) {
        if (run.remaining <= nanoseconds::zero()) {
            if (removeIfCurrent(run) && run.finish) run.finish(run.key);
            return;
        }
        const Seconds remaining = run.remaining;
        run.remaining -= run.step;
        run.nextDue += run.step;
        if (run.tick) run.tick(remaining.count());
    }
}

bool KXMVCountdown::isCurrent(const Run& run) const {
    return entries_.with([&](const Entries& entries) { return run.isIn(entries); });
}

bool KXMVCountdown::removeIfCurrent(const Run& run) {
    const auto removed = entries_.with([&](Entries& entries) {
        return run.isIn(entries) ? entries.extract(run.key) : Entries::node_type();
    });
    return !removed.empty();
}

void KXMVCountdown::cancelTimer(const std::string& timeKey) {
    const auto removed = entries_.with([&](Entries& entries) { return entries.extract(timeKey); });
}

void KXMVCountdown::removeTimeKeyWith(std::string_view prefix) {
    for (const auto& key : timerDictionary()) {
        if (key.starts_with(prefix) && std::ranges::count(kSparedKeys, key) == 0) cancelTimer(key);
    }
}

void KXMVCountdown::cancelAllTimers() {
    entries_.set({});
}

void KXMVCountdown::checkExistTimer(const std::string& timeKey,
                                    std::function<void(bool exists)> completion) const {
    if (!completion) return;
    const bool exists = entries_.with([&](const Entries& entries) { return entries.contains(timeKey); });
    queue_.async([completion = std::move(completion), exists] { completion(exists); });
}

std::vector<std::string> KXMVCountdown::timerDictionary() const {
    return entries_.with([](const Entries& entries) {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : entries) keys.push_back(key);
        return keys;
    });
}

std::string KXMVCountdown::createTimeStingWithTime(double seconds) {
    const auto whole = wholeSeconds(seconds);
    return twoDigits(whole / 3600) + ":" + createMMSS(static_cast<double>(whole % 3600));
}

std::string KXMVCountdown::createMMSS(double seconds) {
    const auto whole = wholeSeconds(seconds);
    return twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}

}  // namespace kx
