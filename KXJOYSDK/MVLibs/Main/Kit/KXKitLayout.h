#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitStyle.h"
#include "os/foundation/Geometry.h"

/// Layout tables: each screen states the frame and the style of each of its views once per layout,
/// in design units, and the table brings them to the screen by the design-scale rule.
///
///     enum class Part { panel, title, agree };
///     const kit::Layout<Part> kLayout(kit::Canvas::current, {
///         {Part::panel, {{0, 0, 320, 320}}},
///         {Part::title, {{0, 0, 320, 50}, kit::styles::title}},
///         {Part::agree, {{185, 276, 95, 35}, kit::styles::primaryButton}},
///     });
///     kit::label(*this, kLayout[Part::title], "用户协议与隐私政策");
namespace kx::kit {

/// Which design canvas a table is drawn on: 667 x 375 or 375 x 667 units. `current` follows the
/// status bar's orientation, for the views that have no twin.
enum class Canvas { landscape, portrait, current };

/// Points per design unit on that canvas, for the present screen.
double scaleOf(Canvas canvas);
bool isLandscape(Canvas canvas);

/// A frame and a style in design units, as a table states them.
struct Place {
    os::Rect frame;
    Style style = {};
};

/// A place brought to the screen: its frame in points, its style's font at the scale.
struct Placed {
    os::Rect frame;
    Style style;
    double scale = 1;
    bool scalesFonts = true;

    std::optional<os::ui::Font> font() const { return style.font(scalesFonts ? scale : 1); }
};

enum class Fonts { scaled, points };

template <class Part>
class Layout {
public:
    using Entry = std::pair<const Part, Place>;

    /// The platform's own dialogs give their font sizes in points: `Fonts::points`. A panel drawn
    /// larger than its design, frames and fonts alike, gives its `magnification`.
    Layout(Canvas canvas, std::initializer_list<Entry> entries, Fonts fonts = Fonts::scaled,
           double magnification = 1)
        : canvas_(canvas), fonts_(fonts), magnification_(magnification), entries_(entries) {}

    Canvas canvas() const { return canvas_; }
    /// The place of `part` on the present screen. A part the table lacks is a fault of the screen.
    Placed operator[](Part part) const {
        const double scale = scaleOf(canvas_) * magnification_;
        const Place& place = at(part);
        return {place.frame.scaled(scale), place.style, scale, fonts_ == Fonts::scaled};
    }
    /// As the table states it, in design units.
    const Place& at(Part part) const {
        const auto found = entries_.find(part);
        if (found == entries_.end())
            throw std::out_of_range("no place for part " + std::to_string(static_cast<int>(part)));
        return found->second;
    }

private:
    Canvas canvas_;
    Fonts fonts_;
    double magnification_;
    std::map<Part, Place> entries_;
};

/// The tables of a landscape and a portrait twin, or of a view that picks its layout from the
/// status bar.
template <class Part>
struct TwinLayout {
    Layout<Part> landscape, portrait;

    const Layout<Part>& of(Canvas canvas) const { return isLandscape(canvas) ? landscape : portrait; }
    Placed operator()(Canvas canvas, Part part) const { return of(canvas)[part]; }
    /// By the status bar.
    Placed operator[](Part part) const { return of(Canvas::current)[part]; }
    const Place& at(Part part) const { return of(Canvas::current).at(part); }
};

}  // namespace kx::kit
