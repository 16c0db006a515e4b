#pragma once

#include "os/ui/View.h"

namespace os::ui {

class PanGestureRecognizer;
class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    virtual void scrollViewDidEndDragging(ScrollView&) {}
};

/// A clipping window onto larger content, which follows a drag as far as its edges. It neither
/// bounces nor shows indicators.
class ScrollView : public View {
public:
    explicit ScrollView(Rect frame = {});

    Size contentSize() const { return contentSize_; }
    /// Content that shrinks takes the offset back with it.
    void setContentSize(Size size);
    Point contentOffset() const { return {bounds().x, bounds().y}; }
    /// Not limited to the content. Animated, it is reached in steps over 0.3 seconds.
    void setContentOffset(Point offset, bool animated = false);
    /// The nearest offset that shows nothing but content.
    Point clampedOffset(Point offset) const;
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
    bool isDragging() const { return dragStartOffset_.has_value(); }
    void setScrollDelegate(std::weak_ptr<ScrollViewDelegate> delegate) {
        scrollDelegate_ = std::move(delegate);
    }

protected:
    /// Asks for a layout at every new offset, so layoutSubviews() can bring in what is visible.
    void boundsDidChange(const Rect& oldBounds) override;

private:
    struct Glide {
        Point from, to;
    };

    bool shouldFollow(const PanGestureRecognizer& pan) const;
    void follow(const PanGestureRecognizer& pan);
    void moveTo(Point offset);
    void notify(void (ScrollViewDelegate::*event)(ScrollView&));

    Size contentSize_;
    bool scrollEnabled_ = true;
    std::optional<Point> dragStartOffset_;
    std::shared_ptr<Glide> glide_;
    std::weak_ptr<ScrollViewDelegate> scrollDelegate_;
};

}  // namespace os::ui
