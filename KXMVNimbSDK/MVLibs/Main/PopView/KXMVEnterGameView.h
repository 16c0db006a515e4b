#pragma once

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVDialogView.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVEnterModel.h"
#include "os/ui/TableView.h"

namespace kx {

/// Lists the player's alt accounts; choosing one completes the login and closes the dialog.
class KXMVEnterGameView : public KXMVDialogView, public os::ui::TableViewDataSource {
public:
    using EnterBlock = std::function<void(const std::string& token, const std::string& superUserId)>;

    /// Runs at most once, during the tap.
    void setEnterBlock(EnterBlock block) { enterBlock_ = std::move(block); }
    /// Shows the dialog, in place of an earlier one, and asks for the accounts.
    void showWithPlamId(std::string platformId);
    /// The rows change only when the answer brings at least one account.
    void reloadDatas();

    const std::string& platform_id() const { return platform_id_; }
    const std::vector<KXMVEnterModel>& listArray() const { return listArray_; }
    const os::ui::ViewPtr& contentView() const { return contentView_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::TableView>& tableView() const { return tableView_; }

protected:
    void didCreate() override;

private:
    std::size_t numberOfRows(os::ui::TableView&, std::size_t) override { return listArray_.size(); }
    os::ui::ListCellPtr cellForRow(os::ui::TableView& table, os::ui::IndexPath path) override;
    void didReceive(const os::Json& answer);
    void enter(const KXMVEnterModel& account);

    std::string platform_id_;
    EnterBlock enterBlock_;
    std::vector<KXMVEnterModel> listArray_;
    os::ui::ViewPtr contentView_;
    std::shared_ptr<os::ui::Label> titleLabel_;
    std::shared_ptr<os::ui::TableView> tableView_;
};

}  // namespace kx
