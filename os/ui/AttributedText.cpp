/*
 * Keeps styled text as one string and a list of spans that cover it from end to end, with no gaps,
 * overlaps or empty spans. The constructor, append() and splitAt() uphold that, and spanAt()
 * relies on it. addStyle() cuts the spans at both ends of its range, then merges the style into
 * those between.
 */
#include "os/ui/AttributedText.h"

#include <glib.h>
#include <algorithm>

namespace os::ui {
namespace {

constexpr std::string_view kAttachmentCharacter = "\uFFFC";

std::string validUtf8(std::string_view text) {
    // An empty view may hold a null pointer, which GLib refuses.
    if (text.empty()) return {};
    const std::unique_ptr<gchar, decltype(&g_free)> valid(
        g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    return valid.get();
}

}  // namespace

void TextStyle::merge(const TextStyle& other) {
    // Asks whether a value is set, not what it is: an underline of false in `other` replaces true.
    const auto take = [](auto& mine, const auto& theirs) {
        if (theirs) mine = theirs;
    };
    take(font, other.font);
    take(color, other.color);
    take(pattern, other.pattern);
    take(stroke, other.stroke);
    take(shadow, other.shadow);
    take(paragraph, other.paragraph);
    take(underline, other.underline);
    take(link, other.link);
    take(attachment, other.attachment);
}

AttributedText::AttributedText(std::string_view text, TextStyle style) : text_(validUtf8(text)) {
    if (!text_.empty()) spans_.push_back({{0, text_.size()}, std::move(style)});
}

AttributedText AttributedText::attachment(ImagePtr image, Rect bounds) {
    return AttributedText(kAttachmentCharacter, {.attachment = TextAttachment{std::move(image), bounds}});
}

std::string AttributedText::plainText() const {
    std::string plain;
    for (const Span& span : spans_)
        if (!span.style.attachment) plain.append(text_, span.range.location, span.range.length);
    return plain;
}

TextRange AttributedText::rangeOf(std::string_view part) const {
    const std::size_t found = text_.find(part);
    return found == std::string::npos ? TextRange{} : TextRange{found, part.size()};
}

AttributedText& AttributedText::append(const AttributedText& other) {
    // The copy lets a text be appended to itself, as push_back() may move the spans being read.
    // text_ grows only after the loop, since its old size shifts them.
    for (Span span : std::vector(other.spans_)) {
        span.range.location += text_.size();
        spans_.push_back(std::move(span));
    }
    text_ += other.text_;
    return *this;
}

AttributedText& AttributedText::addStyle(const TextStyle& style, TextRange range) {
    if (range.location >= text_.size() || range.length == 0) return *this;
    range.length = std::min(range.length, text_.size() - range.location);
    splitAt(range.location);
    splitAt(range.end());
    for (Span& span : spans_)
        if (span.range.location >= range.location && span.range.location < range.end())
            span.style.merge(style);
    return *this;
}

void AttributedText::splitAt(std::size_t index) {
    const Span* found = spanAt(index);
    if (!found || found->range.location == index) return;
    // A cut inside a character moves on to its end. In "éa", bytes C3 A9 61, index 1 becomes 2, so
    // a character is styled only if its first byte is in the range.
    const bool insideCharacter = (static_cast<unsigned char>(text_[index]) & 0xC0) == 0x80;
    if (insideCharacter) return splitAt(index + 1);
    const auto head = spans_.begin() + (found - spans_.data());
    // Cutting {0, 10} at 4 gives the tail {4, 6} and leaves a head of 10 - 6 = 4. The tail is
    // measured while the head still has its old end.
    Span tail{{index, head->range.end() - index}, head->style};
    head->range.length -= tail.range.length;
    spans_.insert(head + 1, std::move(tail));
}

const AttributedText::Span* AttributedText::spanAt(std::size_t index) const {
    const auto found =
        std::ranges::find_if(spans_, [&](const Span& span) { return index < span.range.end(); });
    return found == spans_.end() ? nullptr : &*found;
}

TextStyle AttributedText::styleAt(std::size_t index) const {
    const Span* span = spanAt(index);
    return span ? span->style : TextStyle{};
}

}  // namespace os::ui
