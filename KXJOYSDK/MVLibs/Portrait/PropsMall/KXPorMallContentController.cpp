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

// One row per page, `{11, KXPropsPageHost::page<KXPorResourceCabinetCell>()},`; a number without one shows
// the empty base page.
const KXPropsPageHost::PageTable kPages{KXPropsPageHost::page<KXPorContentMallCell>(),
                                       {
                                           // 11
                                           {11, KXPropsPageHost::page<KXPorResourceCabinetCell>()},
                                           // 12
                                           {12, KXPropsPageHost::page<KXPorWelfareTurnTableCell>()},

                                           // 13
                                           {13, KXPropsPageHost::page<KXPorSuperTurnTableCell>()},

                                           // 14
                                           {14, KXPropsPageHost::page<KXPorSponsorVIPPropsCell>()},
                                           // 15
                                           {15, KXPropsPageHost::page<KXPorBugTurnTableCell>()},

                                       }};

}  // namespace

KXPorMallContentController::KXPorMallContentController()
    : KXPropsPageHost(kPages, kit::Canvas::portrait, 440) {}

}  // namespace kx
