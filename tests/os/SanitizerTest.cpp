// The thread sanitizer's suppressions hide what the font and web libraries do among their own threads,
// not the races of our code that runs inside their calls.
#if defined(__SANITIZE_THREAD__)

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

int counter = 0;

// Two threads of ours count up, unsynchronised, in a callback that GLib calls.
void countInsideGlibOnTwoThreads() {
    const auto count = [] {
        GPtrArray* items = g_ptr_array_new();
        g_ptr_array_add(items, &counter);
        g_ptr_array_foreach(
            items, [](gpointer item, gpointer) { ++*static_cast<int*>(item); }, nullptr);
        g_ptr_array_unref(items);
    };
    std::thread other(count);
    count();
    other.join();
}

TEST(SanitizerDeathTest, ReportsARaceOfOurCodeInsideGlib) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            countInsideGlibOnTwoThreads();
            std::exit(0);
        },
        testing::ExitedWithCode(66), "ThreadSanitizer: data race");
}

}  // namespace

#endif
