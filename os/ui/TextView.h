#pragma once

#include "os/ui/ScrollView.h"
#include "os/ui/TextInput.h"

namespace os::ui {

class TapGestureRecognizer;

/// Wrapped text that scrolls. It is white and editable by default; when it is not editable, its
/// links can be tapped.
class TextView : public ScrollView, public TextInput {
public:
    explicit TextView(Rect frame = {});

    /// Asked when a link is tapped. Unless it answers false, a link that the system can open is opened.
    using LinkHook = std::function<bool(const std::string& url, TextRange range)>;
    void setShouldInteractWithURL(LinkHook hook) { linkHook_ = std::move(hook); }
    void setLinkColor(Color color);
    /// Links are only live in a selectable view, which is the default.
    void setSelectable(bool selectable);

    /// The byte index of the character at a point of the view, if there is one.
    std::optional<std::size_t> characterAt(Point point) const;
    /// The link of that character, if it has one.
    std::optional<std::string> linkAt(Point point) const;
    /// A point of the view that lies on the first occurrence of `part`, for tapping it.
    std::optional<Point> locate(std::string_view part) const;

    Size sizeThatFits(Size limit) const override;
    /// The text, or the placeholder while there is none.
    std::string displayedText() const override {
        return text().empty() ? placeholder() : attributedText().plainText();
    }

protected:
    void layoutSubviews() override;
    void draw(Canvas& canvas, const Rect& bounds) const override;

private:
    void contentDidChange() override;
    void didType() override;
    AttributedText styledText() const override;
    void handleTap(Point point);

    std::shared_ptr<TapGestureRecognizer> tap_;
    LinkHook linkHook_;
    Color linkColor_ = Color::accent();
    bool selectable_ = true;
};

}  // namespace os::ui
