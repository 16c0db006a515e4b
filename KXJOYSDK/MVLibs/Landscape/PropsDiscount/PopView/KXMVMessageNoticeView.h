#pragma once

#include <cstdint>

#include "KXMVNimbSDK/MVLibs/Main/Logic/KXJSuperRoleModel.h"
#include "os/ui/Button.h"
#include "os/ui/GestureRecognizer.h"
#include "os/ui/Label.h"

namespace kx {

/// The floating message badge: one for the process, in plain points, at the screen's right edge.
/// It slides in with the message sound and pulses; it can be dragged and snaps to the nearer side.
/// A tap opens the service page on its notices, and only a tap takes the badge away. Main thread.
class KXMVMessageNoticeView : public os::ui::View {
public:
    static constexpr char kMessageCenterKey[] = "KXKMessageCenter";
    static constexpr char kSound[] = "sms-received1";
    static constexpr double kSide = 36;
    static constexpr double kTop = 100;

    static KXMVMessageNoticeView& sharedInstance();

    /// The count ("99+" above 99), then in from beyond the right edge, with the sound; each call
    /// starts over from there.
    void show(int64_t count);
    void setUserInfo(KXJSuperRoleModel role) { userInfo_ = std::move(role); }
    const KXJSuperRoleModel& userInfo() const { return userInfo_; }
    /// Off toward the nearer edge, and out of the window.
    void dissmiss();

    void btnTap();
    void moveSuspend(os::ui::PanGestureRecognizer& pan);
    /// To the side of the screen that the finger let go on, past the safe area.
    void judgeLeftOrRight(os::Point finger);
    /// The endless pulse; one however often it is asked for.
    static void shakeToShow(os::ui::View& view);
    static void playSystemSound();

    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }
    const std::shared_ptr<os::ui::Button>& button() const { return button_; }

protected:
    void didCreate() override;

private:
    /// Where a badge at rest stands on the right.
    double restingRight() const;

    KXJSuperRoleModel userInfo_;
    std::shared_ptr<os::ui::Button> button_;
    std::shared_ptr<os::ui::Label> countLabel_;
    /// Renewed by each show, so that an earlier dismissal does not take a new showing away.
    uint64_t showing_ = 0;
};

}  // namespace kx
