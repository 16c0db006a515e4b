#pragma once

#include "os/ui/Color.h"
#include "os/ui/Font.h"
#include "os/ui/Image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os::ui {

enum class TextAlignment { Left, Center, Right };

/// What becomes of text that does not fit. Text wraps at words in every mode but CharWrap.
enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

/// A range of UTF-8 bytes.
struct TextRange {
    std::size_t location = 0, length = 0;

    std::size_t end() const { return location + length; }
    bool operator==(const TextRange&) const = default;
};

struct TextStroke {
    Color color;
    double width = 0;  ///< In percent of the font size; negative outlines and fills, positive only outlines.
    bool operator==(const TextStroke&) const = default;
};

struct TextShadow {
    Color color;
    Point offset{0, -3};
    double blurRadius = 0;
    bool operator==(const TextShadow&) const = default;
};

struct ParagraphStyle {
    std::optional<TextAlignment> alignment{};
    double lineSpacing = 0;
    double firstLineIndent = 0;
    bool operator==(const ParagraphStyle&) const = default;
};

struct TextAttachment {
    ImagePtr image;
    Rect bounds;  ///< From the pen position on the baseline; y counts upwards.
    bool operator==(const TextAttachment&) const = default;
};

/// Attributes of a stretch of text; what is not set comes from the view that shows it.
/// Write `{.font = Font::system(15), .color = Color::white()}`.
struct TextStyle {
    std::optional<Font> font{};
    std::optional<Color> color{};
    ImagePtr pattern{};  ///< Tiled in place of the colour.
    std::optional<TextStroke> stroke{};
    std::optional<TextShadow> shadow{};
    std::optional<ParagraphStyle> paragraph{};  ///< The first one in a text rules all of it.
    std::optional<bool> underline{};
    std::optional<std::string> link{};
    std::optional<TextAttachment> attachment{};

    /// Takes over the attributes that `other` sets.
    void merge(const TextStyle& other);
    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text with styled ranges.
class AttributedText {
public:
    struct Span {
        TextRange range;
        TextStyle style;
        bool operator==(const Span&) const = default;
    };

    AttributedText() = default;
    /// Bytes that are not UTF-8 become U+FFFD.
    explicit AttributedText(std::string_view text, TextStyle style = {});
    /// An inline image; it stands in the text as U+FFFC.
    static AttributedText attachment(ImagePtr image, Rect bounds);

    const std::string& string() const { return text_; }
    /// The string without the characters that stand for attachments.
    std::string plainText() const;
    bool empty() const { return text_.empty(); }
    /// The first occurrence of `part`; an empty range when there is none.
    TextRange rangeOf(std::string_view part) const;

    AttributedText& append(const AttributedText& other);
    AttributedText& addStyle(const TextStyle& style) { return addStyle(style, {0, text_.size()}); }
    AttributedText& addStyle(const TextStyle& style, TextRange range);

    /// Consecutive spans that cover the whole text.
    const std::vector<Span>& spans() const { return spans_; }
    /// The span that holds the byte at `index`, or null.
    const Span* spanAt(std::size_t index) const;
    TextStyle styleAt(std::size_t index) const;

    bool operator==(const AttributedText&) const = default;

private:
    void splitAt(std::size_t index);

    std::string text_;
    std::vector<Span> spans_;
};

}  // namespace os::ui
