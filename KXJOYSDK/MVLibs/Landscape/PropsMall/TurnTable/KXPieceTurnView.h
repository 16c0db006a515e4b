#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"
#include "os/ui/Button.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

namespace kx {

/// One of the eight segments of a turntable wheel: a prize's icon in its frame, its caption, and the
/// arrow of the marked look. One class for both layouts: it takes its scale from the status bar when
/// it is built. A tap on its icon area shows the prize's tooltip.
class KXPieceTurnView : public os::ui::View {
public:
    using Segments = std::vector<std::shared_ptr<KXPieceTurnView>>;

    using View::View;

    /// How a page puts its segments on its wheel image.
    struct Wheel {
        double segmentWidth;  ///< design units
        double lift;          ///< points above the wheel's centre where the segments meet
        /// Empty keeps the segment's own arrow.
        std::string_view arrowImage;
    };

    /// Places eight segments on the wheel, segment i turned by i·π/4 clockwise from straight up,
    /// segment 0 marked. `scale` is the page's points per design unit.
    static Segments placeOnWheel(os::ui::View& wheel, const Wheel& shape, double scale);
    /// One step of the marker: `from` loses the marked look and `to` takes it.
    static void markerStep(KXPieceTurnView& from, KXPieceTurnView& to);

    /// Keeps the row, loads its icon and shows its name as the caption.
    void setItem(std::optional<Items> item);
    const std::optional<Items>& item() const { return item_; }
    /// The tooltip's type (15 for the online-time turntable).
    void setType(int64_t type) { type_ = type; }
    int64_t type() const { return type_; }

    void setMarked(bool marked);
    bool isMarked() const { return selectBtn_->isSelected(); }

    /// The action of the tip button.
    void tapTurnView();

    const std::shared_ptr<os::ui::ImageView>& maskingBg() const { return maskingBg_; }
    const std::shared_ptr<os::ui::ImageView>& iconBg() const { return iconBg_; }
    const std::shared_ptr<os::ui::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<os::ui::ImageView>& arrow() const { return arrow_; }
    const std::shared_ptr<os::ui::Label>& name() const { return name_; }
    const std::shared_ptr<os::ui::Button>& selectBtn() const { return selectBtn_; }
    const std::shared_ptr<os::ui::Button>& tipsBtn() const { return tipsBtn_; }

protected:
    void didCreate() override;

private:
    std::optional<Items> item_;
    int64_t type_ = 0;
    std::shared_ptr<os::ui::ImageView> maskingBg_, iconBg_, icon_, arrow_;
    std::shared_ptr<os::ui::Label> name_;
    std::shared_ptr<os::ui::Button> selectBtn_, tipsBtn_;
};

}  // namespace kx
