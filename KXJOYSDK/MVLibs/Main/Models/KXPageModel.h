#pragma once

#include "os/foundation/Model.h"

namespace kx {

/// What every page model of a menu-data answer starts with.
struct KXPageHeader {
    std::string rule_1;  ///< the tip line
    std::string rule_2;  ///< the rules text
    std::string rule_3;
    std::string ID;
    std::string game_id;
    std::string title;
    std::string role_id;
    int64_t day_gift_get = 0;  ///< not 0 once the daily gift is claimed
    std::string menu_id;
    std::string server_id;

    OS_MODEL_FIELDS(rule_1, rule_2, rule_3, ID, game_id, title, role_id, day_gift_get, menu_id, server_id)
};

/// The header and the page's own content, which is empty when the answer has none.
template <class Content>
struct KXPageModel : KXPageHeader {
    Content menu_info;

    OS_MODEL_EXTENDS(KXPageHeader, menu_info)
};

}  // namespace kx
