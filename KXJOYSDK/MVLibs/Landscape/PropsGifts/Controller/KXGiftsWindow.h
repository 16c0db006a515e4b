#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftPageHost.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXInFlight.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsMenu.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsTwinView.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVMenuInfo.h"
#include "os/foundation/NotificationCenter.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// What both layouts' gift centers share (`KXMVPropsGiftsView`, `KXMVPorPropsGiftsView`): the props
/// center "1" over the app's window, its menu and the page of the chosen entry at the remembered
/// sub-page. It loads the chosen page, reloads it when a page asks, after a payment and when the app
/// comes back, turns a page's purchase into an order for the game, and closes. Main thread only; a
/// page may send its events from any thread.
///
/// The props service core makes one for each showing: `setUserInfo`, `setMenuGiftsInfo`,
/// `setPropsCloseBlock`, `showWithIndex`; `dissmiss` takes it away from outside.
///
/// The discount center's core stands on it too, through the protected hooks: its own requests and
/// event table, its backgrounds, and its closes.
class KXGiftsWindow : public KXPropsTwinView {
public:
    using MDict = KXPropsPageHost::MDict;
    /// 0 for an ordinary close, 1 when a page leaves for the game's recharge screen.
    using CloseBlock = std::function<void(int64_t flag)>;

    void setMenuGiftsInfo(std::vector<KXMVMenuItem> menuGiftsInfo) { menuGiftsInfo_ = std::move(menuGiftsInfo); }
    const std::vector<KXMVMenuItem>& menuGiftsInfo() const { return menuGiftsInfo_; }
    void setPropsCloseBlock(CloseBlock block) { propsCloseBlock_ = std::move(block); }

    void show() { showWithIndex(0); }
    void showWithIndex(int64_t index) { showWithIndex(index, 0); }
    /// Shows entry `index` at sub-page `subIndex`. An index outside the list shows the menu and loads
    /// nothing; an empty list opens nothing and runs the close block.
    void showWithIndex(int64_t index, int64_t subIndex);
    /// The close button's action, and `dissmiss`'s.
    virtual void closeClick();
    virtual void dissmiss() { closeClick(); }
    /// Loads the chosen page again at the remembered sub-page.
    void refreshData();
    /// Every page event: on the main queue, whichever thread the page sends from.
    void handleSubviewEvenType(KXSubviewEventType type, const os::Json& object);

    const std::optional<KXMVMenuItem>& currentItem() const { return currentItem_; }
    const std::optional<KXMVMenuItem>& lastMenu() const { return lastMenu_; }
    int64_t lastindex() const { return lastindex_; }
    int64_t index() const { return index_; }
    bool isClosed() const { return closed_; }
    const std::shared_ptr<KXMVPropsGiftsViewModel>& viewModel();
    const std::shared_ptr<os::ui::Button>& coverView() const { return coverView_; }
    const std::shared_ptr<os::ui::ImageView>& backBgView() const { return backBgView_; }
    const std::shared_ptr<os::ui::Label>& sdkVersion();
    /// Made on first use, with the page callbacks.
    KXGiftPageHost& pageHost();
    /// The layout's menu: the landscape column or the portrait strip.
    virtual KXPropsMenu& propsMenu() = 0;
    const KXEventTable& events() const { return events_; }

protected:
    void didCreate() override;

    /// The panel on a screen of `screen` points.
    virtual os::Rect panelFrame(os::Size screen) const = 0;
    virtual std::shared_ptr<KXGiftPageHost> makeHost() = 0;
    virtual void placeVersion(os::ui::Label& label) const = 0;
    /// The menu: the role record, the opening's bind (which reports entry `index` on the next turn),
    /// and the later rebind.
    virtual void setMenuUserInfo(const KXJSuperRoleModel& role) = 0;
    virtual void bindMenuAtOpening(std::vector<KXMVMenuItem> list, int64_t index) = 0;
    virtual void rebindMenu(std::vector<KXMVMenuItem> list, int64_t index) = 0;
    /// The landscape drop-down, at every bind before the page's.
    virtual void bindSubMenu(const KXMVMenuItem& /*item*/, const MDict& /*data*/, int64_t /*subIndex*/) {}
    /// Sends the request of the page at that sub-page; `bind` takes the answer on the main queue.
    virtual void requestPage(const KXMVMenuItem& item, int64_t subIndex, std::function<void(const MDict&)> bind);
    /// The panel's background picture for the menu, in the twin's folder.
    virtual std::string backgroundName(int64_t menu) const;
    /// A portrait page's own sub-menu picked `row`.
    virtual void pageSubMenuPicked(int64_t row) { lastindex_ = row; }

    /// The menu's selection callback: the entry with the menu's open state, and its row.
    void menuSelected(const KXMVMenuItem& item, int64_t row);
    /// `cancelCountdowns`: the page bound before loses its countdowns once the request is out.
    void loadDataSourcesWithItem(const KXMVMenuItem& item, int64_t subIndex, bool cancelCountdowns = true);
    void bindViewWithItem(const KXMVMenuItem& item, const MDict& data, int64_t subIndex);
    /// Binds the host again from the page models at hand, at another sub-page: no request. An answer
    /// still out for an earlier load binds nothing after it.
    void rebindFromCache(int64_t subIndex);
    static void removeTimeKeyWith(std::string_view prefix);
    void setLastindex(int64_t index) { lastindex_ = index; }
    /// The entry chosen: the one the menu reported last, else the one opened at.
    const KXMVMenuItem* chosenItem() const;
    void placeOrder(const std::string& goodID, const std::string& remark, const std::string& goodName,
                    const std::string& money);
    void reloadPage();
    /// Once. `forRecharge`: flag 1, no countdown cancelled and no "isopen" posted.
    void close(bool forRecharge);

    /// The panel's background.
    std::shared_ptr<os::ui::ImageView> backBgView_;
    KXEventTable events_;

private:
    void becameActive();

    std::vector<KXMVMenuItem> menuGiftsInfo_;
    CloseBlock propsCloseBlock_;
    std::shared_ptr<os::ui::Button> coverView_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    std::shared_ptr<KXGiftPageHost> pageHost_;
    std::shared_ptr<os::ui::Label> sdkVersion_;
    std::optional<KXMVMenuItem> currentItem_, lastMenu_;
    int64_t lastindex_ = 0;
    int64_t index_ = 0;
    /// The sub-page asked for at opening outlives the menu's first report, at any index.
    bool openingReport_ = false;
    /// Only the latest load binds: answers may come in any order.
    uint64_t latestLoad_ = 0;
    KXInFlight ordering_;
    std::vector<os::foundation::NotificationCenter::Token> observers_;
    bool closed_ = false;
};

}  // namespace kx
