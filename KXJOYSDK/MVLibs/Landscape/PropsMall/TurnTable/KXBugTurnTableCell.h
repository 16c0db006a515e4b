#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugTurnTable.h"

namespace kx {

/// The landscape mall's online-time turntable, page 15.
class KXBugTurnTableCell final : public KXBugTurnTable<KXPropsRightBaseCell> {
public:
    using KXBugTurnTable::KXBugTurnTable;
};

}  // namespace kx
