/*
 * Keeps a fill view as wide as the progress's share of the bar.
 */
#include "os/ui/ProgressBar.h"

#include <algorithm>

namespace os::ui {

ProgressBar::ProgressBar(Rect frame) : View(frame), fill_(add<View>()) {
    setUserInteractionEnabled(false);
    setTrackColor(Color::gray(0.85));
    setProgressColor(Color::accent());
}

void ProgressBar::setProgress(double progress, bool animated) {
    // Settles the fill at the old progress first, so an animation starts from there.
    layoutSubviews();
    // NaN fails the comparison and becomes 0.
    progress_ = progress > 0 ? std::min(progress, 1.0) : 0;
    if (animated) return animate(0.25, [this] { layoutSubviews(); });
    fill_->removeAllAnimations();
    layoutSubviews();
}

void ProgressBar::layoutSubviews() {
    fill_->setFrame({0, 0, bounds().width * progress_, bounds().height});
}

}  // namespace os::ui
