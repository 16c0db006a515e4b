/*
 * Builds the table that turns a menu number into the class of page to show, and hands it to the
 * shared host at construction. Another menu takes a row and its header here, with no change to the
 * constructor. Menus 3, 4 and 5 share KXMVPrivilegeCell. Menu 9 is the odd one: its row gives the
 * daily-welfare page, while the questionnaire reaches the host separately. The table is a
 * namespace-scope constant, so a controller should not be made from another file's static
 * initialiser, which may run before the table is built.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVRightBaseController.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"

// Each page's header goes below its number, and its row below the same number in the table, so that
// pages added apart never touch.
// 2
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXLimiltTimeGiftCell.h"
// 3, 4, 5
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVPrivilegeCell.h"
// 6
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTotalChargeCell.h"
// 7
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVLimitBuyCell.h"
// 8
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOnlineWelfareCell.h"
// 9
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnAireCell.h"
// 10
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXHolidayWelfareCell.h"
// 18
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLargeBillCell.h"
// 19
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVLuckyCardCell.h"
// 20
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargeCell.h"
// 22
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXKefuCenterCell.h"
// 23
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXMVWarOrderCell.h"

namespace kx {
namespace {

// One row per page, `{8, KXPropsPageHost::page<Cell>()},`; a number without one shows the empty base
// page. Menu 9's questionnaire is the host's second argument.
const KXPropsPageHost::PageTable kPages{KXPropsPageHost::page<KXRightViewCell>(),
                                        {
                                            // 2
                                            {2, KXPropsPageHost::page<KXLimiltTimeGiftCell>()},
                                            // 3, 4, 5
                                            {3, KXPropsPageHost::page<KXMVPrivilegeCell>()},
                                            {4, KXPropsPageHost::page<KXMVPrivilegeCell>()},
                                            {5, KXPropsPageHost::page<KXMVPrivilegeCell>()},
                                            // 6
                                            {6, KXPropsPageHost::page<KXTotalChargeCell>()},
                                            // 7
                                            {7, KXPropsPageHost::page<KXMVLimitBuyCell>()},
                                            // 8
                                            {8, KXPropsPageHost::page<KXOnlineWelfareCell>()},
                                            // 9
                                            {9, KXPropsPageHost::page<KXDayWelfareCell>()},
                                            // 10
                                            {10, KXPropsPageHost::page<KXHolidayWelfareCell>()},
                                            // 18
                                            {18, KXPropsPageHost::page<KXMVLargeBillCell>()},
                                            // 19
                                            {19, KXPropsPageHost::page<KXMVLuckyCardCell>()},
                                            // 20
                                            {20, KXPropsPageHost::page<KXMVInfiniteRechargeCell>()},
                                            // 22
                                            {22, KXPropsPageHost::page<KXKefuCenterCell>()},
                                            // 23
                                            {23, KXPropsPageHost::page<KXMVWarOrderCell>()},
                                        }};

}  // namespace

// Gives the host the table, the second page class for menu 9, the canvas and the page height. The
// canvas is fixed to landscape rather than current, which matches the fixed landscape canvas of
// the KXDayWelfareCell layouts. The height has to hold the lowest part of a page: the
// daily-welfare panel starts at 190 and is 177 high, so it ends at 190 + 177 = 367, flush with the
// bottom edge.
KXMVRightBaseController::KXMVRightBaseController()
    : KXGiftPageHost(kPages, KXPropsPageHost::page<KXQuestionnAireCell>(), kit::Canvas::landscape, 367) {}

}  // namespace kx
