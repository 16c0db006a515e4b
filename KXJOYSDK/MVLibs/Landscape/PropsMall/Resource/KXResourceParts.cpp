/*
 * Sends the claim request and builds the two view groups that present a resource row. Each group
 * is built once and then shown again for every row it is given: `build` must run before `show`,
 * since it makes the labels and buttons that `show` only fills, moves and hides. The reward lists
 * are laid out from the top down, so each frame depends on the one above it. The state controls
 * turn the row's flags into one look and keep it in `shown`, which decides later what a tap does.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceParts.h"

#include <cmath>
#include <limits>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "os/dispatch/Queue.h"
#include "os/ui/ProgressHUD.h"

namespace kx::resource {

using namespace os::ui;

// The page is held weakly while the request runs. If it is gone when the answer comes, the message
// still appears and only the reload is dropped. `menu` is captured by value because the caller's
// string may not live that long.
void claimRow(KXPropsPageCell& page, const std::string& menu, const RPList& row, std::string_view path) {
    page.viewModel()->getpropInfiniteWithMenuID(menu, page.userInfo(), row, std::string(path),
                                                [weakPage = weak(&page), menu](const os::Json&) {
                                                    // Both the message and the reload event end in
                                                    // views, so they run on the main queue whichever
                                                    // thread delivers the answer.
                                                    os::dispatch::mainQueue().async([weakPage, menu] {
                                                        ProgressHUD::showError(kClaimedMessage);
                                                        if (const auto self = weakPage.lock())
                                                            self->sendEvent(KXSubviewEventType::reload, menu);
                                                    });
                                                },
                                                {});
}

void RewardLists::build(View& parent, os::Rect frame, Insets at, const kit::Placed& heading,
                        const kit::Placed& line) {
    // Kept because `show` lays the labels out again for each row from these same insets.
    insets = at;
    scrollView = parent.add<ScrollView>(frame);
    scrollView->setContentSize(frame.size());
    const double width = frame.width;
    const auto titleAt = [&](double y) {
        auto place = heading;
        place.frame = {at.titleX, y, width - at.titleCut, at.titleHeight};
        return kit::label(*scrollView, place);
    };
    const auto descAt = [&](double y) {
        auto place = line;
        place.frame = {at.descX, y, width - at.descCut, at.titleHeight};
        return kit::label(*scrollView, place);
    };
    // Each label reads the bottom of the one before, so the order matters. With a top of 5 and a
    // height of 10 they start at 5, 15, 25 and 35, until `show` measures the real texts.
    getnowTitle = titleAt(at.top);
    getnowDesc = descAt(at.top + at.titleHeight);
    getdayTitle = titleAt(getnowDesc->bottom());
    getdayDesc = descAt(getdayTitle->bottom());
}

double RewardLists::place(Label& title, Label& desc, const char* heading, const std::vector<Items>& items,
                          double top) {
    const bool shows = !items.empty();
    title.setHidden(!shows);
    desc.setHidden(!shows);
    // The heading is placed first because the lines below start at its bottom; the text in turn
    // must be set before it is measured.
    title.setFrame(titleFrame(top));
    if (!shows) return title.bottom();
    title.setText(heading);
    desc.setText(itemLines(items));
    // Measured a little narrower than the label, as the lines are laid out.
    const double measured =
        desc.sizeThatFits({scrollView->width() - 30, std::numeric_limits<double>::infinity()}).height;
    // Rounded up and given one more point so that the last line is not cut: a measured 23.2
    // becomes 25.
    desc.setFrame(
        {insets.descX, title.bottom(), scrollView->width() - insets.descCut, std::ceil(measured) + 1});
    return desc.bottom();
}

os::Rect RewardLists::titleFrame(double top) const {
    return {insets.titleX, top, scrollView->width() - insets.titleCut, insets.titleHeight};
}

void RewardLists::show(const RPList& row) {
    place(*getnowTitle, *getnowDesc, kFreeItemsTitle, row.free_items, insets.top);
    // The daily heading stands under the free lines even while they are hidden.
    place(*getdayTitle, *getdayDesc, kDailyItemsTitle, row.items, getnowDesc->bottom());

    // Every shown line can be scrolled to.
    double bottom = 0;
    // A hidden label keeps a frame, so it is skipped here; otherwise it would add empty space to
    // scroll through.
    for (const auto* label : {getnowDesc.get(), getdayDesc.get()})
        if (!label->isHidden()) bottom = std::max(bottom, label->bottom());
    // The content is never shorter than the area: in an area 80 high, lines ending at 50 give 80
    // and lines ending at 130 give 130. With both lists hidden it is the area itself.
    scrollView->setContentSize({scrollView->width(), std::max(bottom, scrollView->height())});
}

void StateControls::build(View& parent, kit::ImageFolder folder, const Font& titleFont, const Font& countFont,
                          std::function<void()> tap) {
    disableBtn = parent.add<Button>();
    disableBtn->setBackgroundImageNamed(kit::bundlePath(folder, "btn_re_disable"));
    disableBtn->setTitleColor(Color::rgb(89, 89, 89));
    disableBtn->setTitleFont(titleFont);
    disableBtn->setTitle(kClaimedTitle);

    stateBtn = parent.add<Button>();
    stateBtn->setBackgroundImageNamed(kit::bundlePath(folder, "btn_lottery_normal"));
    stateBtn->setTitleColor(Color::rgb(143, 62, 13));
    stateBtn->setTitleFont(titleFont);
    // A touch ends either inside or outside the button, so `tap` runs once for it.
    for (const auto event : {ControlEvent::TouchUpInside, ControlEvent::TouchUpOutside})
        stateBtn->addAction(tap, event);

    countLabel = parent.add<Label>();
    countLabel->setFont(countFont);
    countLabel->setTextColor(Color::rgb(235, 46, 20));
    countLabel->setTextAlignment(TextAlignment::Right);
    hideAll();
}

// The casts give the list one element type, which two buttons and a label would not deduce.
void StateControls::hideAll() const {
    for (View* view : {static_cast<View*>(stateBtn.get()), static_cast<View*>(disableBtn.get()),
                       static_cast<View*>(countLabel.get())})
        view->setHidden(true);
}

// Every case only unhides what it needs, so all three are hidden first; otherwise a rebound card
// would keep parts of its previous look. For example, is_open 0, is_buy 1 and prop_get 0 give
// `boughtClaimable`, hence the claim button alone.
void StateControls::show(const RPList& row, const Places& places, const TitleMaker& title) {
    hideAll();
    shown = panelStateOf(row);
    switch (actionOf(shown)) {
        case Action::none:
            disableBtn->setTitle(kClaimedTitle);
            disableBtn->setFrame(places.single);
            disableBtn->setHidden(false);
            break;
        case Action::claim:
            stateBtn->setAttributedTitle(title(kClaimTitle));
            stateBtn->setFrame(places.single);
            stateBtn->setHidden(false);
            break;
        case Action::buy:
            stateBtn->setAttributedTitle(title(buyTitle(row)));
            stateBtn->setFrame(places.buy);
            stateBtn->setHidden(false);
            // The inactive button serves two looks, so its title is set each time it is shown. It
            // has no action of its own.
            disableBtn->setTitle(kFreeTitle);
            disableBtn->setFrame(places.free);
            disableBtn->setHidden(false);
            if (shown == PanelState::freePending) {
                countLabel->setFrame(places.count);
                countLabel->setHidden(false);
            }
            break;
    }
}

// Changes the text only; whether the label is visible stays with `show`.
void StateControls::showCountdown(double seconds) const {
    countLabel->setText(freeActivationText(seconds));
}

}  // namespace kx::resource
