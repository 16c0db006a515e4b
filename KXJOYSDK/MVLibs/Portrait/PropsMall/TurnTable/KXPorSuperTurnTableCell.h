#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXSuperTurnTable.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

/// The portrait mall's super turntable, page 13.
class KXPorSuperTurnTableCell final : public KXSuperTurnTable<KXPorContentMallCell> {
public:
    using KXSuperTurnTable::KXSuperTurnTable;
};

}  // namespace kx
