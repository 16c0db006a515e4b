#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXMVJoyDataFormat.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/SKXMVNetworkManager.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameCell.h"
#include "common/Settings.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

namespace {

enum class EnterGamePart { panel, title, table, row };

const kit::Layout<EnterGamePart> kEnterGameLayout(
    kit::Canvas::current,
    {{EnterGamePart::panel, {{0, 0, 320, 300}, {.backgroundColor = Color::white(), .cornerRadius = 10}}},
     {EnterGamePart::title, {{12, 5, 200, 30}, {.fontSize = 15}}},
     {EnterGamePart::table, {{0, 35, 320, 265}}},
     {EnterGamePart::row, {{0, 0, 320, 50}}}},
    kit::Fonts::points);

}  // namespace

void KXMVEnterGameView::didCreate() {
    KXMVDialogView::didCreate();
    contentView_ = kit::box(*this, kEnterGameLayout[EnterGamePart::panel]);
    titleLabel_ = kit::label(*this, kEnterGameLayout[EnterGamePart::title], "选择小号，进入游戏！");
    tableView_ = add<TableView>(kEnterGameLayout[EnterGamePart::table].frame);
    tableView_->setRowHeight(kEnterGameLayout[EnterGamePart::row].frame.height);
    tableView_->setDataSource(weak(this));
}

void KXMVEnterGameView::showWithPlamId(std::string platformId) {
    // A list that stayed empty has no way to close, and would go on blocking the game after this login.
    for (const auto& earlier : Application::shared().keyWindow()->subviewsOfType<KXMVEnterGameView>())
        if (earlier.get() != this) earlier->dissmiss();

    present(kEnterGameLayout.at(EnterGamePart::panel).frame.size());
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
    auto accounts = readAltAccounts(answer);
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
