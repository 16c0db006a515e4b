#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugTurnTable.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

/// The portrait mall's online-time turntable, page 15.
class KXPorBugTurnTableCell final : public KXBugTurnTable<KXPorContentMallCell> {
public:
    using KXBugTurnTable::KXBugTurnTable;
};

}  // namespace kx
