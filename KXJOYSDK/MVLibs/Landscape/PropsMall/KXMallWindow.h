#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/KXMallMenu.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageHost.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXInFlight.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsTwinView.h"
#include "os/foundation/NotificationCenter.h"
#include "os/ui/Button.h"
#include "os/ui/Label.h"

namespace kx {

/// What both layouts' mall windows share (`KXMVPropsMallView`, `KXPorPropsMallView`): the props center
/// "2" over the app's window, its menu on one side and the page of the chosen entry on the other. It
/// loads the chosen page, reloads it when a page asks, after a payment and when the app comes back, and
/// turns a page's buy into an order for the platform core. Main thread only.
///
/// The props service core makes one for each showing: `setUserInfo`, `setMenuHallInfo`,
/// `setCloseBlock`, `showWithIndex`; `dissmiss` takes it away from outside.
class KXMallWindow : public KXPropsTwinView {
public:
    using MDict = KXPropsPageHost::MDict;
    using Block = std::function<void()>;

    void setMenuHallInfo(std::vector<KXMVMenuItem> menuHallInfo) { menuHallInfo_ = std::move(menuHallInfo); }
    const std::vector<KXMVMenuItem>& menuHallInfo() const { return menuHallInfo_; }
    void setCloseBlock(Block block) { closeBlock_ = std::move(block); }

    /// Shows the entry at `index`, or the first one when there is none there. An empty list opens
    /// nothing and runs the close block.
    void showWithIndex(int64_t index);
    /// The close button's action: as `dissmiss`, and the pop-up queue is served a second later.
    void closeClick();
    void dissmiss();

    const std::optional<KXMVMenuItem>& currentItem() const { return currentItem_; }
    int64_t index() const { return index_; }
    const std::optional<KXMVMenuItem>& lastMenu() const { return lastMenu_; }
    const std::shared_ptr<KXMVPropsGiftsViewModel>& viewModel();
    const std::shared_ptr<os::ui::Button>& coverView() const { return coverView_; }
    const std::shared_ptr<os::ui::Label>& sdkVersion();

    /// Made on first use, with the selection callback.
    KXMallMenu& propsMenuVC();
    /// Made on first use, with the event callback.
    KXPropsPageHost& pageHost();

protected:
    void didCreate() override;

    /// The window's panel on a screen of `screen` points.
    virtual os::Rect panelFrame(os::Size screen) const = 0;
    virtual std::shared_ptr<KXMallMenu> makeMenu() = 0;
    virtual std::shared_ptr<KXPropsPageHost> makeHost() = 0;
    /// The layout's own look of a page: background, title art, tip.
    virtual void bindLook(const std::string& menu, const MDict& data) = 0;
    virtual void placeVersion(os::ui::Label& label) const = 0;

    void loadDataSourcesWithItem(const KXMVMenuItem& item);
    void bindViewWithItem(const KXMVMenuItem& item, const MDict& data);
    void handleSubviewEvenType(KXSubviewEventType type, const os::Json& object);
    void chargeWithOrderID(const std::string& orderID, const std::string& remark, const os::Json& row);
    /// Hands the platform core the order of a row, placed for that role.
    static void handOrder(const KXJSuperRoleModel& role, const std::string& orderID, const std::string& remark,
                          const os::Json& row);
    void removeTimeKeyWith(std::string_view prefix);
    void refreshData();

private:
    /// The entry on show: the one last chosen, else the one at `index`.
    const KXMVMenuItem* chosenItem() const;
    void placeWindow();
    /// Once: the close block, the countdowns, and a turn later the notification and the views.
    void close();
    void reloadPage();
    void placeOrder(const os::Json& row);

    std::vector<KXMVMenuItem> menuHallInfo_;
    Block closeBlock_;
    std::shared_ptr<os::ui::Button> coverView_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    std::shared_ptr<KXMallMenu> propsMenuVC_;
    std::shared_ptr<KXPropsPageHost> pageHost_;
    std::optional<KXMVMenuItem> currentItem_;
    int64_t index_ = 0;
    std::optional<KXMVMenuItem> lastMenu_;
    std::shared_ptr<os::ui::Label> sdkVersion_;
    KXEventTable events_;
    std::vector<os::foundation::NotificationCenter::Token> observers_;
    KXInFlight ordering_;
    bool closed_ = false;
};

}  // namespace kx
