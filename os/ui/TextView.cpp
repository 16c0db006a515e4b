/*
 * Shows wrapped text in a scroll view, with a margin around it, and lets it be edited or its links
 * be tapped. Every measurement, hit test and drawing lays the text out at the view's width less
 * the margin, so they agree on where a character is. A change of content triggers a new layout
 * pass, which sets the scrollable size from the text's height.
 */
#include "os/ui/TextView.h"

#include "os/ui/GestureRecognizer.h"
#include "os/ui/System.h"

#include <algorithm>
#include <cmath>

namespace os::ui {
namespace {

// The margin on each side; a view 320 wide leaves 310 for the text.
constexpr Point kInset{5, 8};

double textWidth(double viewWidth) {
    return viewWidth - 2 * kInset.x;
}

}  // namespace

TextView::TextView(Rect frame)
    : ScrollView(frame),
      TextInput(*this, true, Font::system(12)),
      tap_(std::make_shared<TapGestureRecognizer>([this](auto& tap) { handleTap(tap.locationIn(this)); })) {
    setBackgroundColor(Color::white());
    addGestureRecognizer(tap_);
}

void TextView::setLinkColor(Color color) {
    linkColor_ = color;
    // styledText() puts the link colour into the text that is laid out, so the layout itself is
    // out of date.
    invalidateText();
}

void TextView::setSelectable(bool selectable) {
    selectable_ = selectable;
    contentDidChange();
}

std::optional<std::size_t> TextView::characterAt(Point point) const {
    // The layout would be that of the placeholder, whose indices mean nothing in the text.
    if (text().empty()) return std::nullopt;
    return layoutAt(textWidth(bounds().width)).characterAt({point.x - kInset.x, point.y - kInset.y});
}

std::optional<std::string> TextView::linkAt(Point point) const {
    const auto index = characterAt(point);
    return index ? attributedText().styleAt(*index).link : std::nullopt;
}

std::optional<Point> TextView::locate(std::string_view part) const {
    const TextRange range = attributedText().rangeOf(part);
    const auto point = range.length > 0
                           ? layoutAt(textWidth(bounds().width)).centerOfCharacter(range.location)
                           : std::nullopt;
    return point ? std::optional(Point{point->x + kInset.x, point->y + kInset.y}) : std::nullopt;
}

Size TextView::sizeThatFits(Size limit) const {
    // Takes the full width offered. Text 40.3 high gives 41 + 16 = 57.
    return {limit.width, std::ceil(layoutAt(textWidth(limit.width)).size().height) + 2 * kInset.y};
}

void TextView::layoutSubviews() {
    setContentSize(sizeThatFits(bounds().size()));
}

void TextView::draw(Canvas& canvas, const Rect& bounds) const {
    drawText(canvas, kInset, textWidth(bounds.width));
}

void TextView::contentDidChange() {
    // With nothing to do on a tap, leave it to the recognisers further out.
    const bool hasLinks = std::ranges::any_of(attributedText().spans(),
                                              [](const auto& span) { return span.style.link.has_value(); });
    tap_->setEnabled(isEditable() || (selectable_ && hasLinks));
    setNeedsDisplay();
    setNeedsLayout();
}

void TextView::didType() {
    // The content size must include the typed text first, or the clamped offset would stop at the
    // old end.
    layoutIfNeeded();
    if (isScrollEnabled()) setContentOffset(clampedOffset({0, kUnlimited}));
}

AttributedText TextView::styledText() const {
    AttributedText styled = attributedText();
    // Walks the original's spans while the copy is changed, so splitting spans cannot disturb the
    // loop.
    for (const auto& span : attributedText().spans())
        if (span.style.link) styled.addStyle({.color = linkColor_}, span.range);
    return styled;
}

void TextView::handleTap(Point point) {
    if (isEditable()) {
        becomeFirstResponder();
    } else if (const auto link = linkAt(point)) {
        const TextRange range = attributedText().spanAt(*characterAt(point))->range;
        // The hook may replace itself or remove the view, so a copy is called and no member is
        // used afterwards.
        const LinkHook hook = linkHook_;
        if ((!hook || hook(*link, range)) && system::canOpenURL(*link)) system::openURL(*link);
    }
}

}  // namespace os::ui
