/*
 * Gives pop-ups that stand for queue entries their closing, their buttons and their rows of item
 * tiles. closeQueued edits the queue at once, then removes the views and runs the block in a later
 * turn of the main queue. The block thus finds the entry gone and the screen free, unlike in
 * closeRunning, where it runs before the views go.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQueuedPopView.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVPropsButton.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXPopQueue.h"
#include "os/dispatch/CrashGuard.h"
#include "os/dispatch/Queue.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

// Tiles 56 wide at a step of 60 leave a gap of 4.
constexpr double kTileStep = 60;
constexpr os::Size kTile{56, 65};

}  // namespace

// Removes each entry equal to the given one, not just the first. The removal owns its string, so
// it can outlive the caller's.
KXMVQueuedPopView::Removal KXMVQueuedPopView::every(std::string entry) {
    return [entry = std::move(entry)](std::vector<std::string>& queue) { std::erase(queue, entry); };
}

void KXMVQueuedPopView::closeQueued(const Removal& removal, Block block) {
    if (!beginClosing()) return;
    // An empty removal closes the pop-up without touching the queue. Otherwise the entries are
    // changed in a local list and written back, which is skipped when there is nothing queued.
    if (removal) {
        auto queue = KXPopQueue::entries();
        if (!queue.empty()) {
            removal(queue);
            KXPopQueue::setEntries(queue);
        }
    }
    // The task keeps the pop-up alive until its views are gone. They go first, so a block that
    // throws cannot leave them behind.
    os::dispatch::mainQueue().async([self = shared(this), block = std::move(block)] {
        self->removeViews();
        if (block) os::dispatch::guarded(block);
    });
}

AttributedText KXMVQueuedPopView::goTitle(std::string_view text, double size) {
    return AttributedText(text, {.font = Font::named("YouSheBiaoTiHei", size * kit::scaleOf(kit::Canvas::current)),
                                 .color = Color::white(),
                                 .stroke = TextStroke{.color = Color::rgb(121, 94, 24), .width = -4}});
}

std::shared_ptr<Button> KXMVQueuedPopView::addGoButton(const kit::Placed& place, std::string_view text,
                                                       double size, std::function<void()> action) {
    auto button = kit::button(*this, place);
    button->setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "time_btn_normal"));
    button->setAttributedTitle(goTitle(text, size));
    button->addAction(std::move(action));
    return button;
}

void KXMVQueuedPopView::addQueuedCloseButton(const kit::Placed& place) {
    addCloseButton(*this, place.frame, kit::bundlePath(kit::ImageFolder::gifts, "pop_limitbuy_closebtn"));
}

void KXMVQueuedPopView::showCentred(os::Size designSize) {
    present(designSize, Color::clear(), Application::shared().keyWindow());
}

void KXMVQueuedPopView::fillRow(ScrollView& row, const std::vector<Items>& items, bool fromRight,
                                double contentHeight) {
    // Drops the old tiles, so the row can be filled again without doubling them.
    row.removeAllSubviews();
    const double s = kit::scaleOf(kit::Canvas::current);
    const double step = kTileStep * s;
    const double contentWidth = step * static_cast<double>(items.size());
    // A row that does not fit scrolls, its first tile at the content's right end.
    const double rightEnd = std::max(row.width(), contentWidth);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // At scale 1 in a row 200 wide, from the right: 2 items need 120 and stand at 140 and 80,
        // against the row's right edge. 5 items need 300, so the first stands at 240 and the last
        // at 0.
        const double x = fromRight ? rightEnd - step * static_cast<double>(i + 1) : step * static_cast<double>(i);
        auto tile = row.add<KXMVPropsButton>();
        tile->setFrame({x, 0, kTile.width * s, kTile.height * s});
        tile->setUserInteractionEnabled(false);
        tile->setModel(items[i]);
    }
    row.setContentSize({contentWidth, contentHeight * s});
    // Starts a row from the right at its first tile: with 300 of content in 200 of width the
    // offset is 100. The max keeps it at 0 when everything fits.
    row.setContentOffset({fromRight ? std::max(0.0, contentWidth - row.width()) : 0, 0});
}

void KXMVQueuedPopView::fillRowBelow(const View& content, ScrollView& row, const std::vector<Items>& items) {
    const double s = kit::scaleOf(kit::Canvas::current);
    row.setFrame({content.left(), content.bottom() + 20 * s, content.width(), kTile.height * s});
    // The content height of 0 leaves the row nothing to scroll vertically.
    fillRow(row, items, false, 0);
}

}  // namespace kx
