#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXWelfareTurnTable.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorContentMallCell.h"

namespace kx {

/// The portrait mall's welfare turntable, page 12.
class KXPorWelfareTurnTableCell final : public KXWelfareTurnTable<KXPorContentMallCell> {
public:
    using KXWelfareTurnTable::KXWelfareTurnTable;
};

}  // namespace kx
