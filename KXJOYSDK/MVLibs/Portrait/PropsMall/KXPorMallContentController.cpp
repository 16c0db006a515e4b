#include "KXJOYSDK/MVLibs/Portrait/PropsMall/KXPorMallContentController.h"

// Each page's header goes below its number, and its row below the same number in the table, so that
// pages added apart never touch.
// 11
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorResourceCabinetCell.h"
// 12
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorWelfareTurnTableCell.h"

// 13
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorSuperTurnTableCell.h"

// 14
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorVIPPropsCell.h"
// 15
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/TurnTable/KXPorBugTurnTableCell.h"

namespace kx {
namespace {

// One row per page, `{11, KXMallPageHost::page<KXPorResourceCabinetCell>()},`; a number without one shows
// the empty base page.
const KXMallPageHost::PageTable kPages{KXMallPageHost::page<KXPorContentMallCell>(),
                                       {
                                           // 11
                                           {11, KXMallPageHost::page<KXPorResourceCabinetCell>()},
                                           // 12
                                           {12, KXMallPageHost::page<KXPorWelfareTurnTableCell>()},

                                           // 13
                                           {13, KXMallPageHost::page<KXPorSuperTurnTableCell>()},

                                           // 14
                                           {14, KXMallPageHost::page<KXPorSponsorVIPPropsCell>()},
                                           // 15
                                           {15, KXMallPageHost::page<KXPorBugTurnTableCell>()},

                                       }};

}  // namespace

KXPorMallContentController::KXPorMallContentController()
    : KXMallPageHost(kPages, kit::Canvas::portrait, 440) {}

}  // namespace kx
