// Run only by the test "Build.ASuiteRunsEachTestAloneAndNamesThoseThatFailOrDie", which expects two of
// these to go wrong.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

int runs = 0;

TEST(DISABLED_SuiteRun, Passes) {
    EXPECT_EQ(++runs, 1);
}

TEST(DISABLED_SuiteRun, Fails) {
    ADD_FAILURE() << "as it is meant to";
}

TEST(DISABLED_SuiteRun, Dies) {
    std::abort();
}

TEST(DISABLED_SuiteRun, SeesNothingThatTheOthersChanged) {
    EXPECT_EQ(++runs, 1);
}

}  // namespace
