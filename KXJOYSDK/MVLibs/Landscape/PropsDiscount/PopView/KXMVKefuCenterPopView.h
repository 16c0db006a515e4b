#pragma once

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQueuedPopView.h"
#include "os/foundation/Value.h"

namespace kx {

/// The service center's free gift, for the queue's "22": the pushed items in a row and "免费领取" to
/// the service page. Either way it takes every "22" out of the queue.
class KXMVKefuCenterPopView : public KXMVQueuedPopView {
public:
    /// The gift as it was pushed: an array of items, or the JSON text of one. Anything else shows an
    /// empty row, and elements that are no item are left out.
    void binData(const os::Json& giftItems);
    void show();
    void dissmiss() override { closeQueued(every("22"), closeBlock_); }
    void toKefuCenterViewClick() { closeQueued(every("22"), popBlock_); }

    /// The items that binData() shows for a pushed gift.
    static std::vector<Items> itemsOf(const os::Json& giftItems);

    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<os::ui::Button>& toKefuCenterView() const { return toKefuCenterView_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::ImageView> contentBg_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
    std::shared_ptr<os::ui::Button> toKefuCenterView_;
};

}  // namespace kx
