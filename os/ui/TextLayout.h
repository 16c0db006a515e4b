#pragma once

#include "os/ui/AttributedText.h"

#include <limits>

struct _PangoLayout;
struct _PangoLayoutLine;

namespace os::ui {

class Canvas;

inline constexpr double kUnlimited = std::numeric_limits<double>::infinity();

/// The box that text is laid out in and the look of text without a style of its own.
struct TextFormat {
    Font font{};
    Color color = Color::black();
    TextAlignment alignment = TextAlignment::Left;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrap;
    Size box{kUnlimited, kUnlimited};  ///< Lines that end below it are dropped, except the first.
    int maxLines = 0;                  ///< 0 for any number.
    bool operator==(const TextFormat&) const = default;
};

/// Text broken into lines, ready to be measured, drawn and hit-tested. Only the first 128 KiB are
/// shown, and a text with a word of over 500 characters wraps anywhere.
class TextLayout {
public:
    TextLayout(AttributedText text, TextFormat format);

    const AttributedText& text() const { return text_; }
    const TextFormat& format() const { return format_; }
    /// The size that the lines take, not rounded; zero for an empty text.
    Size size() const { return size_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    /// The byte index of the character under `point`, if there is one.
    std::optional<std::size_t> characterAt(Point point) const;
    std::optional<Point> centerOfCharacter(std::size_t index) const;
    /// Where a caret behind the last character stands.
    Rect endCaret() const;
    /// How far shadows, outlines and attachments may reach beyond size().
    double overhang() const;

    void draw(Canvas& canvas, Point origin) const;

private:
    struct Line {
        std::shared_ptr<_PangoLayout> layout;
        _PangoLayoutLine* line;
        std::size_t textOffset;  ///< Where the layout's text begins in ours.
        Rect frame;
        double baseline;
    };

    std::shared_ptr<_PangoLayout> makeLayout(TextRange range) const;
    void appendLines(const std::shared_ptr<_PangoLayout>& layout, std::size_t textOffset, double top);
    void truncateLastLine();
    void drawLine(Canvas& canvas, const Line& line, Point origin) const;

    AttributedText text_;
    TextFormat format_;
    ParagraphStyle paragraph_;
    std::vector<Line> lines_;
    Size size_;
};

/// The layout of `text` in `format`, shared with whoever laid out the same before on this thread. A
/// page shows the same few texts in many rows and again at every opening, and a label is measured
/// in one box and drawn in another: laying out and shaping are the dearest part of its first frame.
std::shared_ptr<const TextLayout> sharedLayout(const AttributedText& text, const TextFormat& format);

/// The size of `text` wrapped inside `box`, not rounded.
Size measureText(std::string_view text, const Font& font, Size box = {kUnlimited, kUnlimited},
                 LineBreakMode mode = LineBreakMode::WordWrap);
/// The same for styled text; `font` serves where the text sets none.
Size measureText(const AttributedText& text, const Font& font, Size box = {kUnlimited, kUnlimited},
                 LineBreakMode mode = LineBreakMode::WordWrap);

}  // namespace os::ui
