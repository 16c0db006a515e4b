#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"

namespace kx {

using BTItems = Items;
using BTRareItems = Items;

/// A tier that grants draws.
struct BTRules {
    std::string ID;
    std::optional<std::string> online_times;  ///< minutes needed; a tier without them is granted at once
    int64_t get_nums = 0;
    int64_t is_open = 0;
    int64_t is_get = 0;

    OS_MODEL_FIELDS(ID, online_times, get_nums, is_open, is_get)
};

struct BTList {
    std::string ID;
    std::string title;
    std::string content;
    int64_t bugs_nums = 0;  ///< draws left
    std::vector<BTRules> rules;
    std::vector<BTItems> items;
    std::optional<BTRareItems> rare_items;

    OS_MODEL_FIELDS(ID, title, content, bugs_nums, rules, items, rare_items)
};

struct BTMenu_Info {
    BTList list;

    OS_MODEL_FIELDS(list)
};

/// Online-time turntable, menu 15.
struct KXBugTurnTableModel : KXPageModel<BTMenu_Info> {};

}  // namespace kx
