#pragma once

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

/// The portrait mall's page host, below the menu strip. Its pages derive from KXPorContentMallCell
/// and are listed by menu number in its .cpp, one row each.
class KXPorMallContentController : public KXPropsPageHost {
public:
    KXPorMallContentController();
};

}  // namespace kx
