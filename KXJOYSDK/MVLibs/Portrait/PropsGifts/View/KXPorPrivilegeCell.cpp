/*
 * Builds the card of the portrait privilege page and keeps its level menu, level panel and header
 * in step with propsmodel_. didCreate makes the views once; the show methods then fill them
 * through the base page's hooks. A bind reaches the menu and panel through showLevels, a tap
 * through levelPicked, and both end in bindPanel. They share currentindex_, which has to be right
 * before bindPanel reads it. The container hears of a level through selectBlock: directly for a
 * tap, later on the main queue when a bind had to settle for another level.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorPrivilegeCell.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "os/dispatch/Queue.h"
#include "os/foundation/Text.h"
#include "os/ui/Canvas.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PorPrivilegePart { sponsorTip, card, menu, menuMask, panel, freeClaim, subtitleGap };

// All numbers are design units. Frames read with [] are used as they come, while those read with
// at() are scaled by hand, so that a value can be changed or picked out first.
const kit::Layout<PorPrivilegePart> kPorPrivilegeLayout(
    kit::Canvas::portrait,
    {{PorPrivilegePart::sponsorTip, {{22, 482, 320, 22}}},
     {PorPrivilegePart::card,
      {{25, 95, 320, 378}, {.backgroundImage = "KXJOYSDK.bundle/portrait/bg_privilegift"}}},
     // Inside the card.
     {PorPrivilegePart::menu, {{3, 3, 43, 378}}},
     {PorPrivilegePart::menuMask, {{0, 0, 43, 372}}},
     {PorPrivilegePart::panel, {{50, 0, 270, 378}}},
     {PorPrivilegePart::freeClaim, {{280, 50, 70, 22}, {.fontName = giftpage::kTitleFont, .fontSize = 13}}},
     // The subtitle's height, and its gap below the money line.
     {PorPrivilegePart::subtitleGap, {{0, 2, 0, 12}}}});

constexpr double kMenuCorner = 22;
// Two units lower than the sponsor tip's 482; it replaces only the y, and the rest of the sponsor
// tip's frame is kept.
constexpr double kBottomTipY = 484;

}  // namespace

void KXPorPrivilegeCell::didCreate() {
    KXPrivilegePage::didCreate();
    auto& content = *contentView();
    contentBg_ = kit::image(content, kPorPrivilegeLayout[PorPrivilegePart::card]);
    // The menu and the panel lie inside this image view, so it has to take touches for them to get
    // any.
    contentBg_->setUserInteractionEnabled(true);

    auto panes = makeLevelPanes(*contentBg_, kPorPrivilegeLayout[PorPrivilegePart::menu].frame,
                                kPorPrivilegeLayout[PorPrivilegePart::menuMask].frame, kMenuCorner * scale(),
                                kPorPrivilegeLayout[PorPrivilegePart::panel].frame,
                                weakAction(this, &KXPorPrivilegeCell::levelPicked),
                                weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
                                    // The panel's events go on unchanged, as if this page had sent
                                    // them.
                                    sendEvent(type, object);
                                }));
    menuHolder_ = std::move(panes.menuHolder);
    propsMenuVC_ = std::move(panes.menu);
    rightDataVC_ = std::move(panes.table);

    getBtn_ = kit::button(content, kPorPrivilegeLayout[PorPrivilegePart::freeClaim]);
    // The button only displays a state. It stays hidden until showSponsorPart finds a level that
    // calls for it.
    getBtn_->setUserInteractionEnabled(false);
    getBtn_->setHidden(true);
    // The money line and the countdown lie over the card's top edge; the gift's corner over its foot.
    for (const auto& view : {static_cast<ViewPtr>(moneyBg()), static_cast<ViewPtr>(subtitleLabel()),
                             static_cast<ViewPtr>(countLabel()), static_cast<ViewPtr>(getBtn_),
                             static_cast<ViewPtr>(dayGiftImage())})
        content.bringSubviewToFront(view);
}

void KXPorPrivilegeCell::showHeader(const std::string& menu) {
    ruleLabel()->setAttributedText(KXMVDataFormat::attContentText(propsmodel_.rule_2));
    titleLabel()->setText(propsmodel_.title);
    setBottomTip(propsmodel_.rule_1);
    auto tip = kPorPrivilegeLayout.at(PorPrivilegePart::sponsorTip).frame;
    // The y is swapped before scaling because both values are design units: at scale 2 a sponsor
    // menu's tip lands at 964 and another menu's at 968.
    if (!privilege::isSponsorMenu(menu)) tip.y = kBottomTipY;
    bottomTipLabel()->setFrame(tip.scaled(scale()));
}

void KXPorPrivilegeCell::showContent(bool shown) {
    contentBg_->setHidden(!shown);
    // Hidden even when the content is shown, so a claim left from an earlier bind can't linger;
    // showSponsorPart has to run afterwards to bring it back.
    getBtn_->setHidden(true);
}

void KXPorPrivilegeCell::showLevels(const std::string& menu) {
    // currentindex_ must already hold a level that exists, as nothing here limits it. If sub-page
    // 5 was asked for and level 2 is on show, the two differ and the container is told 2. The
    // report is queued so that it doesn't reach the container in the middle of this bind, and it
    // carries the index by value, so a later pick doesn't alter it.
    const auto asked = subViewIndex();
    propsMenuVC_->setDataType(os::text::integerValue(menu));
    propsMenuVC_->setPropsModel(propsmodel_, currentindex_);
    bindPanel(menu);
    // A sub-page that the new list lacks gives way to the level on show, which the container then keeps.
    if (currentindex_ != asked)
        os::dispatch::mainQueue().async(weakAction(this, [this, index = currentindex_] {
            if (selectBlock()) selectBlock()(index);
        }));
}

void KXPorPrivilegeCell::bindPanel(const std::string& menu) {
    rightDataVC_->setUserInfo(userInfo());
    rightDataVC_->bindViewWithPropsModel(propsmodel_, os::text::integerValue(menu), currentindex_);
}

// Aligns the subtitle's right edge with the money line's: if that ends at 300 and the text is 80
// wide, the subtitle starts at 220. The text must be set before this runs, since its width is
// measured here; the huge limits keep the measurement from being cut short.
void KXPorPrivilegeCell::placeSubtitle() {
    const auto gap = kPorPrivilegeLayout.at(PorPrivilegePart::subtitleGap).frame;
    const double s = scale();
    const auto money = moneyBg()->frame();
    const auto width = subtitleLabel()->sizeThatFits({1e6, 1e6}).width;
    subtitleLabel()->setFrame({money.maxX() - width, money.maxY() + gap.y * s, width, gap.height * s});
}

void KXPorPrivilegeCell::showSponsorPart(const List& selected) {
    // Hidden first, so that moving from a level in case e to another one removes the button.
    getBtn_->setHidden(true);
    if (privilege::sponsorCase(selected) == privilege::SponsorCase::e) {
        giftpage::setRowButton(*getBtn_, privilege::sponsorClaimLook(privilege::SponsorCase::e).title,
                               *kPorPrivilegeLayout[PorPrivilegePart::freeClaim].font(), false);
        getBtn_->setHidden(false);
    }
    // levelPicked calls showSponsorCountdowns before this method, so for a bought level the cancel
    // has the last word.
    if (selected.is_buy == 1) cancelLastCountdown();
}

void KXPorPrivilegeCell::levelPicked(int64_t row) {
    const auto& levels = propsmodel_.menu_info.list;
    // With three levels, rows 0 to 2 pass; -1 and 3 leave the page and the container untouched.
    if (row < 0 || static_cast<std::size_t>(row) >= levels.size()) return;
    currentindex_ = row;
    const auto& selected = levels[static_cast<std::size_t>(row)];
    const auto& menu = eventID();
    if (privilege::isSponsorMenu(menu)) {
        showSponsorCountdowns(menu);
        showSponsorPart(selected);
    } else {
        setSubtitle(selected.total_money);
    }
    bindPanel(menu);
    // Called last, when the header and the panel already show the new level.
    if (selectBlock()) selectBlock()(row);
}

}  // namespace kx
