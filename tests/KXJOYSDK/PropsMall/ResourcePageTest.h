#pragma once

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "os/dispatch/Queue.h"
#include "tests/KXJOYSDK/PropsMall/ResourceTest.h"

namespace kx::test {

/// A mall page of menu 11 or 14 on its own, bound to the sandbox's menu data the way the window binds it,
/// with the window's reload on event 1 when `reloads` is set.
template <class Twin>
class ResourcePageTest : public ResourceTest {
protected:
    using Cell = typename Twin::Cell;

    ResourcePageTest() {
        os::ui::Screen::main().setSize(Twin::screen);
        page = window->template add<Cell>(Twin::frame());
        page->setUserInfo(role());
        page->setEventHandlerBlock(
            [this, record = eventRecorder()](KXSubviewEventType type, const os::Json& object) {
                record(type, object);
                if (reloads && type == KXSubviewEventType::reload)
                    os::dispatch::mainQueue().async([this] { load(); });
            });
    }

    /// The menu's rows from now on.
    void setRows(const os::Json& rows) {
        server.patchFixture("props_menus", {{Twin::menu, {{"menu_info", {{"list", rows}}}}}});
    }

    /// A configured row: flags, price and free activation, one reward of each kind.
    os::Json rowJson(const std::string& id, int64_t isOpen, int64_t isBuy, int64_t propGet,
                     int64_t freeTimes = 0) const {
        const auto reward = [&](const char* name, int amount) {
            return os::Json{{"name", name},
                            {"amount", amount},
                            {"icon", server.url(std::string("/images/skin/") + name + ".png")}};
        };
        return {{"id", id},
                {"title", "资源" + id},
                {"rule_content", "规则" + id},
                {"money", "30"},
                {"prop_img", server.url("/images/skin/card" + id + ".png")},
                {"is_open", isOpen},
                {"is_buy", isBuy},
                {"prop_get", propGet},
                {"free_times", freeTimes},
                {"free_items", {reward("金币", 500)}},
                {"items", {reward("宝石", 20)}}};
    }

    /// Loads the menu and binds the page, as the window does after each menu answer.
    void load() {
        client->loadMenuDataWithDic({{"game_id", "1001"},
                                     {"server_id", "1"},
                                     {"role_id", "500001"},
                                     {"menu_id", Twin::menu},
                                     {"super_user_id", "100001"}},
                                    [this](const KXMVPropsGiftsViewModel::MDict& data) {
                                        page->setUserInfo(role());
                                        page->binDataWithEvent(Twin::menu, data);
                                    },
                                    {});
        settle();
    }

    std::shared_ptr<Cell> page;
    std::shared_ptr<KXMVPropsGiftsViewModel> client = std::make_shared<KXMVPropsGiftsViewModel>();
    bool reloads = true;
};

}  // namespace kx::test
