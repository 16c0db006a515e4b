#include <dirent.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "os/ui/ThreadCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The SDK's shared instances last as long as the process, so every test needs one to itself. Loading
// the test program (its libraries' symbols, its static tables) costs more than most tests do, so a
// suite loads it once and forks a child for each test from main(), before anything has started.
constexpr unsigned kSecondsATest = 120;

bool matchesPattern(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*')
        return matchesPattern(pattern.substr(1), name) || (!name.empty() && matchesPattern(pattern, name.substr(1)));
    return !name.empty() && (pattern.front() == '?' || pattern.front() == name.front()) &&
           matchesPattern(pattern.substr(1), name.substr(1));
}

bool matchesAny(std::string_view patterns, std::string_view name) {
    while (true) {
        const auto colon = patterns.find(':');
        if (matchesPattern(patterns.substr(0, colon), name)) return true;
        if (colon == std::string_view::npos) return false;
        patterns.remove_prefix(colon + 1);
    }
}

// gtest's own filter: positive patterns, then after a '-' the negative ones.
bool selected(const std::string& filter, const std::string& name) {
    const std::string_view all = filter;
    const auto dash = all.find('-');
    auto positive = all.substr(0, dash);
    if (positive.empty()) positive = "*";
    return matchesAny(positive, name) && (dash == std::string_view::npos || !matchesAny(all.substr(dash + 1), name));
}

std::vector<std::string> testsToRun() {
    const auto filter = GTEST_FLAG_GET(filter);
    const bool disabledToo = GTEST_FLAG_GET(also_run_disabled_tests);
    std::vector<std::string> names;
    const auto& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const auto& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            auto name = std::string(suite.name()) + "." + test.name();
            const bool disabled = std::string_view(suite.name()).starts_with("DISABLED_") ||
                                  std::string_view(test.name()).starts_with("DISABLED_");
            if ((disabledToo || !disabled) && selected(filter, name)) names.push_back(std::move(name));
        }
    }
    return names;
}

// A thread started before main() would not be in the children, and whatever it holds locked stays so.
bool singleThreaded() {
    int threads = 0;
    if (auto* tasks = opendir("/proc/self/task")) {
        while (auto* entry = readdir(tasks)) threads += entry->d_name[0] != '.';
        closedir(tasks);
    }
    return threads == 1;
}

// A child reports only what went wrong: a suite's log is then the failures of its tests.
class FailuresOnly : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            std::printf("%s:%d: Failure\n%s\n", result.file_name() ? result.file_name() : "unknown file",
                        result.line_number(), result.message());
    }
    void OnTestEnd(const testing::TestInfo& test) override {
        if (test.result()->Failed()) std::printf("[  FAILED  ] %s.%s\n", test.test_suite_name(), test.name());
    }
};

// Waits for a child, and says what went wrong with it, or nothing if it passed.
std::string outcome(pid_t child) {
    if (child < 0) return std::string("could not start: ") + std::strerror(errno);
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return "was lost";
    if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "failed";
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "took over " + std::to_string(kSecondsATest) + " s"
                                           : std::string("died of ") + strsignal(WTERMSIG(status));
    return "ended oddly";
}

}  // namespace

int main(int argc, char** argv) {
    // The web engine's allocator starts a thread as its library loads, which a child would lack, with
    // whatever locks it held. With the C library's allocator instead, the process starts with one thread.
    if (!std::getenv("Malloc") && !singleThreaded()) {
        setenv("Malloc", "1", 1);
        execv("/proc/self/exe", argv);
    }
    testing::InitGoogleMock(&argc, argv);
    os::ui::setThreadCheckHandler([](std::string_view report) { ADD_FAILURE() << report; });
    const auto names = GTEST_FLAG_GET(list_tests) ? std::vector<std::string>{} : testsToRun();
    if (names.size() > 1) {
        const bool canFork = singleThreaded();
#if defined(__SANITIZE_ADDRESS__)
        // The leak check names where each of the font library's allocations was made, to match them with
        // their suppression, and reads the debugging records of every library the first time it does.
        // Read here, they serve all the children.
        if (canFork) {
            char where[256];
            __sanitizer_symbolize_pc(reinterpret_cast<void*>(&singleThreaded), "%F", where, sizeof where);
        }
#endif
        std::vector<std::string> failed;
        for (const auto& name : names) {
            std::fflush(nullptr);
            pid_t child = -1;
            if (canFork) {
                child = fork();
                if (child == 0) {
                    alarm(kSecondsATest);
                    GTEST_FLAG_SET(filter, name);
                    auto& listeners = testing::UnitTest::GetInstance()->listeners();
                    delete listeners.Release(listeners.default_result_printer());
                    listeners.Append(new FailuresOnly);
                    return RUN_ALL_TESTS();
                }
            } else {
                std::string program = "/proc/self/exe", filter = "--gtest_filter=" + name, brief = "--gtest_brief=1";
                char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
                if (const int error = posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
                    errno = error;
                    child = -1;
                }
            }
            if (const auto why = outcome(child); !why.empty()) failed.push_back(name + " " + why);
        }
        for (const auto& line : failed) std::printf("FAILED %s\n", line.c_str());
        std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
        return failed.empty() ? 0 : 1;
    }
    return RUN_ALL_TESTS();
}
