/*
 * Decides which page class the portrait gift and discount centers show for a menu number. The
 * table pairs numbers with page classes, and the base host receives it at construction together
 * with the questionnaire page, the canvas and the page height. Menus 3, 4 and 5 share one class,
 * so that page cannot tell from its class alone which of them it is showing. A number without a
 * row, such as 21, falls back to the base gift cell. A new page needs both its header above and
 * its row in the table; with the header alone, its menu would still show the empty page.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/Controller/KXPorContentViewController.h"

#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"

// Each page's header goes below its number, and its row below the same number in the table, so that
// pages added apart never touch.
// 2
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorLimiltTimeGiftCell.h"
// 3, 4, 5
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeCell.h"
// 6
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorTotalChargeCell.h"
// 7
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorMVLimitBuyCell.h"
// 8
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorOnlineWelfareCell.h"
// 9
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorQuestionnAireCell.h"
// 10
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorHolidayWelfareCell.h"
// 18
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLargeBillCell.h"
// 19
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorLuckyCardCell.h"
// 20
#include "KXJOYSDK/MVLibs/Portrait/PropsDiscount/View/KXMVPorInfiniteRechargeCell.h"
// 22
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorKefuCenterCell.h"
// 23
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorWarOrderCell.h"

namespace kx {
namespace {

// One row per page, `{8, KXPropsPageHost::page<Cell>()},`; a number without one shows the empty base
// page. Menu 9's questionnaire is the host's second argument.
const KXPropsPageHost::PageTable kPages{KXPropsPageHost::page<KXPorContentGiftCell>(),
                                        {
                                            // 2
                                            {2, KXPropsPageHost::page<KXPorLimiltTimeGiftCell>()},
                                            // 3, 4, 5
                                            {3, KXPropsPageHost::page<KXPorPrivilegeCell>()},
                                            {4, KXPropsPageHost::page<KXPorPrivilegeCell>()},
                                            {5, KXPropsPageHost::page<KXPorPrivilegeCell>()},
                                            // 6
                                            {6, KXPropsPageHost::page<KXPorTotalChargeCell>()},
                                            // 7
                                            {7, KXPropsPageHost::page<KXPorMVLimitBuyCell>()},
                                            // 8
                                            {8, KXPropsPageHost::page<KXPorOnlineWelfareCell>()},
                                            // 9
                                            {9, KXPropsPageHost::page<KXPorDayWelfareCell>()},
                                            // 10
                                            {10, KXPropsPageHost::page<KXPorHolidayWelfareCell>()},
                                            // 18
                                            {18, KXPropsPageHost::page<KXMVPorLargeBillCell>()},
                                            // 19
                                            {19, KXPropsPageHost::page<KXMVPorLuckyCardCell>()},
                                            // 20
                                            {20, KXPropsPageHost::page<KXMVPorInfiniteRechargeCell>()},
                                            // 22
                                            {22, KXPropsPageHost::page<KXPorKefuCenterCell>()},
                                            // 23
                                            {23, KXPropsPageHost::page<KXPorWarOrderCell>()},
                                        }};

}  // namespace

// The questionnaire is passed apart from the table because the row for 9 already names the
// day-welfare page, and a row names one class. The height 525 equals that of the pages area in the
// portrait center's layout, {0, 77, 375, 525}, so change the two together or the page and its area
// no longer match. Create hosts at run time rather than from a static initializer in another
// source file: `kPages` is a namespace-scope object, and the order in which such objects are
// initialized across source files is not fixed.
KXPorContentViewController::KXPorContentViewController()
    : KXGiftPageHost(kPages, KXPropsPageHost::page<KXPorQuestionnAireCell>(), kit::Canvas::portrait, 525) {}

}  // namespace kx
