#pragma once

#include "os/foundation/Model.h"

namespace kx {

struct KXRedlistItem {
    std::string menu_id;
    int64_t red_status = 0;

    OS_MODEL_FIELDS(menu_id, red_status)
};

struct KXRedlist {
    std::vector<KXRedlistItem> list;

    OS_MODEL_FIELDS(list)
};

/// The whole red-dot answer.
struct KXRedlistData {
    KXRedlist data;

    OS_MODEL_FIELDS(data)
};

/// Whether a menu shows its red dot, by the last entry that names it. Nothing when none does.
inline std::optional<bool> redDotOf(const std::vector<KXRedlistItem>& list, std::string_view menuID) {
    std::optional<bool> shown;
    for (const auto& entry : list) {
        if (entry.menu_id == menuID) shown = entry.red_status != 0;
    }
    return shown;
}

}  // namespace kx
