/*
 * Measures and draws text through shared layouts, and keeps the last one used for drawing. That
 * one is valid for a single format and box, so a change of font, colour or size is noticed at the
 * next use, while a change of text has to drop it.
 */
#include "os/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace os::ui {

Label::Label(Rect frame) : View(frame) {
    setUserInteractionEnabled(false);
}

void Label::setAttributedText(AttributedText text) {
    // The comparison in layoutIn() looks at the format alone and would not notice new text.
    if (update(text_, std::move(text))) layout_.reset();
}

Size Label::sizeThatFits(Size limit) const {
    TextFormat format = format_;
    // A label of one line ignores the limit and reports its full width.
    if (format.maxLines != 1 && limit.width > 0) format.box.width = limit.width;
    const Size size = sharedLayout(text_, format)->size();
    return {std::ceil(size.width), std::ceil(size.height)};
}

std::vector<std::string> Label::imageNames() const {
    std::vector<std::string> names;
    for (const auto& [range, style] : text_.spans())
        if (style.attachment && style.attachment->image) names.push_back(style.attachment->image->name());
    return names;
}

const TextLayout& Label::layoutIn(Size box) const {
    TextFormat format = format_;
    format.box = box;
    if (!layout_ || layout_->format() != format) layout_ = sharedLayout(text_, format);
    return *layout_;
}

void Label::draw(Canvas& canvas, const Rect& bounds) const {
    if (bounds.isEmpty()) return;
    const TextLayout& layout = layoutIn(bounds.size());
    // Text taller than the view starts above it: 30 in a height of 20 starts at -5.
    layout.draw(canvas, {bounds.x, bounds.center().y - layout.size().height / 2});
}

Rect Label::drawnArea(const Rect& bounds) const {
    if (bounds.isEmpty()) return bounds;
    const TextLayout& layout = layoutIn(bounds.size());
    const double reach = layout.overhang();
    // Extra height is halved because the text is centred, but extra width counts in full on both
    // sides. A layout of 130 by 30 with overhang 2 in 100 by 20 grows the area by 32 sideways and
    // 7 up and down.
    return bounds.inset(-reach - std::max(0.0, layout.size().width - bounds.width),
                        -reach - std::max(0.0, layout.size().height - bounds.height) / 2);
}

}  // namespace os::ui
