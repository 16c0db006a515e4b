#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameView.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameCell.h"
#include "common/Settings.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr os::Rect kPanel{0, 0, 320, 300};

}  // namespace

void KXMVEnterGameView::didCreate() {
    KXMVDialogView::didCreate();
    contentView_ = add<View>(design::rect(kPanel));
    contentView_->setBackgroundColor(Color::white());
    contentView_->setCornerRadius(10);

    titleLabel_ = add<Label>(design::rect({12, 5, 200, 30}));
    titleLabel_->setText("选择小号，进入游戏！");
    titleLabel_->setFont(Font::system(15));

    tableView_ = add<TableView>(design::rect({0, 35, 320, 265}));
    tableView_->setRowHeight(50 * design::scale());
    tableView_->setDataSource(weak(this));
}

void KXMVEnterGameView::showWithPlamId(std::string platformId) {
    // A list that stayed empty has no way to close, and would go on blocking the game after this login.
    for (const auto& earlier : Application::shared().keyWindow()->subviewsOfType<KXMVEnterGameView>())
        if (earlier.get() != this) earlier->dissmiss();

    present(kPanel.size());
    platform_id_ = std::move(platformId);
    reloadDatas();
}

void KXMVEnterGameView::reloadDatas() {
    SKXMVNetworkManager::getWithURL(
        settings::gameServerUrl() + "/usertrumpet/index",
        {{"game_id", KXMVJoyDataFormat::KXMVGetGameID()}, {"plat_id", platform_id_}},
        weakAction(this, &KXMVEnterGameView::didReceive), {});
}

void KXMVEnterGameView::didReceive(const os::Json& answer) {
    if (!isAccepted(answer)) return;
    auto accounts = os::model::arrayFromJson<KXMVEnterModel>(os::field(answer, "data"));
    if (accounts.empty()) return;
    listArray_ = std::move(accounts);
    tableView_->reloadData();
}

ListCellPtr KXMVEnterGameView::cellForRow(TableView& table, IndexPath path) {
    const auto& account = listArray_[path.row];
    auto cell = table.dequeue<KXMVEnterGameCell>();
    cell->acountLabel()->setText(std::to_string(path.row + 1) + "." + account.role_name.value_or("(null)") +
                                 " 区服：" + account.service_name.value_or("(null)"));
    cell->setCloseBlock(weakAction(this, [this, account] { enter(account); }));
    return cell;
}

void KXMVEnterGameView::enter(const KXMVEnterModel& account) {
    if (isClosing()) return;
    // Only queued, so the callback still runs first.
    dissmiss();
    if (enterBlock_) enterBlock_(account.token, account.super_user_id);
}

}  // namespace kx
