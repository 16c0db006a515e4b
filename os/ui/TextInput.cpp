/*
 * Holds the text, format and focus handling that editable views share. Changes to text or format
 * drop the cached layout and tell the view, and the next drawing lays the text out again. Typed
 * input always edits the end of the text and goes through replaceByTyping(). Which input has the
 * focus is known to Keyboard alone.
 */
#include "os/ui/TextInput.h"

#include "os/ui/Keyboard.h"

#include <glib.h>

namespace os::ui {

TextInput::TextInput(View& view, bool multiline, Font font)
    : view_(view), multiline_(multiline), format_{.font = std::move(font)} {}

void TextInput::setAttributedText(AttributedText text) {
    text_ = std::move(text);
    invalidateText();
}

void TextInput::setPlaceholder(std::string placeholder, Color color) {
    placeholder_ = std::move(placeholder);
    placeholderColor_ = color;
    invalidateText();
}

void TextInput::setFont(Font font) {
    format_.font = std::move(font);
    invalidateText();
}

void TextInput::setTextColor(Color color) {
    format_.color = color;
    invalidateText();
}

void TextInput::setTextAlignment(TextAlignment alignment) {
    format_.alignment = alignment;
    invalidateText();
}

void TextInput::setEditable(bool editable) {
    editable_ = editable;
    if (!editable) resignFirstResponder();
    contentDidChange();
}

void TextInput::invalidateText() {
    // Dropped before the view is told, so that it cannot measure with the old layout.
    layout_.reset();
    contentDidChange();
}

bool TextInput::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    // Holds on to the view while the hook runs, as the hook may remove it.
    const auto self = shared(&view_);
    if (!editable_ || !view_.window()) return false;
    if (const auto hook = hooks_.shouldBeginEditing; hook && !hook()) return false;
    Keyboard::shared().setFirstResponder(this);
    return true;
}

void TextInput::resignFirstResponder() {
    if (isFirstResponder()) Keyboard::shared().setFirstResponder(nullptr);
}

bool TextInput::isFirstResponder() const {
    return Keyboard::shared().firstResponder().get() == this;
}

// Keeps one layout, for the latest width. The reference lasts until the text or format changes or
// another width is asked for.
const TextLayout& TextInput::layoutAt(double width) const {
    if (!layout_ || layout_->format().box.width != width) {
        TextFormat format = format_;
        format.box.width = width;
        layout_ = sharedLayout(
            text_.empty() ? AttributedText(placeholder_, {.color = placeholderColor_}) : styledText(), format);
    }
    return *layout_;
}

void TextInput::drawText(Canvas& canvas, Point origin, double width) const {
    const TextLayout& layout = layoutAt(width);
    layout.draw(canvas, origin);
    if (!isFirstResponder()) return;
    // The caret does not blink, so that waiting for input redraws nothing.
    const Rect caret = text_.empty() ? Rect{0, 0, 1, font().lineHeight()} : layout.endCaret();
    canvas.fill({{origin.x + caret.x, origin.y + caret.y, caret.width, caret.height}}, Color::accent());
}

// Bytes from 0x80 up pass, which keeps UTF-8 intact; tabs and other control bytes are dropped. In
// a single line, a line break becomes a space.
void TextInput::insert(std::string_view typed) {
    std::string result = text();
    for (const unsigned char byte : typed) {
        if (byte == '\n')
            result += multiline_ ? '\n' : ' ';
        else if (byte >= ' ' && byte != 0x7F)
            result += static_cast<char>(byte);
    }
    replaceByTyping(result);
}

// Removes one code point, not one byte: "né" loses both bytes of its last letter. With empty text
// the search gives null and nothing happens.
void TextInput::deleteBackward() {
    const char* start = text().data();
    if (const char* last = g_utf8_find_prev_char(start, start + text().size()))
        replaceByTyping({start, last});
}

// A single line gets no break, but didReturn runs either way.
void TextInput::pressReturn() {
    if (multiline_) insert("\n");
    if (const auto hook = hooks_.didReturn) hook();
}

void TextInput::replaceByTyping(std::string_view replacement) {
    // Input that changes nothing, such as a lone control byte, runs no hook.
    if (replacement == text()) return;
    setText(replacement);
    didType();
    if (const auto hook = hooks_.didChange) hook();
}

}  // namespace os::ui
