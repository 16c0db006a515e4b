/*
 * Writes view trees as indented text, one line per view with a superview before its subviews.
 * dump(View&) updates the layout first, so that write() reads current frames, and dump() joins the
 * trees of the application's windows. Hidden views are written too, with a mark.
 */
#include "os/ui/Dump.h"

#include "os/ui/Application.h"
#include "os/ui/Control.h"

#include <cmath>
#include <sstream>

namespace os::ui {
namespace {

/// Two decimals at most; adding zero turns -0 into 0.
double rounded(double value) {
    // -0.004 rounds to -0 and comes out as 0.
    return std::round(value * 100) / 100 + 0.0;
}

void write(std::ostream& out, const View& view, std::size_t depth) {
    const Rect frame = view.frame();
    out << std::string(depth * 2, ' ') << view.className() << " (" << rounded(frame.x) << ", "
        << rounded(frame.y) << ", " << rounded(frame.width) << ", " << rounded(frame.height) << ')';
    if (const std::string text = view.displayedText(); !text.empty()) {
        out << " \"";
        // Line breaks are escaped to keep the view on its one line.
        for (const char c : text) c == '\n' ? out << "\\n" : out << c;
        out << '"';
    }
    for (const std::string& name : view.imageNames()) out << " image=" << name;
    if (view.tag() != 0) out << " tag=" << view.tag();
    if (view.isHidden()) out << " hidden";
    if (const auto* control = dynamic_cast<const Control*>(&view); control && !control->isEnabled())
        out << " disabled";
    out << '\n';
    for (const ViewPtr& subview : view.subviews()) write(out, *subview, depth + 1);
}

}  // namespace

std::string dump(View& root) {
    root.layoutIfNeeded();
    std::ostringstream out;
    // Keeps numbers the same under any global locale: 1234.5, never 1.234,5.
    out.imbue(std::locale::classic());
    write(out, root, 0);
    return out.str();
}

std::string dump() {
    std::string text;
    for (const auto& window : Application::shared().windows()) text += dump(*window);
    return text;
}

}  // namespace os::ui
