#pragma once

#include "os/ui/TextLayout.h"
#include "os/ui/View.h"

namespace os::ui {

/// What TextField and TextView have in common: a text that is typed at its end while the view is
/// the keyboard's first responder.
class TextInput {
public:
    /// What the return key of the game's keyboard says while this input is edited.
    enum class ReturnKey { Default, Next, Done };

    /// Every hook is optional. One that refers to a view above the input should be a weakAction(),
    /// or capture a weak pointer where it has to answer.
    struct Hooks {
        std::function<bool()> shouldBeginEditing{};
        std::function<void()> didChange{};  ///< After typing, not after setText().
        std::function<void()> didReturn{};  ///< A text view has added its line break by then.
        std::function<void()> didEndEditing{};
    };

    virtual ~TextInput() = default;

    View& view() const { return view_; }
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    const std::string& text() const { return text_.string(); }
    void setText(std::string_view text) { setAttributedText(AttributedText(text)); }
    const AttributedText& attributedText() const { return text_; }
    void setAttributedText(AttributedText text);
    /// Shown while the text is empty.
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder, Color color = Color::gray(2.0 / 3));
    const Font& font() const { return format_.font; }
    void setFont(Font font);
    Color textColor() const { return format_.color; }
    void setTextColor(Color color);
    TextAlignment textAlignment() const { return format_.alignment; }
    void setTextAlignment(TextAlignment alignment);

    bool isEditable() const { return editable_; }
    void setEditable(bool editable);
    ReturnKey returnKeyType() const { return returnKey_; }
    void setReturnKeyType(ReturnKey kind) { returnKey_ = kind; }
    /// A bar that stands on top of the keyboard while this input is edited.
    const ViewPtr& inputAccessoryView() const { return accessory_; }
    void setInputAccessoryView(ViewPtr view) { accessory_ = std::move(view); }

    /// Fails for an input that is not editable, not in a window, or whose hook declines.
    bool becomeFirstResponder();
    void resignFirstResponder();
    bool isFirstResponder() const;

protected:
    TextInput(View& view, bool multiline, Font font);

    /// Something that is drawn has changed.
    virtual void contentDidChange() = 0;
    virtual void didType() {}
    /// The text as it is drawn.
    virtual AttributedText styledText() const { return text_; }

    /// The text, or the placeholder, laid out at a width.
    const TextLayout& layoutAt(double width) const;
    void drawText(Canvas& canvas, Point origin, double width) const;
    void invalidateText();

private:
    friend class Keyboard;

    void insert(std::string_view typed);
    void deleteBackward();
    void pressReturn();
    void replaceByTyping(std::string_view text);

    View& view_;
    const bool multiline_;
    Hooks hooks_;
    AttributedText text_;
    std::string placeholder_;
    Color placeholderColor_;
    TextFormat format_;
    bool editable_ = true;
    ReturnKey returnKey_ = ReturnKey::Default;
    ViewPtr accessory_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace os::ui
