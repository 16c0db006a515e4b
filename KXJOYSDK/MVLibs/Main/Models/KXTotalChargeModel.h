#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"

namespace kx {

using TCItems = Fixed_Gift;

/// A reward row of a tab.
struct TCSBList {
    std::string full_id;
    std::string content;
    std::string total_money;  ///< the recharge that the row needs
    std::string title;
    std::string sendertitle;  ///< leads the caption
    int64_t is_get = 0;
    int64_t is_open = 0;
    std::vector<TCItems> items;

    OS_MODEL_FIELDS(full_id, content, total_money, title, sendertitle, is_get, is_open, items)
};

/// A tab.
struct TCList {
    std::string content;
    std::string ID;
    std::string total_money;  ///< the player's recharge within the tab
    std::string title;
    int64_t refresh_time = 0;  ///< seconds until the activity ends
    int64_t day_nums = 0;
    std::vector<TCSBList> list;

    OS_MODEL_FIELDS(content, ID, total_money, title, refresh_time, day_nums, list)
};

struct TCMenu_Info {
    std::string total_money;
    std::vector<TCList> list;

    OS_MODEL_FIELDS(total_money, list)
};

/// Cumulative recharge, menu 6.
struct KXTotalChargeModel : KXPageModel<TCMenu_Info> {};

}  // namespace kx
