#pragma once

#include "os/ui/TextLayout.h"
#include "os/ui/View.h"

namespace os::ui {

/// Text, centred vertically in the view: one line in black, cut with an ellipsis, unless set
/// otherwise. It takes no touches by default.
class Label : public View {
public:
    explicit Label(Rect frame = {});

    const std::string& text() const { return text_.string(); }
    void setText(std::string_view text) { setAttributedText(AttributedText(text)); }
    const AttributedText& attributedText() const { return text_; }
    void setAttributedText(AttributedText text);

    /// The font, the colour and the alignment serve where the text has no style of its own.
    const Font& font() const { return format_.font; }
    void setFont(Font font) { update(format_.font, std::move(font)); }
    Color textColor() const { return format_.color; }
    void setTextColor(Color color) { update(format_.color, color); }
    TextAlignment textAlignment() const { return format_.alignment; }
    void setTextAlignment(TextAlignment alignment) { update(format_.alignment, alignment); }
    /// 0 for as many as fit.
    int numberOfLines() const { return format_.maxLines; }
    void setNumberOfLines(int lines) { update(format_.maxLines, lines); }
    LineBreakMode lineBreakMode() const { return format_.lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode) { update(format_.lineBreakMode, mode); }

    /// In whole points. Only a label of several lines wraps at the limit's width.
    Size sizeThatFits(Size limit) const override;
    std::string displayedText() const override { return text_.plainText(); }
    std::vector<std::string> imageNames() const override;

protected:
    void draw(Canvas& canvas, const Rect& bounds) const override;
    Rect drawnArea(const Rect& bounds) const override;

private:
    const TextLayout& layoutIn(Size box) const;

    AttributedText text_;
    TextFormat format_{.lineBreakMode = LineBreakMode::TruncateTail, .maxLines = 1};
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace os::ui
