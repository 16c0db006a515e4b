#include "KXMVNimbSDK/MVLibs/Main/Manager/KXMVSaccountStore.h"

#include <thread>

#include "tests/os/ui/UiTest.h"

namespace kx {
namespace {

using namespace os::ui;

class KXMVSaccountStoreTest : public UiTest {
protected:
    KXMVSaccountStore& store = KXMVSaccountStore::sharedInstance();
};

TEST_F(KXMVSaccountStoreTest, FindsTheTopmostFullScreenWindowElseTheKeyWindow) {
    const auto full = make<Window>(), small = make<Window>(os::Rect{0, 0, 60, 60});
    full->setHidden(false);
    small->makeKeyAndVisible();
    EXPECT_EQ(store.findCurrentWindow(), full);

    full->setHidden(true);
    window->setWidth(100);
    EXPECT_EQ(store.findCurrentWindow(), small);
}

TEST_F(KXMVSaccountStoreTest, AMessageFromAnotherThreadWaitsForTheMainThread) {
    store.getCurrentWindowWithCompletion({});
    store.makeToastFromWindow("at once");
    std::thread([&] { store.makeToastFromWindow("later"); }).join();
    EXPECT_THAT(driver::texts(), ElementsAre("at once"));
    settle();
    EXPECT_THAT(driver::texts(), testing::Contains("later"));
}

}  // namespace
}  // namespace kx
