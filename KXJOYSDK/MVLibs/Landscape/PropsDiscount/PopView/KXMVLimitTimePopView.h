#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQueuedPopView.h"
#include "os/ui/Label.h"

namespace kx {

/// The time-limited offer's banner, for the queue's "2". It closes by itself after five seconds;
/// "立即前往" leads to the time-limited gifts. Either way it takes every "2" out of the queue.
class KXMVLimitTimePopView : public KXMVQueuedPopView {
public:
    static constexpr char kCountdownKey[] = "LimitTimePopClose";
    static constexpr double kSeconds = 5;

    /// Run, once the banner has gone, after "立即前往"; the close block is not.
    void setViewBlock(Block block) { setPopBlock(std::move(block)); }
    /// On the app's window, over a clear cover; the countdown starts.
    void show();
    /// The close button and the countdown's end.
    void dissmiss() override { closeQueued(every("2"), closeBlock_); }
    void toLimitTimeBtnClick() { closeQueued(every("2"), popBlock_); }

    const std::shared_ptr<os::ui::Button>& toLimitTimeBtn() const { return toLimitTimeBtn_; }
    const std::shared_ptr<os::ui::Label>& countLabel() const { return countLabel_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::Button> toLimitTimeBtn_;
    std::shared_ptr<os::ui::Label> countLabel_;
};

}  // namespace kx
