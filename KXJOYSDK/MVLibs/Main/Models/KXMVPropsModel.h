#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"

namespace kx {

/// A privilege level, a limited-purchase offer, a large-bill gift or a sub-menu of menu 9.
struct List {
    std::string good_id;
    int64_t lost_time = 0;  ///< seconds left of a limited purchase
    std::string money;      ///< price of a limited purchase
    std::string pay_money;  ///< price of a large-bill gift
    std::string good_name;
    std::string good_desc;
    int64_t is_buy = 0;
    int64_t refresh_time = 0;  ///< seconds left of a sponsor privilege
    int64_t is_get = 0;
    std::string content;
    std::string ID;
    std::string total_money;  ///< the recharge that a privilege level needs, or its price
    std::string title;
    int64_t is_open = 0;
    std::vector<Items> items;

    OS_MODEL_FIELDS(good_id, lost_time, money, pay_money, good_name, good_desc, is_buy, refresh_time, is_get,
                    content, ID, total_money, title, is_open, items)
};

struct Menu_Info {
    int64_t get_nums = 0;
    std::string total_money;  ///< the player's recharge so far
    std::vector<List> list;

    OS_MODEL_FIELDS(get_nums, total_money, list)
};

/// Menus 3, 4, 5, 7, 9, 18 and 23.
struct KXMVPropsModel : KXPageModel<Menu_Info> {};

}  // namespace kx
