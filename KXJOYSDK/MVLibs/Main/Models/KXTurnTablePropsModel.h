/*
 * Describes the welfare turntable's page as plain data: the draws left, the prizes and one
 * optional rare prize, which a reader must test for before using it.
 */
#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXPageModel.h"

namespace kx {

using WTItems = Items;
using WTRareItems = Items;

struct WTMenu_Info {
    std::string title;
    std::string rule_content;
    int64_t welfare_nums = 0;  ///< draws left
    std::vector<WTItems> items;
    std::optional<WTRareItems> rare_items;

    OS_MODEL_FIELDS(title, rule_content, welfare_nums, items, rare_items)
};

/// Welfare turntable, menu 12.
struct KXTurnTablePropsModel : KXPageModel<WTMenu_Info> {};

}  // namespace kx
