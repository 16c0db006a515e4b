#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXPropsMallRightBaseController.h"

// Each page's header goes below its number, and its row below the same number in the table, so that
// pages added apart never touch.
// 11
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"
// 12
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXWelfareTurnTableCell.h"

// 13
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXSuperTurnTableCell.h"

// 14
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorVIPPropsCell.h"
// 15
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXBugTurnTableCell.h"

namespace kx {
namespace {

// One row per page, `{11, KXPropsPageHost::page<KXResourceCabinetCell>()},`; a number without one shows
// the empty base page.
const KXPropsPageHost::PageTable kPages{KXPropsPageHost::page<KXPropsRightBaseCell>(),
                                       {
                                           // 11
                                           {11, KXPropsPageHost::page<KXResourceCabinetCell>()},
                                           // 12
                                           {12, KXPropsPageHost::page<KXWelfareTurnTableCell>()},

                                           // 13
                                           {13, KXPropsPageHost::page<KXSuperTurnTableCell>()},

                                           // 14
                                           {14, KXPropsPageHost::page<KXSponsorVIPPropsCell>()},
                                           // 15
                                           {15, KXPropsPageHost::page<KXBugTurnTableCell>()},

                                       }};

}  // namespace

KXPropsMallRightBaseController::KXPropsMallRightBaseController()
    : KXPropsPageHost(kPages, kit::Canvas::landscape, 375) {}

}  // namespace kx
