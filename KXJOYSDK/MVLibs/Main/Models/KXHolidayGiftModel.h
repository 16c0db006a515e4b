/*
 * Maps the holiday page's answer onto nested structs, from the shared page header through one
 * activity to its reward cards and their items.
 */
#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"

namespace kx {

using HGItems = Items;

/// A reward card.
struct HGProp_List {
    std::string ID;
    std::string contents;
    std::string title;
    std::string total_money;  ///< the recharge that the card needs
    int64_t is_open = 0;
    int64_t is_get = 0;
    std::vector<HGItems> items;

    OS_MODEL_FIELDS(ID, contents, title, total_money, is_open, is_get, items)
};

/// The activity.
struct HGList {
    std::vector<HGProp_List> prop_list;
    std::string ID;
    std::string contents;
    std::string title;
    std::string start_time;
    std::string end_time;

    OS_MODEL_FIELDS(prop_list, ID, contents, title, start_time, end_time)
};

// Here `list` is a single activity object, not an array as in Menu_Info; the cards sit one level
// deeper, in `list.prop_list`.
struct HGMenu_Info {
    HGList list;

    OS_MODEL_FIELDS(list)
};

/// Holiday welfare, menu 10.
struct KXHolidayGiftModel : KXPageModel<HGMenu_Info> {};

}  // namespace kx
