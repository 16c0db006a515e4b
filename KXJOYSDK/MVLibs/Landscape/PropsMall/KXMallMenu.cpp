/*
 * Keeps the menu's entries, the picked row and the red-dot list, and reports picks through
 * `cellMenuSelectedBlock_`. A bind or a tap leads to that block and also asks for the red dots
 * anew; their answer reloads the list and puts the selection back.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallMenu.h"

#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

const std::shared_ptr<KXMVPropsGiftsViewModel>& KXMallMenu::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

void KXMallMenu::bindMeniWithArray(std::vector<KXMVMenuItem> items, int64_t index) {
    menuArray_ = items;
    // Selects in the list of this bind, even when another bind came in between.
    os::dispatch::mainQueue().async(weakAction(this, [this, items = std::move(items), index] {
        list().reloadData();
        // An index outside the entries, such as -1 or 5 with five entries, reloads the list but
        // selects and reports nothing.
        if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
        const IndexPath path{static_cast<std::size_t>(index)};
        list().select(path);
        selectedIndexPath_ = path;
        if (cellMenuSelectedBlock_) cellMenuSelectedBlock_(items[path.row], index);
    }));
    refreshRedList();
}

void KXMallMenu::refreshRedList() {
    viewModel()->getBootRedlistStatusWithInfoModel(
        userInfo_,
        weakAction(this,
                   [this](const std::vector<KXRedlistItem>& answer) {
                       listArray_ = answer;
                       list().reloadData();
                       // A reload drops the list's selection, so the picked row is selected again.
                       reselect();
                   }),
        nullptr);
}

// Doesn't call the selection block itself, so a red-dot answer doesn't load the page again. The
// range check covers a later bind with fewer entries.
void KXMallMenu::reselect() {
    if (selectedIndexPath_ && selectedIndexPath_->row < menuArray_.size()) list().select(*selectedIndexPath_);
}

void KXMallMenu::choose(IndexPath path) {
    if (path.row >= menuArray_.size()) return;
    refreshRedList();
    selectedIndexPath_ = path;
    // Copied, so the entry stays valid even if the block binds a new menu and replaces
    // `menuArray_`.
    const auto item = menuArray_[path.row];
    if (cellMenuSelectedBlock_) cellMenuSelectedBlock_(item, static_cast<int64_t>(path.row));
}

}  // namespace kx
