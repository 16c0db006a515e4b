/*
 * Draws a single line of text, centred vertically, and takes the focus on a tap. The line is laid
 * out without a width limit, so draw() works out the alignment itself.
 */
#include "os/ui/TextField.h"

#include "os/ui/GestureRecognizer.h"

namespace os::ui {

TextField::TextField(Rect frame) : View(frame), TextInput(*this, false, Font::system(17)) {
    setClipsToBounds(true);
    addGestureRecognizer(std::make_shared<TapGestureRecognizer>([this](auto&) { becomeFirstResponder(); }));
}

void TextField::draw(Canvas& canvas, const Rect& bounds) const {
    const Rect room = bounds.inset(4, 0);
    const Size size = layoutAt(kUnlimited).size();
    // With room for 100, text 140 wide gives -40: while editing it shifts left by 40 to show its
    // end, otherwise its start shows.
    const double spare = room.width - size.width;
    double shift = 0;
    if (spare < 0)
        shift = isFirstResponder() && !text().empty() ? spare : 0;  // keeps the caret in view
    else if (textAlignment() != TextAlignment::Left)
        shift = textAlignment() == TextAlignment::Center ? spare / 2 : spare;
    // An empty layout may have no height; the font's line height then places the caret.
    const double height = size.height > 0 ? size.height : font().lineHeight();
    drawText(canvas, {room.x + shift, room.center().y - height / 2}, kUnlimited);
}

}  // namespace os::ui
