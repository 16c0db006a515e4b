#pragma once

#include <memory>
#include <optional>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/ui/Button.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// The mall page interface, which both layouts' base page cells share (`KXPropsRightBaseCell` in
/// landscape, `KXPorContentMallCell` in portrait). A mall page is a cell of its layout's page host and
/// is made and driven only by the host:
///
/// 1. Made once per class and host table; `didCreate()` is the page's drawIt. A page overrides it,
///    calls its base first (which builds the tip, the daily-gift button and the placeholder) and then
///    adds its own views on `contentView()`. Its size is the host's row by then.
/// 2. At every bind, in this order: `setUserInfo`, `binDataWithEvent(menu, data)`,
///    `setEventHandlerBlock`. The same cell is bound again at each reload of its menu, so
///    `binDataWithEvent` sets every view anew. `data` is the window's page models by menu number;
///    a page fills its views only when `menu` is its own, and takes its model with `pageModel<M>()`,
///    which gives an empty model (show `nosetLabel()`) when the answer had none.
/// 3. A page reports with `sendEvent`: `KXSubviewEventType::reload` with its menu number, or `buy` with
///    the bought row as JSON (`os::model::toJson(row)`: the window reads "id", "title" and "money").
///    Nothing is sent while the block is unset.
/// 4. Requests: `viewModel()` (the props API client) and `handleModel()` (draws and claims), both the
///    page's own, made on first use. POST answers arrive off the main queue: hop to
///    `os::dispatch::mainQueue()` before touching a view or sending an event.
/// 5. Countdowns: name them `countdownKey("row3")` ("<menu>-row3"); the window cancels a page's keys
///    by that prefix when it loads another page or closes.
///
/// The daily-gift corner button (`dayGiftImage()`, tapped: `dayGiftImageClick()`) is placed by the
/// base; the base's own bind and tap do nothing. Pages 11 to 14 call `bindDayGift(model)` in their
/// bind and `claimDayGift(model)` from their `dayGiftImageClick()`; page 15 calls
/// `showDayGiftClaimed()` in its bind.
class KXMallPageCell : public os::ui::TableViewCell {
public:
    using MDict = KXMVPropsGiftsViewModel::MDict;

    /// The daily-gift button's two looks.
    static constexpr char kDayGiftUnclaimed[] = "img_float_gift";
    static constexpr char kDayGiftClaimed[] = "img_float_giftgeted";
    static constexpr char kPlaceholderText[] = "此活动为限时活动，活动时间已结束。";
    static constexpr char kFont[] = "FZCuYuan-M03S";
    static constexpr kit::Style kNosetStyle{.fontName = "Helvetica",
                                            .fontSize = 12,
                                            .textColor = os::ui::Color::rgb(136, 98, 69),
                                            .alignment = os::ui::TextAlignment::Left};

    using TableViewCell::TableViewCell;

    virtual kit::Canvas canvas() const = 0;
    /// Points per design unit of the cell's canvas, on the present screen.
    double scale() const { return kit::scaleOf(canvas()); }

    void setUserInfo(KXJSuperRoleModel userInfo) { userInfo_ = std::move(userInfo); }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }

    /// Fills the page from the page models. The base does nothing.
    virtual void binDataWithEvent(const std::string& event, const MDict& data);

    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    const KXEventHandlerBlock& eventHandlerBlock() const { return eventHandlerBlock_; }
    /// Sends the event when the block is set.
    void sendEvent(KXSubviewEventType type, const os::Json& object) const;

    /// The daily-gift button's action. The base does nothing.
    virtual void dayGiftImageClick() {}

    const std::shared_ptr<KXMVPropsGiftsViewModel>& viewModel();
    KXEventHandleViewModel& handleModel();

    const std::shared_ptr<os::ui::Button>& dayGiftImage() const { return dayGiftImage_; }
    /// The placeholder for an ended event; hidden until a page shows it.
    const std::shared_ptr<os::ui::Label>& nosetLabel() const { return nosetLabel_; }

    /// The model of `menu` in `data`, or an empty one when the answer had none or of another kind.
    template <class Model>
    static Model pageModel(const MDict& data, const std::string& menu) {
        const auto found = data.find(menu);
        if (found == data.end()) return Model{};
        const auto* model = std::get_if<Model>(&found->second);
        return model ? *model : Model{};
    }

    /// What every mall page model starts with (`menu_id`, `day_gift_get`, `rule_1` …), empty when the
    /// answer had none.
    static KXPageHeader pageHeader(const MDict& data, const std::string& menu);

    /// "<menu>-<name>", the form of a page's countdown keys.
    static std::string countdownKey(const std::string& menu, std::string_view name) {
        return menu + "-" + std::string(name);
    }

protected:
    /// Where the daily-gift button goes with each look, in points.
    virtual kit::Placed dayGiftPlace(bool claimed) const = 0;

    // For the layouts' base cells: the views that both have.
    void addDayGiftImage(os::ui::View& parent);
    void addNosetLabel(os::ui::View& parent, const kit::Placed& place);

    // The daily-gift button

    /// On the next turn of the main queue: the claimed look when `day_gift_get` is not 0, else the
    /// unclaimed one.
    void bindDayGift(const KXPageHeader& model);
    /// Claims the day's gift of the model's menu. With rewards: the claimed look (at `claimedFrame`,
    /// in design units, when given), the reward pop-up, and event 1 with the menu number. Without,
    /// the button stays as it is.
    void claimDayGift(const KXPageHeader& model, std::optional<os::Rect> claimedFrame = std::nullopt);
    /// Page 15's look, whatever the model says; it never claims.
    void showDayGiftClaimed(std::optional<os::Rect> frame = std::nullopt);
    void showDayGiftUnclaimed();

private:
    KXJSuperRoleModel userInfo_;
    KXEventHandlerBlock eventHandlerBlock_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    std::unique_ptr<KXEventHandleViewModel> handleModel_;
    std::shared_ptr<os::ui::Button> dayGiftImage_;
    std::shared_ptr<os::ui::Label> nosetLabel_;
};

}  // namespace kx
