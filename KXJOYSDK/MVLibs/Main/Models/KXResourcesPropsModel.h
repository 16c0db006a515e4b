#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"

namespace kx {

using RPFree_Items = Items;
using RPItems = Items;

/// A cabinet or a sponsor card.
struct RPList {
    int64_t is_open = 0;
    int64_t free_times = 0;  ///< seconds until it opens for free
    std::string ID;
    std::string title;
    std::string rule_content;
    std::string money;
    std::string prop_img;
    std::string game_coin;
    int64_t welfare_nums = 0;
    int64_t super_welfare_nums = 0;
    int64_t prop_get = 0;  ///< not 0 once today's reward is claimed
    int64_t is_buy = 0;
    std::vector<RPFree_Items> free_items;
    std::vector<RPItems> items;

    OS_MODEL_FIELDS(is_open, free_times, ID, title, rule_content, money, prop_img, game_coin, welfare_nums,
                    super_welfare_nums, prop_get, is_buy, free_items, items)
};

struct RPMenu_Info {
    std::vector<RPList> list;

    OS_MODEL_FIELDS(list)
};

/// Resource cabinet and sponsor items, menus 11 and 14.
struct KXResourcesPropsModel : KXPageModel<RPMenu_Info> {};

}  // namespace kx
