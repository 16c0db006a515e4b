/*
 * Keeps the tree of views, their geometry and their pending redraws and layout. Geometry setters
 * change a copy of pose_ and hand it to setPose(), which decides what to animate, redraw and lay
 * out. Redraw and layout requests reach the application only from views whose root is a Window. A
 * view shares ownership of its subviews, while superview_ and a recognizer's view_ are plain
 * pointers back, cleared on removal and in the destructor.
 */
#include "os/ui/View.h"

#include "os/dispatch/CrashGuard.h"
#include "os/ui/Application.h"
#include "os/ui/DisplayList.h"
#include "os/ui/GestureRecognizer.h"
#include "os/ui/Keyboard.h"
#include "os/ui/Screen.h"
#include "os/ui/TextInput.h"
#include "os/ui/ThreadCheck.h"

#include <cxxabi.h>
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace os::ui {
namespace {

// Shared by all views, so a new view or a redraw request takes a number that no other view has
// had.
std::uint64_t lastRevision = 0;

}  // namespace

Point Touch::locationIn(const View* other) const {
    return other ? other->convertFrom(screenLocation, nullptr) : screenLocation;
}

View::View(Rect frame) : revision_(++lastRevision) {
    pose_.box = frame;
}

View::~View() {
    for (const ViewPtr& view : subviews_) view->superview_ = nullptr;
    for (const auto& recognizer : recognizers_) recognizer->view_ = nullptr;
}

// An animation is recorded while pose_ still holds its starting pose. Any change redraws, but only
// a new size asks for layout: moving the bounds origin from 0 to 100 calls boundsDidChange()
// without one.
void View::setPose(const Pose& pose) {
    if (pose == pose_) return;
    if (const Timing* timing = currentAnimationTiming()) animator_.addChange(pose_, pose, *timing);
    const Rect oldBounds = bounds();
    pose_ = pose;
    setNeedsDisplay();
    if (bounds().size() != oldBounds.size()) setNeedsLayout();
    if (bounds() != oldBounds) boundsDidChange(oldBounds);
}

Rect View::frame() const {
    return pose_.transform.isIdentity() ? pose_.box : pose_.toSuperview().apply(bounds());
}

void View::setFrame(Rect frame) {
    Pose pose = pose_;
    pose.box = frame;
    setPose(pose);
}

// Resizing keeps the centre in place: with the anchor in the middle, going from 100 to 50 wide
// moves the left edge in by 25. A new origin alone leaves the box untouched.
void View::setBounds(Rect bounds) {
    Pose pose = pose_;
    pose.origin = {bounds.x, bounds.y};
    if (bounds.size() != pose.box.size()) {
        pose.box.width = bounds.width;
        pose.box.height = bounds.height;
        pose.moveTo(center());
    }
    setPose(pose);
}

void View::setCenter(Point center) {
    Pose pose = pose_;
    pose.moveTo(center);
    setPose(pose);
}

void View::setAnchorPoint(Point anchor) {
    Pose pose = pose_;
    pose.anchor = anchor;
    pose.moveTo(center());
    setPose(pose);
}

void View::setTransform(const Transform& transform) {
    Pose pose = pose_;
    pose.transform = transform;
    setPose(pose);
}

void View::setAlpha(double alpha) {
    Pose pose = pose_;
    pose.alpha = std::clamp(alpha, 0.0, 1.0);
    setPose(pose);
}

// The box is shifted by its distance from the visible frame. A 100 by 50 box at the origin, turned
// a quarter about its centre, has frame x 25, so setX(10) puts the box at -15 and the frame at 10.
void View::setX(double x) {
    const Rect& box = pose_.box;
    setFrame({x + (box.x - frame().x), box.y, box.width, box.height});
}

void View::setY(double y) {
    const Rect& box = pose_.box;
    setFrame({box.x, y + (box.y - frame().y), box.width, box.height});
}

// Goes up from one view to the common ancestor and back down to the other through an inverse. A
// null view, or two separate trees, makes common null, and the climb then goes past the root.
Transform View::transformBetween(const View* from, const View* to) {
    // Stopping at the common ancestor keeps a turn that both views share out of the result.
    const View* common = from;
    while (common && !(to && to->isDescendantOf(*common))) common = common->superview_;
    const auto toCommon = [common](const View* view) {
        Transform transform;
        for (; view != common; view = view->superview_) transform = transform.then(view->pose_.toSuperview());
        return transform;
    };
    return toCommon(from).then(toCommon(to).inverted().value_or(Transform{}));
}

EdgeInsets View::safeAreaInsets() const {
    if (!window()) return {};
    const Rect screen = Screen::main().bounds(), own = convertTo(bounds(), nullptr);
    const EdgeInsets unsafe = Screen::main().safeAreaInsets();
    // With an inset of 40, a view 15 from that screen edge gets 25, one 50 away gets 0, and one
    // reaching past the edge gets the full 40.
    const auto reach = [](double inset, double distance) {
        return std::max(0.0, inset - std::max(0.0, distance));
    };
    return {reach(unsafe.top, own.y), reach(unsafe.left, own.x),
            reach(unsafe.bottom, screen.maxY() - own.maxY()),
            reach(unsafe.right, screen.maxX() - own.maxX())};
}

void View::setHidden(bool hidden) {
    if (update(hidden_, hidden) && hidden) endEditing();
}

void View::setBorder(double width, Color color) {
    update(borderWidth_, width);
    update(borderColor_, color);
}

ImagePtr View::imageForViewWithScale(double scale) {
    layoutIfNeeded();
    Bitmap bitmap = bitmapFor(bounds().size(), scale);
    Canvas canvas(bitmap);
    canvas.fill({canvas.clipBounds()}, Color::black());
    DisplayList list;
    // Undoing toSuperview() keeps the view's own position and turn out of the picture; the bounds
    // origin then moves to the bitmap's corner before scaling to pixels.
    list.add(*this,
             pose_.toSuperview()
                 .inverted()
                 .value_or(Transform{})
                 .then(Transform::translation(-pose_.origin.x, -pose_.origin.y))
                 .then(Transform::scale(scale, scale)),
             canvas.clipBounds());
    const Rect whole = canvas.clipBounds();
    list.draw(canvas, {&whole, 1}, false);
    return Image::fromBitmap(std::move(bitmap), scale);
}

void View::setNeedsDisplay() {
    const MainThreadCheck check("View::setNeedsDisplay", this);
    revision_ = ++lastRevision;
    if (window()) Application::shared().sceneDidChange();
}

Window* View::window() const {
    const View* root = this;
    while (root->superview_) root = root->superview_;
    return dynamic_cast<Window*>(const_cast<View*>(root));
}

// The index counts after the view has been detached, and is clamped to the shortened list: moving
// A in A, B, C to index 3 inserts at 2, the front. Reordering within the same superview redraws
// but skips layout and didMoveToSuperview().
void View::insertSubview(ViewPtr view, std::size_t index) {
    const MainThreadCheck check("View::addSubview", this);
    if (!view) return;
    if (isDescendantOf(*view))
        throw std::invalid_argument("a view cannot be added to itself or to one of its subviews");
    const bool moved = view->superview_ != this;
    view->detach();
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())),
                     view);
    view->superview_ = this;
    view->setNeedsDisplay();
    if (!moved) return;
    setNeedsLayout();
    view->didMoveToSuperview();
}

void View::detach() {
    if (!superview_) return;
    // Must come before superview_ is cleared, while window() can still find the window to redraw.
    setNeedsDisplay();
    // The pointer is cleared before the erase, which may drop the last reference and destroy this
    // view.
    std::erase_if(std::exchange(superview_, nullptr)->subviews_,
                  [this](const ViewPtr& view) { return view.get() == this; });
}

void View::removeFromSuperview() {
    const MainThreadCheck check("View::removeFromSuperview", this);
    if (!superview_) return;
    // Keeps the view alive through didMoveToSuperview(), after its superview has let go of it.
    const ViewPtr self = shared(this);
    endEditing();
    detach();
    didMoveToSuperview();
}

void View::removeAllSubviews() {
    for (const ViewPtr& view : subviews()) view->removeFromSuperview();
}

void View::bringSubviewToFront(const ViewPtr& view) {
    if (view && view->superview_ == this) addSubview(view);
}

void View::sendSubviewToBack(const ViewPtr& view) {
    if (view && view->superview_ == this) insertSubview(view, 0);
}

bool View::isDescendantOf(const View& ancestor) const {
    return this == &ancestor || (superview_ && superview_->isDescendantOf(ancestor));
}

View* View::findTag(long tag) {
    if (tag_ == tag) return this;
    for (const ViewPtr& view : subviews_)
        if (View* found = view->findTag(tag)) return found;
    return nullptr;
}

void View::setNeedsLayout() {
    const MainThreadCheck check("View::setNeedsLayout", this);
    needsLayout_ = true;
    if (window()) Application::shared().scheduleLayout();
}

void View::layoutIfNeeded() {
    if (needsLayout_) {
        // Cleared on both sides: a layout may neither re-enter itself nor ask for itself without end.
        needsLayout_ = false;
        dispatch::guarded([this] { layoutSubviews(); });
        needsLayout_ = false;
    }
    // Subviews come after their parent, so sizes it has just given them are laid out in the same
    // pass.
    for (const ViewPtr& view : subviews()) view->layoutIfNeeded();
}

Size View::sizeThatFits(Size) const {
    return bounds().size();
}

void View::sizeToFit() {
    setSize(sizeThatFits(bounds().size()));
}

// Takes the point in this view's own coordinates and tries the last subview first, as it is in
// front. A subview is out of reach outside its parent's bounds, or when its transform cannot be
// inverted.
View* View::hitTest(Point point) {
    if (hidden_ || !userInteractionEnabled_ || pose_.alpha <= 0.01 || !bounds().contains(point))
        return nullptr;
    for (auto view = subviews_.rbegin(); view != subviews_.rend(); ++view) {
        const auto toSubview = (*view)->pose_.toSuperview().inverted();
        if (View* hit = toSubview ? (*view)->hitTest(toSubview->apply(point)) : nullptr) return hit;
    }
    return this;
}

// Unhandled touches climb the superviews, as in the three methods below, and are dropped at the
// root.
void View::touchesBegan(const Touch& touch) {
    if (superview_) superview_->touchesBegan(touch);
}

void View::touchesMoved(const Touch& touch) {
    if (superview_) superview_->touchesMoved(touch);
}

void View::touchesEnded(const Touch& touch) {
    if (superview_) superview_->touchesEnded(touch);
}

void View::touchesCancelled(const Touch& touch) {
    if (superview_) superview_->touchesCancelled(touch);
}

void View::addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    // The by-value parameter keeps the recognizer alive while its former view lets go of it.
    if (recognizer->view_) recognizer->view_->removeGestureRecognizer(recognizer);
    recognizer->view_ = this;
    recognizers_.push_back(std::move(recognizer));
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (recognizer->view_ != this) return;
    recognizer->view_ = nullptr;
    recognizers_.erase(std::ranges::find(recognizers_, recognizer));
}

void View::endEditing() {
    const auto input = Keyboard::shared().firstResponder();
    if (input && input->view().isDescendantOf(*this)) input->resignFirstResponder();
}

void View::addAnimation(Animation animation, std::string key) {
    animator_.addEffect(std::move(animation), std::move(key));
    setNeedsDisplay();
}

void View::removeAnimation(const std::string& key) {
    animator_.removeEffect(key);
    setNeedsDisplay();
}

void View::removeAllAnimations() {
    // Drops the pose changes recorded by setPose() along with the keyed effects.
    animator_ = {};
    setNeedsDisplay();
}

std::string View::className() const {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : typeid(*this).name();
    // The search for the scope stops at the first template bracket, so app::List<os::ui::Row>
    // gives List<os::ui::Row>. Without a bracket, find() returns npos and the whole name is
    // searched.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace os::ui
