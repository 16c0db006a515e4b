#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallPageHost.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

/// The portrait mall's page host, below the menu strip. Its pages derive from KXPorContentMallCell
/// and are listed by menu number in its .cpp, one row each.
class KXPorMallContentController : public KXMallPageHost {
public:
    KXPorMallContentController();
};

}  // namespace kx
