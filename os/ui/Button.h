#pragma once

#include "os/ui/Control.h"
#include "os/ui/ImageView.h"
#include "os/ui/Label.h"

#include <array>

namespace os::ui {

/// A control with a background image and, centred on it, an image followed by a title. Each is set
/// per state; a state without a value of its own shows the normal one. Titles are white by default.
class Button : public Control {
public:
    using Control::Control;

    /// A plain and an attributed title replace one another.
    void setTitle(std::string_view title, ControlState state = ControlState::Normal) {
        setAttributedTitle(AttributedText(title), state);
    }
    void setAttributedTitle(AttributedText title, ControlState state = ControlState::Normal);
    void setTitleColor(Color color, ControlState state = ControlState::Normal);
    void setTitleFont(Font font) { titleLabel()->setFont(std::move(font)); }
    void setImage(ImagePtr image, ControlState state = ControlState::Normal);
    void setImageNamed(std::string_view path, ControlState state = ControlState::Normal) {
        setImage(Image::named(path), state);
    }
    void setBackgroundImage(ImagePtr image, ControlState state = ControlState::Normal);
    void setBackgroundImageNamed(std::string_view path, ControlState state = ControlState::Normal) {
        setBackgroundImage(Image::named(path), state);
    }
    /// See ImageView::setImageWithURL().
    void setImageWithURL(const std::string& url, ControlState state = ControlState::Normal,
                         ImagePtr placeholder = nullptr);
    void setBackgroundImageWithURL(const std::string& url, ControlState state = ControlState::Normal,
                                   ImagePtr placeholder = nullptr);
    /// The image is shrunk to the button but never enlarged; this says how it fills that room.
    void setImageContentMode(ContentMode mode) { update(imageContentMode_, mode); }
    void setContentAlignment(TextAlignment alignment);
    void setContentInsets(EdgeInsets insets);

    /// What the present state shows.
    std::string currentTitle() const { return currentAttributedTitle().string(); }
    AttributedText currentAttributedTitle() const { return current(&Look::title).value_or(AttributedText{}); }
    Color currentTitleColor() const { return current(&Look::titleColor).value_or(Color::white()); }
    ImagePtr currentImage() const { return current(&Look::image); }
    ImagePtr currentBackgroundImage() const { return current(&Look::background); }

    /// For the title's font, line count and line breaks. A subview from its first use on.
    const std::shared_ptr<Label>& titleLabel();

    std::string displayedText() const override { return currentAttributedTitle().plainText(); }
    /// The background's name, then the image's.
    std::vector<std::string> imageNames() const override;

protected:
    void layoutSubviews() override;
    void stateDidChange() override;
    void draw(Canvas& canvas, const Rect& bounds) const override;

private:
    struct Look {
        std::optional<AttributedText> title;
        std::optional<Color> titleColor;
        ImagePtr image, background;
        ImageDownloader::Ticket imageDownload, backgroundDownload;
    };

    Look& look(ControlState state) { return looks_[static_cast<std::size_t>(state)]; }
    template <class T>
    const T& current(T Look::*part) const {
        for (const auto state : {ControlState::Disabled, ControlState::Highlighted, ControlState::Selected})
            if (const T& value = looks_[static_cast<std::size_t>(state)].*part; value && isIn(state))
                return value;
        return looks_.front().*part;
    }
    Rect contentRect(const Rect& bounds) const;
    Rect imageRect(const Rect& bounds) const;

    std::array<Look, 4> looks_;
    std::shared_ptr<Label> titleLabel_;
    ContentMode imageContentMode_ = ContentMode::ScaleToFill;
    TextAlignment contentAlignment_ = TextAlignment::Center;
    EdgeInsets contentInsets_;
};

}  // namespace os::ui
