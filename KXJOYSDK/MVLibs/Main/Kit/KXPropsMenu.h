#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/ui/ListView.h"
#include "os/ui/ViewController.h"

namespace kx {

/// What every center's menus share, in both layouts: the entries, the selection, which the menu
/// reports to its container, and the red dots, which it asks the server for at every bind and tap.
/// Main thread only.
class KXPropsMenu : public os::ui::ViewController {
public:
    using SelectedBlock = std::function<void(const KXMVMenuItem& item, int64_t index)>;

    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    void setCellMenuSelectedBlock(SelectedBlock block) { cellMenuSelectedBlock_ = std::move(block); }

    /// Shows the entries; on the next turn selects entry `index` and reports it. The red dots are asked
    /// for at once. A position outside the entries selects nothing.
    virtual void bindMeniWithArray(std::vector<KXMVMenuItem> list, int64_t index);
    /// Asks for the red dots and draws them; the selection stays where it is.
    void refreshRedList();

    const std::vector<KXMVMenuItem>& menuArray() const { return menuArray_; }
    const std::vector<KXRedlistItem>& listArray() const { return listArray_; }
    const std::optional<os::ui::IndexPath>& selectedIndexPath() const { return selectedIndexPath_; }
    const std::shared_ptr<KXMVPropsGiftsViewModel>& viewModel();
    /// The table or the strip.
    virtual os::ui::ListView& list() = 0;

protected:
    /// What a bind does on its next turn, once it has selected `path`: `items` are the entries of
    /// that bind, even when another bind came in between.
    using BindEnding = std::function<void(const std::vector<KXMVMenuItem>& items, os::ui::IndexPath path)>;

    void bind(std::vector<KXMVMenuItem> list, int64_t index, BindEnding ending);

    /// The player chose the entry at `path`.
    void choose(os::ui::IndexPath path);
    /// Tells the container.
    void report(const KXMVMenuItem& item, os::ui::IndexPath path);
    void setSelectedIndexPath(os::ui::IndexPath path) { selectedIndexPath_ = path; }
    /// The entry at `path`, which the list asks for.
    const KXMVMenuItem& entry(os::ui::IndexPath path) const { return menuArray_.at(path.row); }
    /// For the menus that write their own state into the entries.
    KXMVMenuItem& entry(os::ui::IndexPath path) { return menuArray_.at(path.row); }

private:
    void reselect();

    SelectedBlock cellMenuSelectedBlock_;
    KXJSuperRoleModel userInfo_;
    std::vector<KXMVMenuItem> menuArray_;
    std::vector<KXRedlistItem> listArray_;
    std::optional<os::ui::IndexPath> selectedIndexPath_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
};

}  // namespace kx
