/*
 * Sets up the props center so that a test can read off what it shows and tap through it. The
 * constructor wraps the openers of the shared KXMVTool: pop-ups still open for real and are noted
 * by name, while pages and the closing of centers are replaced by records. Tests read the notes
 * through shownSoFar() and act on the front pop-up through close() and go(), which find it with
 * top().
 */
#include "tests/KXMVNimbSDK/Props/PropsRoadTest.h"

#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVAppointmentGamePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVKefuCenterPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitBuyPopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLimitTimePopView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVLuckyGiftView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQuestionPopView.h"
#include "os/ui/Driver.h"

namespace kx::test {

namespace driver = os::ui::driver;

// Each wrapper copies the opener it replaces into "real" before the slot is overwritten, so it
// calls the former opener and not itself. The wrappers hold this fixture's pointer inside a shared
// tool and are therefore good only as long as the fixture lives.
PropsRoadTest::PropsRoadTest() {
    configure({{"push_server_url", server.webSocketUrl()}});
    auto& slots = tool.openers();
    // The real pop-ups, noted when they show.
    slots.showLuckyGift = [this, real = slots.showLuckyGift](Block close) {
        return note(real(std::move(close)), "lucky gift");
    };
    slots.showActiveImage = [this, real = slots.showActiveImage](Block close) {
        return note(real(std::move(close)), "activity image");
    };
    slots.showLimitTimePop = [this, real = slots.showLimitTimePop](Block go, Block close) {
        return note(real(std::move(go), std::move(close)), "time-limited offer");
    };
    slots.showLimitBuyPop = [this, real = slots.showLimitBuyPop](const auto& items, Block go, Block close) {
        return note(real(items, std::move(go), std::move(close)), "level offer of " + std::to_string(items.size()));
    };
    slots.showQuestionPop = [this, real = slots.showQuestionPop](const auto& gift, Block go, Block close) {
        // The third questionnaire is opened without a gift, so a missing gift stands for theme 3.
        return note(real(gift, std::move(go), std::move(close)),
                    "questionnaire " + (gift ? gift->theme_id : std::string("3")));
    };
    slots.showKefuCenterPop = [this, real = slots.showKefuCenterPop](const os::Json& items, Block go, Block close) {
        // Counts what the pop-up itself makes of the JSON through itemsOf(), not the raw elements.
        return note(real(items, std::move(go), std::move(close)),
                    "service gift of " + std::to_string(KXMVKefuCenterPopView::itemsOf(items).size()));
    };
    slots.showAppointmentPop = [this, real = slots.showAppointmentPop](const KXMVSuperMessageModel& message,
                                                                       const KXJSuperRoleModel& role, Block close) {
        return note(real(message, role, std::move(close)), "appointment " + message.messageId);
    };
    // The menu is recorded even when pagesOpen is false; only the "page" note depends on it. The
    // callback runs before this returns, so the caller learns the outcome at once.
    slots.openMenuid = [this](int64_t menu, std::function<void(bool)> opened) {
        openedMenus.push_back(menu);
        if (pagesOpen) shown_.push_back("page " + std::to_string(menu));
        opened(pagesOpen);
    };
    slots.removePropsView = [this] { ++closedCenters; };
}

// Hands the opener's result through unchanged, as the tool has to see it. A pop-up that refused to
// show leaves no note.
bool PropsRoadTest::note(bool shown, std::string what) {
    if (shown) shown_.push_back(std::move(what));
    return shown;
}

std::vector<std::string> PropsRoadTest::shownSoFar() {
    // Work still waiting in the run loop may show a pop-up, so it runs before the notes are taken.
    os::runloop::drain();
    return std::exchange(shown_, {});
}

std::vector<std::shared_ptr<KXMVDialogView>> PropsRoadTest::onScreen() const {
    std::vector<std::shared_ptr<KXMVDialogView>> shown;
    for (const auto& view : driver::findAll<KXMVDialogView>()) {
        // The lucky gift needs its own check beside the queued pop-ups. Other dialogs are left
        // out, so that they cannot pass for the front pop-up.
        if (std::dynamic_pointer_cast<KXMVQueuedPopView>(view) || std::dynamic_pointer_cast<KXMVLuckyGiftView>(view))
            shown.push_back(view);
    }
    return shown;
}

std::shared_ptr<KXMVDialogView> PropsRoadTest::top() const {
    const auto shown = onScreen();
    if (shown.empty()) throw std::runtime_error("no pop-up is shown");
    return shown.back();
}

void PropsRoadTest::close() {
    const auto front = top();
    // The lucky gift's button also claims it, so closing it this way sends a request to the
    // server.
    if (const auto lucky = std::dynamic_pointer_cast<KXMVLuckyGiftView>(front))
        EXPECT_TRUE(driver::tap(lucky->getBtn()));
    else
        EXPECT_TRUE(driver::tap(front->closeBtn()));
    settle();
}

void PropsRoadTest::go() {
    const auto front = top();
    std::shared_ptr<os::ui::Button> button;
    // The pop-ups with a go action are told apart by type. The lucky gift, the activity image and
    // the appointment are opened with a close block alone and end in the exception below.
    if (const auto banner = std::dynamic_pointer_cast<KXMVLimitTimePopView>(front)) button = banner->toLimitTimeBtn();
    if (const auto offer = std::dynamic_pointer_cast<KXMVLimitBuyPopView>(front)) button = offer->toLimitBuyView();
    if (const auto survey = std::dynamic_pointer_cast<KXMVQuestionPopView>(front)) button = survey->toQuestionView();
    if (const auto gift = std::dynamic_pointer_cast<KXMVKefuCenterPopView>(front)) button = gift->toKefuCenterView();
    if (!button) throw std::runtime_error("the front pop-up has no go button");
    EXPECT_TRUE(driver::tap(button));
    settle();
}

}  // namespace kx::test
