#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Log.h"
#include "os/ui/Screen.h"

namespace kx::bench {

/// A props center's menus and a page model of each, on a 667 x 375 screen with the bundle's pictures.
/// No server answers: the pages are bound from here.
struct CenterFixture {
    CenterFixture(std::vector<std::pair<const char*, const char*>> entries, const os::Json& extra = {}) {
        os::setLogSink([](std::string_view) {});
        os::foundation::Bundle::main().setPath(KX_RESOURCE_DIR);
        os::ui::Screen::main().setSize({667, 375});
        for (const auto& [id, name] : entries) {
            menus.push_back({.menu_id = id, .menu_name = name});
            auto model = os::Json{{"menu_id", id}, {"rule_1", "每日可领"}, {"day_gift_get", 0}};
            model.merge_patch(extra);
            client.setEventDataModelWithID(id, model);
        }
        models = client.mDict();
    }

    std::vector<KXMVMenuItem> menus;
    KXMVPropsGiftsViewModel client;
    KXMVPropsGiftsViewModel::MDict models;
};

}  // namespace kx::bench
