#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"
#include "os/ui/Application.h"
#include "os/ui/Screen.h"
#include "tests/KXJOYSDK/Logic/PropsClientTest.h"
#include "tests/support/Screens.h"

namespace kx::test {

/// The page models that a menu-data answer with these menus would leave.
inline KXPropsPageCell::MDict pageModels(const os::Json& menus) {
    KXMVPropsGiftsViewModel client;
    for (const auto& [menu, model] : menus.items()) client.setEventDataModelWithID(menu, model);
    return client.mDict();
}

/// A page host on the screen as a center places it, against the sandbox, with the events its pages
/// send kept as [code, object].
class PageHostTest : public PropsClientTest {
public:
    PageHostTest() { os::ui::Screen::main().setSize(kLandscapeScreen); }

    template <class Host>
    std::shared_ptr<Host> showHost() {
        auto host = os::ui::make<Host>();
        host->setUserInfo(role());
        host->setEventHandlerBlock([this](KXSubviewEventType type, const os::Json& object) {
            events.push_back({static_cast<int>(type), object});
        });
        const auto& table = host->view();
        table->setFrame(os::ui::Screen::main().bounds());
        os::ui::Application::shared().keyWindow()->addSubview(table);
        return host;
    }

    /// Binds the host and lets the page settle; the page when it is a `Page`.
    template <class Page, class Host>
    std::shared_ptr<Page> bind(Host& host, const std::string& menu, const os::Json& models, int64_t subIndex = 0) {
        host.bindViewWithEvent(menu, pageModels(models), subIndex);
        settle();
        return std::dynamic_pointer_cast<Page>(host.page());
    }

    std::vector<os::Json> events;
};

}  // namespace kx::test
