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

// One row per page, `{11, KXMallPageHost::page<KXResourceCabinetCell>()},`; a number without one shows
// the empty base page.
const KXMallPageHost::PageTable kPages{KXMallPageHost::page<KXPropsRightBaseCell>(),
                                       {
                                           // 11
                                           {11, KXMallPageHost::page<KXResourceCabinetCell>()},
                                           // 12
                                           {12, KXMallPageHost::page<KXWelfareTurnTableCell>()},

                                           // 13
                                           {13, KXMallPageHost::page<KXSuperTurnTableCell>()},

                                           // 14
                                           {14, KXMallPageHost::page<KXSponsorVIPPropsCell>()},
                                           // 15
                                           {15, KXMallPageHost::page<KXBugTurnTableCell>()},

                                       }};

}  // namespace

KXPropsMallRightBaseController::KXPropsMallRightBaseController()
    : KXMallPageHost(kPages, kit::Canvas::landscape, 375) {}

}  // namespace kx
