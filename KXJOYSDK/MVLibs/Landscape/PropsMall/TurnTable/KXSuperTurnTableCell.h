#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXSuperTurnTable.h"

namespace kx {

/// The landscape mall's super turntable, page 13.
class KXSuperTurnTableCell final : public KXSuperTurnTable<KXPropsRightBaseCell> {
public:
    using KXSuperTurnTable::KXSuperTurnTable;
};

}  // namespace kx
