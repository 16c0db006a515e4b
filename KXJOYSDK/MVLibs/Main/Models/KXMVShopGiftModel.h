#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"

namespace kx {

using KXMVGiftItems = Items;

/// A gift to exchange coins for, or a comeback gift to claim.
struct KXMVShopGiftModel {
    std::string ID;
    int64_t status = 0;  ///< 1 once exchanged or claimed
    std::string title;
    std::string contents;
    std::string coins;  ///< the price
    std::vector<KXMVGiftItems> items;
    std::string isOpen;
    std::string menuId;  ///< the "funcType" of a comeback claim
    std::string showTime;
    std::string totalMoney;
    std::optional<std::vector<KXMVGiftItems>> itemArray;  ///< there, even if empty, on a comeback gift

    OS_MODEL_FIELDS(ID, status, title, contents, coins, items, isOpen, menuId, showTime, totalMoney,
                    itemArray)

    const std::vector<KXMVGiftItems>& shownItems() const { return itemArray ? *itemArray : items; }
};

}  // namespace kx
