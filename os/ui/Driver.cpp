/*
 * Finds shown views and acts on them by sending pointer events to the shared Application. The
 * searches start from shownViews(), which brings the layout up to date first, and the gestures end
 * in drag(), a tap being a drag of no distance. Input is aimed at a screen point, not handed to a
 * view, so what lies on top there gets it.
 */
#include "os/ui/Driver.h"

#include "os/ui/Application.h"
#include "os/ui/Keyboard.h"
#include "os/ui/ListCell.h"
#include "os/ui/TextView.h"

#include <algorithm>
#include <cmath>

namespace os::ui::driver {
namespace {

void collect(const ViewPtr& view, std::vector<ViewPtr>& found) {
    // Leaves out the whole subtree. Alpha is tested view by view, not multiplied: 0.05 inside 0.1
    // still counts as shown.
    if (view->isHidden() || view->alpha() <= 0.01) return;
    found.push_back(view);
    for (const ViewPtr& subview : view->subviews()) collect(subview, found);
}

}  // namespace

std::vector<ViewPtr> shownViews(const ViewPtr& root) {
    Application::shared().layoutIfNeeded();
    std::vector<ViewPtr> found;
    if (root) {
        root->layoutIfNeeded();
        collect(root, found);
    } else {
        for (const auto& window : Application::shared().windows()) collect(window, found);
    }
    return found;
}

std::vector<std::string> texts(const ViewPtr& root) {
    std::vector<std::string> found;
    for (const ViewPtr& view : shownViews(root))
        if (std::string text = view->displayedText(); !text.empty()) found.push_back(std::move(text));
    return found;
}

bool showsImage(const View& view, std::string_view name) {
    return std::ranges::any_of(view.imageNames(),
                               [&](const std::string& shown) { return shown.ends_with(name); });
}

Point centerOf(const View& view) {
    Application::shared().layoutIfNeeded();
    return view.convertTo(view.bounds().center(), nullptr);
}

bool tapAt(Point screenLocation) {
    return drag(screenLocation, screenLocation);
}

bool tap(const ViewPtr& view) {
    if (!view || !view->window()) return false;
    const Point point = centerOf(*view);
    // Asked before the tap, whose actions may move or remove views.
    const View* hit = Application::shared().hitTest(point);
    // The second case is a caption that takes no touches: the hit goes to the button around it.
    const bool reached = hit && (hit->isDescendantOf(*view) ||
                                 (!view->isUserInteractionEnabled() && view->isDescendantOf(*hit)));
    // The tap is sent even when another view covers this one; the answer is then false.
    return tapAt(point) && reached;
}

ViewPtr cellShowing(std::string_view text, const ViewPtr& root) {
    const auto label = findText(text, root);
    View* cell = label ? label->ancestorOfType<ListCell>() : nullptr;
    // With no cell above it, the match may itself be the cell.
    if (!cell && std::dynamic_pointer_cast<ListCell>(label)) return label;
    return cell ? shared(cell) : nullptr;
}

bool tapText(std::string_view text, const ViewPtr& root) {
    return tap(findText(text, root));
}

bool drag(Point from, Point to) {
    // A double, so that step / kSteps keeps its fraction: from 0 to 100 the moves go to 25, 50, 75
    // and 100.
    constexpr double kSteps = 4;
    Application& application = Application::shared();
    if (!application.pointerDown(from)) return false;
    for (int step = 1; step <= kSteps && from != to; ++step)
        application.pointerMove(
            {std::lerp(from.x, to.x, step / kSteps), std::lerp(from.y, to.y, step / kSteps)});
    application.pointerUp(to);
    return true;
}

bool dragBy(const ViewPtr& view, Point distance) {
    if (!view || !view->window()) return false;
    const Point from = centerOf(*view);
    return drag(from, {from.x + distance.x, from.y + distance.y});
}

bool tapWords(const std::shared_ptr<TextView>& view, std::string_view part) {
    Application::shared().layoutIfNeeded();
    const auto point = view && view->window() ? view->locate(part) : std::nullopt;
    return point && view->bounds().contains(*point) && tapAt(view->convertTo(*point, nullptr));
}

bool type(const ViewPtr& input, std::string_view text) {
    if (!tap(input)) return false;
    const auto responder = Keyboard::shared().firstResponder();
    // The tap may have left another input focused, or none; text goes in only when this view is
    // the responder.
    return responder && &responder->view() == input.get() && Keyboard::shared().insertText(text);
}

}  // namespace os::ui::driver
