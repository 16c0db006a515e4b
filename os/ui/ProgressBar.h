/*
 * Declares a view whose own background is the track and whose subview is the fill.
 */
#pragma once

#include "os/ui/View.h"

namespace os::ui {

/// A track filled from the left.
class ProgressBar : public View {
public:
    explicit ProgressBar(Rect frame = {});

    /// In 0...1.
    double progress() const { return progress_; }
    // Values outside the range are clamped, and NaN counts as 0.
    void setProgress(double progress, bool animated = false);
    void setProgressColor(Color color) { fill_->setBackgroundColor(color); }
    void setTrackColor(Color color) { setBackgroundColor(color); }

protected:
    void layoutSubviews() override;

private:
    double progress_ = 0;
    ViewPtr fill_;
};

}  // namespace os::ui
