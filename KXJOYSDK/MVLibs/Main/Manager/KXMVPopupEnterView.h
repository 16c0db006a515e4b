#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "os/ui/Button.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The "three in one" entrance: a strip that slides in from the left or right edge over the dimmed
/// game, with the icons of the gift center, the mall and the discount center. "propmall_position"
/// ("1,200": the right edge, its top at 200 points) places it. A bar is shown once; a touch outside
/// the strip, the arrow or an icon closes it. Main thread only.
class KXMVPopupEnterView : public os::ui::View {
public:
    static constexpr double kIconStep = 46.5;
    static constexpr double kStripHeight = 63;
    static constexpr double kSlideTime = 0.3;
    /// An icon opens its center once the bar has slid away.
    static constexpr double kOpenDelay = 0.3;

    void drawIt();
    void initbarWithIsRight(bool isRight);
    /// Adds the cover and the bar to the key window and slides the strip in.
    void show();
    /// Slides the strip out, then removes the cover and the bar.
    void dissmiss();
    void btnTap(int64_t tag);
    /// Opens the center of an icon: 0 the gift center, 1 the mall, 2 the discount center.
    static void delayedAction(int64_t index);
    static os::ui::ImagePtr resizableImage(const std::string& name);

    const std::shared_ptr<os::ui::Button>& coverView() const { return coverView_; }
    const std::shared_ptr<os::ui::View>& contentView() const { return contentView_; }
    double barY() const { return barY_; }
    int64_t number() const { return number_; }
    bool isRight() const { return isRight_; }
    const std::vector<std::string>& buttonImages() const { return buttonImages_; }
    /// The strip's width for the icons.
    double stripWidth() const { return static_cast<double>(number_) * kIconStep + 10 + 20; }

protected:
    void didCreate() override;
    void touchesBegan(const os::ui::Touch& touch) override;

private:
    std::shared_ptr<os::ui::Button> coverView_;
    std::shared_ptr<os::ui::View> contentView_;
    double barY_ = 100;
    int64_t number_ = 3;
    bool isRight_ = false;
    std::vector<std::string> buttonImages_;
    bool closing_ = false;
};

}  // namespace kx
