/*
 * Keeps a menu's entries, selection and red dots in step with its list view. A bind stores the
 * entries at once but selects and reports on a later turn of the main queue, while a tap reports
 * directly; both ask for the red dots, whose answer redraws the list and selects the entry again.
 */
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenu.h"

#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;

const std::shared_ptr<KXMVPropsGiftsViewModel>& KXPropsMenu::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return viewModel_;
}

void KXPropsMenu::bindMeniWithArray(std::vector<KXMVMenuItem> list, int64_t index) {
    bind(std::move(list), index, [this](const std::vector<KXMVMenuItem>& items, IndexPath path) {
        selectedIndexPath_ = path;
        report(items[path.row], path);
    });
}

void KXPropsMenu::bind(std::vector<KXMVMenuItem> items, int64_t index, BindEnding ending) {
    // Copied, because the queued block needs the same entries for itself.
    menuArray_ = items;
    os::dispatch::mainQueue().async(
        weakAction(this, [this, items = std::move(items), index, ending = std::move(ending)] {
            list().reloadData();
            // With three entries, -1 and 3 both stop here, and the earlier selectedIndexPath_
            // stays.
            if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
            const IndexPath path{static_cast<std::size_t>(index)};
            list().select(path);
            ending(items, path);
        }));
    refreshRedList();
}

void KXPropsMenu::refreshRedList() {
    viewModel()->getBootRedlistStatusWithInfoModel(
        userInfo_,
        weakAction(this,
                   [this](const std::vector<KXRedlistItem>& answer) {
                       listArray_ = answer;
                       list().reloadData();
                       reselect();
                   }),
        nullptr);
}

void KXPropsMenu::reselect() {
    // The selection may date from a longer menu: row 4 is skipped when only three entries are
    // left.
    if (selectedIndexPath_ && selectedIndexPath_->row < menuArray_.size()) list().select(*selectedIndexPath_);
}

void KXPropsMenu::choose(IndexPath path) {
    if (path.row >= menuArray_.size()) return;
    refreshRedList();
    // Set before the report, so that a container asking for the selection from its block gets the
    // new one.
    selectedIndexPath_ = path;
    report(menuArray_[path.row], path);
}

void KXPropsMenu::report(const KXMVMenuItem& item, IndexPath path) {
    // A copy: the container may bind the menu again from inside its block.
    const auto reported = item;
    if (cellMenuSelectedBlock_) cellMenuSelectedBlock_(reported, static_cast<int64_t>(path.row));
}

}  // namespace kx
