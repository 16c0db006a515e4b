#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQueuedPopView.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVTimeLevelModel.h"

namespace kx {

/// The level offer, for the queue's "7": the offer's items in a row, and "前往" to the limited
/// purchase. Either way it takes every "7" out of the queue.
class KXMVLimitBuyPopView : public KXMVQueuedPopView {
public:
    /// The row, the first item at its right end.
    void binData(const std::vector<KXMVTLFitems>& items) { fillRow(*scrollView_, items, true, 65); }
    void show();
    void dissmiss() override { closeQueued(every("7"), closeBlock_); }
    void toLimitBuyViewClick() { closeQueued(every("7"), popBlock_); }

    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& toLimitBuyView() const { return toLimitBuyView_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> toLimitBuyView_;
};

}  // namespace kx
