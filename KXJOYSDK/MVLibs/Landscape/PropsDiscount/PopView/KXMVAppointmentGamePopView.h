#pragma once

#include <memory>
#include <string>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQueuedPopView.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVPropsGiftsViewModel.h"
#include "KXJOYSDK/MVLibs/Main/Push/KXMVSuperMessageModel.h"
#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/ui/Label.h"
#include "os/ui/TextView.h"

namespace kx {

/// The launch of a game that the player booked, for the queue's "212": its icon (animated for a
/// GIF), name and launch date, and "前往下载", which reports the click and stays open. Only the close
/// button closes it; it touches no queue entry.
class KXMVAppointmentGamePopView : public KXMVQueuedPopView {
public:
    /// The pushed appointment: "gameIcon", "gameName" and "openTime" (ms since 1970) of its params.
    void binData(const KXMVSuperMessageModel& message);
    void setUserInfo(KXJSuperRoleModel role) { userInfo_ = std::move(role); }
    void show();
    void dissmiss() override { closeQueued({}, closeBlock_); }
    /// Every tap sends a download report; an accepted one opens the link that it answers.
    void submitBtnClick();

    /// The calendar day, "yyyy-MM-dd" in the device's time zone, of a text's number of seconds since
    /// 1970; empty when the day cannot be told.
    static std::string getTimeFromTimestamp(const std::string& seconds);

    const KXMVSuperMessageModel& messageModel() const { return messageModel_; }
    const std::shared_ptr<os::ui::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<os::ui::ImageView>& iconImge() const { return iconImge_; }
    const std::shared_ptr<os::ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<os::ui::TextView>& gameDesc() const { return gameDesc_; }
    const std::shared_ptr<os::ui::Button>& submitBtn() const { return submitBtn_; }

protected:
    void didCreate() override;

private:
    KXMVPropsGiftsViewModel& viewModel();

    KXJSuperRoleModel userInfo_;
    KXMVSuperMessageModel messageModel_;
    std::shared_ptr<KXMVPropsGiftsViewModel> viewModel_;
    std::shared_ptr<os::ui::View> contentBg_;
    std::shared_ptr<os::ui::ImageView> icon_, iconImge_;
    std::shared_ptr<os::ui::Label> nameLabel_;
    std::shared_ptr<os::ui::TextView> gameDesc_;
    std::shared_ptr<os::ui::Button> submitBtn_;
};

}  // namespace kx
