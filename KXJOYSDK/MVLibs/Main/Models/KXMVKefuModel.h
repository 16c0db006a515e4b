/*
 * Maps three text fields beside the shared page header and a `menu_info` of the type
 * KXMVPropsModel uses.
 */
#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/KXMVPropsModel.h"

namespace kx {

/// Customer service, menu 22.
struct KXMVKefuModel : KXPageModel<Menu_Info> {
    std::string open_time;
    std::string open_time_type;
    std::string super_user_id;

    OS_MODEL_EXTENDS(KXPageModel<Menu_Info>, open_time, open_time_type, super_user_id)
};

}  // namespace kx
