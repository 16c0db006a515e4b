#pragma once

#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVBulletinView.h"
#include "os/foundation/Value.h"
#include "os/ui/ScrollView.h"

namespace kx {

/// The full list of server openings: names and times that scroll below a fixed header.
class KXMVOpenServiceView : public KXMVBulletinView {
public:
    /// `entries` is an array of {"serviceName", "openTime"}. The row `indexFirst`, if there is
    /// one, starts at the top.
    void binData(const os::Json& entries, int64_t indexFirst);

    const os::Json& osArray() const { return osArray_; }
    const os::ui::ViewPtr& contentView() const { return contentView_; }
    const std::shared_ptr<os::ui::ScrollView>& scrollView() const { return scrollView_; }

protected:
    void didCreate() override;

private:
    os::Json osArray_ = os::Json::array();
    os::ui::ViewPtr contentView_;
    std::shared_ptr<os::ui::ScrollView> scrollView_;
};

}  // namespace kx
