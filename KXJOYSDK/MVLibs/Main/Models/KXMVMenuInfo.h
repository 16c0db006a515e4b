#pragma once

#include "os/foundation/Geometry.h"
#include "os/foundation/Model.h"

namespace kx {

/// One entry of a center's menu, as the bundle's menu list describes it.
struct KXMVMenuItem {
    std::string ID;  ///< for an extra sub-menu entry: the server menu that enables it
    std::string title;
    std::string menu_id;  ///< the page's menu number
    std::string menu_name;
    os::Rect touchRect;     ///< where the container's menu drew the entry; never mapped
    bool isExpand = false;  ///< whether its drop-down is open; never mapped

    OS_MODEL_FIELDS(ID, title, menu_id, menu_name)
};

/// The bundle's MenuInfo.plist: every menu that each center can list, in display order.
struct KXMVMenuInfo {
    std::vector<KXMVMenuItem> extraSubmenuInfo;  ///< the sub-pages of the gift center's menu 9
    std::vector<KXMVMenuItem> menuGiftInfo;
    std::vector<KXMVMenuItem> menuHallInfo;
    std::vector<KXMVMenuItem> discountInfo;

    OS_MODEL_FIELDS(extraSubmenuInfo, menuGiftInfo, menuHallInfo, discountInfo)
};

}  // namespace kx
