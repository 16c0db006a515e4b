#include "tests/KXMVNimbSDK/Props/PropsRoadTest.h"

#include <stdexcept>

namespace kx::test {

PropsRoadTest::PropsRoadTest() {
    configure({{"push_server_url", server.webSocketUrl()}});
    auto& slots = tool.openers();
    // Each pop-up takes its entries out of the queue itself when it goes or closes.
    const auto removing = [](Block block, std::function<void()> removal) {
        return [block = std::move(block), removal = std::move(removal)] {
            if (removal) removal();
            if (block) block();
        };
    };
    slots.showLuckyGift = [this](Block close) { return show("lucky gift", {}, std::move(close)); };
    slots.showActiveImage = [this](Block close) { return show("activity image", {}, std::move(close)); };
    slots.showLimitTimePop = [this, removing](Block go, Block close) {
        const auto removal = [] { KXPopQueue::removeAll("2"); };
        return show("time-limited offer", removing(go, removal), removing(close, removal));
    };
    slots.showLimitBuyPop = [this, removing](const auto& items, Block go, Block close) {
        const auto removal = [] { KXPopQueue::removeAll("7"); };
        return show("level offer of " + std::to_string(items.size()), removing(go, removal),
                    removing(close, removal));
    };
    slots.showQuestionPop = [this, removing](const auto& gift, Block go, Block close) {
        const auto removal = [] { KXPopQueue::removeFirstWithPrefix("21-"); };
        return show("questionnaire " + (gift ? gift->theme_id : std::string("3")), removing(go, removal),
                    removing(close, removal));
    };
    slots.showKefuCenterPop = [this, removing](const os::Json& items, Block go, Block close) {
        const auto removal = [] { KXPopQueue::removeAll("22"); };
        return show("service gift of " + std::to_string(items.size()), removing(go, removal),
                    removing(close, removal));
    };
    slots.showAppointmentPop = [this](const KXMVSuperMessageModel& message, const KXJSuperRoleModel&,
                                      Block close) {
        return show("appointment " + message.messageId, {}, std::move(close));
    };
    slots.openMenuid = [this](int64_t menu, std::function<void(bool)> opened) {
        openedMenus.push_back(menu);
        if (pagesOpen) shown_.push_back("page " + std::to_string(menu));
        opened(pagesOpen);
    };
    slots.removePropsView = [this] { ++closedCenters; };
    slots.removeKxSubviews = [this] { onScreen.clear(); };
}

bool PropsRoadTest::show(std::string what, Block go, Block close) {
    shown_.push_back(what);
    onScreen.push_back({std::move(what), std::move(go), std::move(close)});
    return true;
}

std::vector<std::string> PropsRoadTest::shownSoFar() {
    os::runloop::drain();
    return std::exchange(shown_, {});
}

PropsRoadTest::Shown PropsRoadTest::top() const {
    if (onScreen.empty()) throw std::runtime_error("no pop-up is shown");
    return onScreen.back();
}

void PropsRoadTest::close() {
    const auto shown = top();
    onScreen.pop_back();
    shown.close();
    settle();
}

void PropsRoadTest::go() {
    const auto shown = top();
    onScreen.pop_back();
    shown.go();
    settle();
}

}  // namespace kx::test
