#pragma once

#include "os/foundation/Model.h"

namespace kx {

/// A menu that the server enables for the role.
struct KXMVMenu_list {
    std::string menu_id;
    int64_t first_times = 0;  ///< menus 1 and 2: seconds until their pop-up
    int64_t extend_time = 0;

    OS_MODEL_FIELDS(menu_id, first_times, extend_time)
};

/// The data of the boot-index answer.
struct KXMVBootIndex {
    std::vector<KXMVMenu_list> menu_list;  ///< in the server's order
    std::vector<std::string> level_list;   ///< level ranges of the level offer, such as "1,20"

    OS_MODEL_FIELDS(menu_list, level_list)
};

/// A row of the online-report answer.
struct KXMVPopItem {
    std::string menu_id;
    int64_t is_status = 0;  ///< 1: show the menu as a pop-up
    std::string theme_id;   ///< menu 21: the questionnaire's theme

    OS_MODEL_FIELDS(menu_id, is_status, theme_id)
};

}  // namespace kx
