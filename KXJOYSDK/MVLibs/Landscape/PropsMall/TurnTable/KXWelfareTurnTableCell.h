#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsRightBaseCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXWelfareTurnTable.h"

namespace kx {

/// The landscape mall's welfare turntable, page 12.
class KXWelfareTurnTableCell final : public KXWelfareTurnTable<KXPropsRightBaseCell> {
public:
    using KXWelfareTurnTable::KXWelfareTurnTable;
};

}  // namespace kx
