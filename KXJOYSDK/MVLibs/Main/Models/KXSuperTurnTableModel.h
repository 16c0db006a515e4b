#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"

namespace kx {

using STItems = Items;
using Select_Extra_Items = Items;

struct STMenu_Info {
    std::string title;
    std::string rule_content;
    int64_t super_welfare_nums = 0;      ///< draws left
    int64_t extra_items_nums = 0;        ///< draws that the extra reward needs
    int64_t super_welfare_nums_use = 0;  ///< draws made towards it
    std::optional<Select_Extra_Items> select_extra_items;
    std::vector<STItems> items;

    OS_MODEL_FIELDS(title, rule_content, super_welfare_nums, extra_items_nums, super_welfare_nums_use,
                    select_extra_items, items)
};

/// Super turntable, menu 13.
struct KXSuperTurnTableModel : KXPageModel<STMenu_Info> {};

}  // namespace kx
