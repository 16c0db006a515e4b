#pragma once

#include "os/foundation/Value.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// One row of the server-opening summary.
class KXMVKaifuShowView : public os::ui::View {
public:
    /// Values of an entry's "openStatus".
    static constexpr int64_t kOpeningSoon = 0, kLatest = 1;

    /// The summary and its rows are drawn this much larger than their design.
    static double magnification(bool landscape);

    /// `entry` is {"serviceName", "openTime", "openStatus"}.
    void binData(const os::Json& entry);

    const std::shared_ptr<os::ui::ImageView>& bgImage() const { return bgImage_; }
    const std::shared_ptr<os::ui::ImageView>& iconImage() const { return iconImage_; }
    const std::shared_ptr<os::ui::ImageView>& lineImage() const { return lineImage_; }
    const std::shared_ptr<os::ui::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<os::ui::Label>& nameLabel() const { return nameLabel_; }
    const std::shared_ptr<os::ui::Label>& timeLabel() const { return timeLabel_; }

protected:
    void didCreate() override;

private:
    std::shared_ptr<os::ui::ImageView> bgImage_, iconImage_, lineImage_;
    std::shared_ptr<os::ui::Label> titleLabel_, nameLabel_, timeLabel_;
};

}  // namespace kx
