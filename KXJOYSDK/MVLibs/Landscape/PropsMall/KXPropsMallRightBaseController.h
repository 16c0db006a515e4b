#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"

namespace kx {

/// The landscape mall's page host, at the right of the menu. Its pages derive from
/// KXPropsRightBaseCell and are listed by menu number in its .cpp, one row each.
class KXPropsMallRightBaseController : public KXPropsPageHost {
public:
    KXPropsMallRightBaseController();
};

}  // namespace kx
