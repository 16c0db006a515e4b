#pragma once

#include "os/ui/View.h"

namespace os::ui {
class TextView;
}

/// Acts as the player, for tests and demos. Searches cover the views that are shown (no hidden or
/// fully transparent ancestor) in all windows, or below `root`. Input takes the same way as the
/// game's, so a covered or disabled view does not react.
namespace os::ui::driver {

/// Back to front.
std::vector<ViewPtr> shownViews(const ViewPtr& root = nullptr);
/// The texts of the shown views, back to front.
std::vector<std::string> texts(const ViewPtr& root = nullptr);

template <class T = View>
std::vector<std::shared_ptr<T>> findAll(const ViewPtr& root = nullptr) {
    std::vector<std::shared_ptr<T>> found;
    for (const ViewPtr& view : shownViews(root))
        if (auto match = std::dynamic_pointer_cast<T>(view)) found.push_back(std::move(match));
    return found;
}

/// The frontmost T that `matches`, or null; likewise the searches below.
template <class T = View, class Predicate>
std::shared_ptr<T> findIf(Predicate matches, const ViewPtr& root = nullptr) {
    const auto all = findAll<T>(root);
    for (auto view = all.rbegin(); view != all.rend(); ++view)
        if (matches(**view)) return *view;
    return nullptr;
}

template <class T>
std::shared_ptr<T> find(const ViewPtr& root = nullptr) {
    return findIf<T>([](const View&) { return true; }, root);
}

template <class T = View>
std::shared_ptr<T> findText(std::string_view text, const ViewPtr& root = nullptr) {
    return findIf<T>([&](const View& view) { return view.displayedText() == text; }, root);
}

template <class T = View>
std::shared_ptr<T> findTag(long tag, const ViewPtr& root = nullptr) {
    return findIf<T>([&](const View& view) { return view.tag() == tag; }, root);
}

/// Whether the view shows an image whose name ends in `name`.
bool showsImage(const View& view, std::string_view name);

template <class T = View>
std::shared_ptr<T> findImage(std::string_view name, const ViewPtr& root = nullptr) {
    return findIf<T>([&](const View& view) { return showsImage(view, name); }, root);
}

/// The middle of the view on the screen.
Point centerOf(const View& view);

/// Answers whether the views consumed the tap.
bool tapAt(Point screenLocation);
/// Taps the middle of the view. True when the tap went to the view, to a view inside it or, for a
/// view that takes no touches, to one around it. Null gives false.
bool tap(const ViewPtr& view);
bool tapText(std::string_view text, const ViewPtr& root = nullptr);

/// Presses, moves in a few steps and lifts. Answers whether the views consumed the drag.
bool drag(Point from, Point to);
bool dragBy(const ViewPtr& view, Point distance);

/// The shown list cell (table or collection view row) that shows `text`, frontmost first; null when
/// none does. For the rows that share their button's caption ("领取", "购买"):
///
///     driver::tapText("领取", driver::cellShowing("首充礼包"));
ViewPtr cellShowing(std::string_view text, const ViewPtr& root = nullptr);

/// Every lookup below `root`, which must be shown: `driver::within(cell).tapText("领取")`.
class Scope {
public:
    explicit Scope(ViewPtr root) : root_(std::move(root)) {}

    std::vector<std::string> texts() const {
        return root_ ? driver::texts(root_) : std::vector<std::string>{};
    }
    template <class T = View>
    std::shared_ptr<T> findText(std::string_view text) const {
        return root_ ? driver::findText<T>(text, root_) : nullptr;
    }
    template <class T = View>
    std::shared_ptr<T> findImage(std::string_view name) const {
        return root_ ? driver::findImage<T>(name, root_) : nullptr;
    }
    bool tapText(std::string_view text) const { return root_ && driver::tapText(text, root_); }

private:
    ViewPtr root_;
};

inline Scope within(ViewPtr root) {
    return Scope(std::move(root));
}

/// Taps the first occurrence of `part` in a text view. False when the view does not show it.
bool tapWords(const std::shared_ptr<TextView>& view, std::string_view part);

/// Taps a text field or text view and types into it. False when it did not begin editing.
bool type(const ViewPtr& input, std::string_view text);

}  // namespace os::ui::driver
