#pragma once

#include "os/foundation/Model.h"

namespace kx {

/// A sign-in step of the coin shop.
struct KXMVShopCoinModel {
    std::string gift_id;
    int64_t gift_status = 0;  ///< 0 locked, 1 claimable, 2 done
    std::string gift_title;
    std::string gift_desc;

    OS_MODEL_FIELDS(gift_id, gift_status, gift_title, gift_desc)
};

}  // namespace kx
