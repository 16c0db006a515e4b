#pragma once

#include "os/ui/Animator.h"
#include "os/ui/Canvas.h"
#include "os/ui/Object.h"

#include <cstdint>

namespace os::ui {

class GestureRecognizer;
class View;
class Window;
using ViewPtr = std::shared_ptr<View>;

struct Touch {
    Point screenLocation;
    View* view = nullptr;  ///< The view that the touch went down on.

    /// In the coordinates of `other`; on the screen for null.
    Point locationIn(const View* other) const;
};

/// A rectangle of the interface, measured in points. A view owns its subviews. Main thread only.
///
///     class Dialog : public View {
///         void didCreate() override {
///             close_ = add<Button>(Rect{0, 0, 80, 30});
///             close_->addAction(weakAction(this, &Dialog::removeFromSuperview));
///         }
///         std::shared_ptr<Button> close_;
///     };
///     Application::shared().keyWindow()->addSubview(make<Dialog>());
class View : public Object {
public:
    explicit View(Rect frame = {});
    ~View() override;

    // Geometry

    /// In the superview's coordinates; for a transformed view, the rectangle that encloses it.
    Rect frame() const;
    /// Places the view as it lies before its transform.
    void setFrame(Rect frame);
    /// The view's own coordinates. Setting another size keeps the centre.
    Rect bounds() const { return pose_.bounds(); }
    void setBounds(Rect bounds);
    /// Where the anchor point lies in the superview.
    Point center() const { return pose_.position(); }
    void setCenter(Point center);
    /// What the transform turns about, in fractions of the size. Setting it keeps center(), so the view
    /// moves.
    Point anchorPoint() const { return pose_.anchor; }
    void setAnchorPoint(Point anchor);
    const Transform& transform() const { return pose_.transform; }
    void setTransform(const Transform& transform);

    /// Parts of the frame and the centre; each setter leaves the other parts as they are.
    double x() const { return frame().x; }
    double y() const { return frame().y; }
    double width() const { return frame().width; }
    double height() const { return frame().height; }
    double left() const { return x(); }
    double right() const { return x() + width(); }
    double bottom() const { return y() + height(); }
    double centerX() const { return center().x; }
    double centerY() const { return center().y; }
    Size size() const { return {width(), height()}; }
    void setX(double x);
    void setY(double y);
    void setWidth(double width) { setSize({width, pose_.box.height}); }
    void setHeight(double height) { setSize({pose_.box.width, height}); }
    void setLeft(double left) { setX(left); }
    void setRight(double right) { setX(right - width()); }
    void setBottom(double bottom) { setY(bottom - height()); }
    void setCenterX(double x) { setCenter({x, centerY()}); }
    void setCenterY(double y) { setCenter({centerX(), y}); }
    void setSize(Size size) { setFrame({pose_.box.x, pose_.box.y, size.width, size.height}); }
    Point sharpCenter() const { return center(); }
    void setFramePreservingHeight(Rect frame) { setFrame({frame.x, frame.y, frame.width, height()}); }

    /// Between this view's coordinates and another's; null stands for the screen.
    Point convertTo(Point point, const View* other) const {
        return transformBetween(this, other).apply(point);
    }
    Rect convertTo(const Rect& rect, const View* other) const {
        return transformBetween(this, other).apply(rect);
    }
    Point convertFrom(Point point, const View* other) const {
        return transformBetween(other, this).apply(point);
    }
    Rect convertFrom(const Rect& rect, const View* other) const {
        return transformBetween(other, this).apply(rect);
    }
    /// How far the screen's unsafe edges reach into this view.
    EdgeInsets safeAreaInsets() const;

    // Look

    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    double alpha() const { return pose_.alpha; }
    void setAlpha(double alpha);
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { update(backgroundColor_, color); }
    /// Rounds the background and the border; the content too when the view clips.
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius) { update(cornerRadius_, radius); }
    double borderWidth() const { return borderWidth_; }
    Color borderColor() const { return borderColor_; }
    void setBorder(double width, Color color);
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips) { update(clipsToBounds_, clips); }
    /// Only what lies inside the mask is drawn of the view and its subviews.
    const std::optional<RoundedRect>& mask() const { return mask_; }
    void setMask(std::optional<RoundedRect> mask) { update(mask_, mask); }
    /// The view and its subviews as an opaque picture with `scale` pixels per point.
    ImagePtr imageForViewWithScale(double scale);

    // Tree

    View* superview() const { return superview_; }
    Window* window() const;
    /// Back to front. A copy, so views may be removed while it is walked.
    std::vector<ViewPtr> subviews() const { return subviews_; }
    /// Takes the view from its former superview and puts it in front. Null is ignored.
    void addSubview(ViewPtr view) { insertSubview(std::move(view), subviews_.size()); }
    void insertSubview(ViewPtr view, std::size_t index);
    /// Creates a view and adds it.
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto view = make<T>(std::forward<Args>(args)...);
        addSubview(view);
        return view;
    }
    /// Destroys the view if nothing else holds it. Touch handlers and weakAction() callbacks do.
    void removeFromSuperview();
    void removeAllSubviews();
    void bringSubviewToFront(const ViewPtr& view);
    void sendSubviewToBack(const ViewPtr& view);
    /// True for the view itself too.
    bool isDescendantOf(const View& ancestor) const;

    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    /// This view or the first below it with the tag; null when there is none or it is no T.
    template <class T = View>
    std::shared_ptr<T> viewWithTag(long tag) {
        return shared(dynamic_cast<T*>(findTag(tag)));
    }
    /// The direct subviews that are a T, back to front.
    template <class T>
    std::vector<std::shared_ptr<T>> subviewsOfType() const {
        std::vector<std::shared_ptr<T>> found;
        for (const ViewPtr& view : subviews_)
            if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(std::move(match));
        return found;
    }
    /// The nearest view above this one that is a T, or null.
    template <class T>
    T* ancestorOfType() const {
        for (View* view = superview_; view; view = view->superview_)
            if (auto* match = dynamic_cast<T*>(view)) return match;
        return nullptr;
    }

    // Layout

    /// Asks for layoutSubviews(), as a new size or subview does. For a view in a window it runs on
    /// the next turn of the main queue, or earlier when the view is drawn or touched.
    void setNeedsLayout();
    void layoutIfNeeded();
    virtual Size sizeThatFits(Size limit) const;
    virtual void sizeToFit();

    // Touches

    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    /// The frontmost view of this tree that takes a touch at `point` of this view's coordinates.
    virtual View* hitTest(Point point);
    /// Unless overridden, these pass the touch on to the superview.
    virtual void touchesBegan(const Touch& touch);
    virtual void touchesMoved(const Touch& touch);
    virtual void touchesEnded(const Touch& touch);
    virtual void touchesCancelled(const Touch& touch);
    void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
    /// Has the text input that is being edited resign, if it is this view or inside it. Removing
    /// or hiding the view does so too.
    void endEditing();

    // Animation

    /// Replaces a running animation of the same key, unless the key is empty.
    void addAnimation(Animation animation, std::string key = {});
    void removeAnimation(const std::string& key);
    /// Also ends those of animate(), whose completions still run on time.
    void removeAllAnimations();
    bool hasAnimation(const std::string& key) const { return animator_.hasEffect(key); }
    bool isAnimating() const { return animator_.isRunning(animationTime()); }
    /// The view as it is drawn at this moment.
    Pose presentation() const { return animator_.presented(pose_, animationTime()); }

    // For the dump and the driver

    /// Without namespaces.
    std::string className() const;
    virtual std::string displayedText() const { return {}; }
    virtual std::vector<std::string> imageNames() const { return {}; }

protected:
    virtual void layoutSubviews() {}
    /// Runs after the bounds' size or origin has changed.
    virtual void boundsDidChange(const Rect& /*oldBounds*/) {}
    virtual void didMoveToSuperview() {}

    /// Draws the content, over the background and under the subviews. It must change no view.
    virtual void draw(Canvas& /*canvas*/, const Rect& /*bounds*/) const {}
    /// The area that draw() may paint.
    virtual Rect drawnArea(const Rect& bounds) const { return bounds; }
    /// A part of it that draw() surely covers with opaque pixels at `pixelsPerPoint`, upright, whatever
    /// lay there before: what is under it need not be drawn.
    virtual Rect opaqueArea(const Rect& /*bounds*/, double /*pixelsPerPoint*/) const { return {}; }
    /// Seconds until the content changes by itself.
    virtual double contentLifetime() const { return kForever; }
    void setNeedsDisplay();
    /// Sets a field that affects the look; true when it changed.
    template <class T>
    bool update(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        setNeedsDisplay();
        return true;
    }

private:
    friend class DisplayList;

    static Transform transformBetween(const View* from, const View* to);
    void setPose(const Pose& pose);
    void detach();
    View* findTag(long tag);

    Pose pose_;
    Animator animator_;
    Color backgroundColor_;
    Color borderColor_;
    double borderWidth_ = 0;
    double cornerRadius_ = 0;
    std::optional<RoundedRect> mask_;
    bool hidden_ = false;
    bool clipsToBounds_ = false;
    bool userInteractionEnabled_ = true;
    bool needsLayout_ = true;
    long tag_ = 0;
    std::uint64_t revision_ = 0;  ///< Unique among all views; renewed when this one must be redrawn.
    View* superview_ = nullptr;
    std::vector<ViewPtr> subviews_;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
};

}  // namespace os::ui
