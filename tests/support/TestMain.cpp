#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "os/ui/ThreadCheck.h"

namespace {

bool passesInOwnProcess(const std::string& test) {
    std::string program = "/proc/self/exe", filter = "--gtest_filter=" + test, brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, arguments[0], nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

// The SDK's shared instances last as long as the process, so every test needs one to itself.
// ctest sees to that; this does the same when a suite is run by hand.
class OneProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestIterationStart(const testing::UnitTest& all, int) override {
        if (all.test_to_run_count() <= 1) return;
        std::vector<std::string> failed;
        for (int s = 0; s < all.total_test_suite_count(); ++s) {
            const auto& suite = *all.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const auto& test = *suite.GetTestInfo(t);
                const auto name = std::string(suite.name()) + "." + test.name();
                if (test.should_run() && !passesInOwnProcess(name)) failed.push_back(name);
            }
        }
        for (const auto& name : failed) std::printf("FAILED %s\n", name.c_str());
        std::printf("%zu passed, %zu failed\n", all.test_to_run_count() - failed.size(), failed.size());
        std::exit(failed.empty() ? 0 : 1);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    os::ui::setThreadCheckHandler([](std::string_view report) { ADD_FAILURE() << report; });
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessPerTest);
    return RUN_ALL_TESTS();
}
