#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXInFlight.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXSubviewEventType.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXEventHandleViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/ui/Button.h"
#include "os/ui/Label.h"
#include "os/ui/TableView.h"

namespace kx {

/// The props page interface, which every center's base page cells share (the mall's
/// `KXPropsRightBaseCell` and `KXPorContentMallCell`, the gift and discount centers' `KXRightViewCell`
/// and `KXPorContentGiftCell`). A page is a cell of its layout's page host and is made and driven only
/// by the host:
///
/// 1. Made once per class and host table; `didCreate()` is the page's drawIt. A page overrides it,
///    calls its base first (which builds the tip, the daily-gift button and the placeholder) and then
///    adds its own views on `contentView()`. Its size is the host's row by then.
/// 2. At every bind, in this order: `setUserInfo`, `binDataWithEvent(menu, data, subViewIndex)`,
///    `setEventHandlerBlock` (and in portrait `setSelectBlock`, `setDay_selectBlock`). A page overrides
///    the two-argument `binDataWithEvent` and reads `subViewIndex()` there. The same cell is bound
///    again at each reload of its menu, so `binDataWithEvent` sets every view anew. `data` is the
///    window's page models by menu number;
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
/// base; the base's own bind and tap do nothing. A page that offers the gift calls `bindDayGift(model)`
/// in its bind and `claimDayGift(model)` from its `dayGiftImageClick()`; a page that always shows it
/// claimed calls `showDayGiftClaimed()` in its bind. The layouts' base cells give the two looks.
class KXPropsPageCell : public os::ui::TableViewCell {
public:
    using MDict = KXMVPropsGiftsViewModel::MDict;
    using IndexBlock = std::function<void(int64_t index)>;

    /// The daily-gift button's two pictures, whichever folder a center takes them from.
    static constexpr char kDayGiftUnclaimed[] = "img_float_gift";
    static constexpr char kDayGiftClaimed[] = "img_float_giftgeted";
    /// One look of the daily-gift button: its place in points, its picture, and whether it comes to
    /// the front of the page's views.
    struct DayGiftLook {
        kit::Placed place;
        std::string image;
        bool raised = false;
    };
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

    /// The host's bind: keeps the menu number and the sub-page, then fills the page.
    void binDataWithEvent(const std::string& event, const MDict& data, int64_t subViewIndex) {
        eventID_ = event;
        subViewIndex_ = subViewIndex;
        binDataWithEvent(event, data);
    }
    /// Fills the page from the page models. The base does nothing.
    virtual void binDataWithEvent(const std::string& event, const MDict& data);
    /// The menu number and sub-page of the last bind.
    const std::string& eventID() const { return eventID_; }
    int64_t subViewIndex() const { return subViewIndex_; }

    void setEventHandlerBlock(KXEventHandlerBlock block) { eventHandlerBlock_ = std::move(block); }
    const KXEventHandlerBlock& eventHandlerBlock() const { return eventHandlerBlock_; }
    /// Sends the event when the block is set.
    void sendEvent(KXSubviewEventType type, const os::Json& object) const;

    /// Portrait pages with a sub-menu of their own tell the container its index.
    void setSelectBlock(IndexBlock block) { selectBlock_ = std::move(block); }
    const IndexBlock& selectBlock() const { return selectBlock_; }
    /// Portrait pages that switch to another sub-page ask the container to load it.
    void setDay_selectBlock(IndexBlock block) { day_selectBlock_ = std::move(block); }
    const IndexBlock& day_selectBlock() const { return day_selectBlock_; }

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

    /// What every page model starts with (`menu_id`, `day_gift_get`, `rule_1` …), empty when the
    /// answer had none.
    static KXPageHeader pageHeader(const MDict& data, const std::string& menu);

    /// "<menu>-<name>", the form of a page's countdown keys.
    static std::string countdownKey(const std::string& menu, std::string_view name) {
        return menu + "-" + std::string(name);
    }

protected:
    /// The daily-gift button's look, claimed or not.
    virtual DayGiftLook dayGiftLook(bool claimed) const = 0;

    // For the layouts' base cells: the views that both have.
    /// The button, at first in `place` with no picture.
    void addDayGiftImage(os::ui::View& parent, const kit::Placed& place);
    void addNosetLabel(os::ui::View& parent, const kit::Placed& place);

    // The daily-gift button

    /// On the next turn of the main queue: the claimed look when `day_gift_get` is not 0, else the
    /// unclaimed one.
    void bindDayGift(const KXPageHeader& model);
    /// Claims the day's gift of the model's menu, one claim at a time. With rewards: the claimed look
    /// (at `claimedFrame`, in design units, when given), the reward pop-up, and event 1 with the menu
    /// number; when the page shows another menu by then, the button keeps that menu's look. Without
    /// rewards, or refused, or failed, the button stays as it is and takes taps again.
    void claimDayGift(const KXPageHeader& model, std::optional<os::Rect> claimedFrame = std::nullopt);
    bool isClaimingDayGift() const { return dayGiftClaim_.busy(); }
    /// The look of a page whose gift always shows as claimed; it never claims.
    void showDayGiftClaimed(std::optional<os::Rect> frame = std::nullopt);
    void showDayGiftUnclaimed();

private:
    void showDayGiftLook(bool claimed, std::optional<os::Rect> frame = std::nullopt);

    KXJSuperRoleModel userInfo_;
    std::string eventID_;
    int64_t subViewIndex_ = 0;
    KXEventHandlerBlock eventHandlerBlock_;
    IndexBlock selectBlock_, day_selectBlock_;
    KXInFlight dayGiftClaim_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    std::unique_ptr<KXEventHandleViewModel> handleModel_;
    std::shared_ptr<os::ui::Button> dayGiftImage_;
    std::shared_ptr<os::ui::Label> nosetLabel_;
};

}  // namespace kx
