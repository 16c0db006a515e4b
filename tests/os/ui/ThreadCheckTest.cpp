/*
 * Checks that changing views, windows or application state from a second thread is reported as a
 * test failure that names the method, while images may be made there. The objects are created on
 * the main thread and handed over through globals.
 */
#include <gtest/gtest-spi.h>

#include <thread>

#include "os/ui/Label.h"
#include "tests/os/ui/UiTest.h"

namespace os::ui {
namespace {

using ThreadCheckTest = UiTest;

// The failure macros take no locals.
std::shared_ptr<Label> gLabel;
std::shared_ptr<Window> gWindow;

void offTheMainThread(const std::function<void()>& touch) {
    // Joining before returning makes sure that the failure has been raised when the surrounding
    // macro looks for it.
    std::thread(touch).join();
}

TEST_F(ThreadCheckTest, AMutatorOffTheMainThreadFailsTheTestAndNamesItself) {
    gLabel = window->add<Label>(Rect{0, 0, 100, 20});
    gWindow = make<Window>();
    // The plain macro would miss failures from other threads. The report names the redraw request
    // that setText leads to, not setText itself.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(offTheMainThread([] { gLabel->setText("领取"); }),
                                           "View::setNeedsDisplay of a Label ran off the main thread");
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(offTheMainThread([] { gLabel->removeFromSuperview(); }),
                                           "View::removeFromSuperview of a Label ran off the main thread");
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(offTheMainThread([] { gWindow->makeKeyAndVisible(); }),
                                           "Window::makeKeyAndVisible of a Window ran off the main thread");
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        offTheMainThread([] { Application::shared().setState(Application::State::Background); }),
        "Application::setState ran off the main thread");
    // Globals would outlive the fixture, so the label and window are let go while it still stands.
    gLabel = nullptr;
    gWindow = nullptr;
}

TEST_F(ThreadCheckTest, TheMainThreadAndImagesPassUnchecked) {
    const auto label = window->add<Label>(Rect{0, 0, 100, 20});
    label->setText("领取");
    std::thread([] { Image::fromBitmap(Bitmap(2, 2)); }).join();
    EXPECT_EQ(label->text(), "领取");
}

}  // namespace
}  // namespace os::ui
