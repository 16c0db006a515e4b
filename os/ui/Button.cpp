/*
 * Keeps a look per control state and picks title, colour and images from them, each on its own.
 * The title is a label subview, made on first need and refreshed by stateDidChange(), while draw()
 * paints the images itself. imageRect() treats image and title as one block to align, and
 * layoutSubviews() starts the label where the image ends.
 */
#include "os/ui/Button.h"

#include <algorithm>

namespace os::ui {
namespace {

/// The button answers for the text, so that a search for it finds the button alone.
class ButtonTitle final : public Label {
public:
    std::string displayedText() const override { return {}; }
};

}  // namespace

void Button::setAttributedTitle(AttributedText title, ControlState state) {
    look(state).title = std::move(title);
    // Makes the label if there is none yet; without one, stateDidChange() returns at once.
    titleLabel();
    Button::stateDidChange();
}

void Button::setTitleColor(Color color, ControlState state) {
    look(state).titleColor = color;
    Button::stateDidChange();
}

void Button::setImage(ImagePtr image, ControlState state) {
    look(state).imageDownload.reset();
    if (update(look(state).image, std::move(image))) setNeedsLayout();
}

void Button::setBackgroundImage(ImagePtr image, ControlState state) {
    look(state).backgroundDownload.reset();
    // The background is drawn across the whole bounds and moves nothing, so no layout is asked
    // for.
    update(look(state).background, std::move(image));
}

void Button::setImageWithURL(const std::string& url, ControlState state, ImagePtr placeholder) {
    // The placeholder goes first: setImage() resets the ticket, and after load() it would drop the
    // download just begun.
    setImage(std::move(placeholder), state);
    look(state).imageDownload =
        ImageDownloader::shared().load(url, [this, state](const ImagePtr& image) { setImage(image, state); });
}

void Button::setBackgroundImageWithURL(const std::string& url, ControlState state, ImagePtr placeholder) {
    setBackgroundImage(std::move(placeholder), state);
    look(state).backgroundDownload = ImageDownloader::shared().load(
        url, [this, state](const ImagePtr& image) { setBackgroundImage(image, state); });
}

void Button::setContentAlignment(TextAlignment alignment) {
    if (update(contentAlignment_, alignment)) setNeedsLayout();
}

void Button::setContentInsets(EdgeInsets insets) {
    if (update(contentInsets_, insets)) setNeedsLayout();
}

const std::shared_ptr<Label>& Button::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = add<ButtonTitle>();
        titleLabel_->setFont(Font::system(18));
        titleLabel_->setLineBreakMode(LineBreakMode::TruncateMiddle);
    }
    // The caller may change the title's width, which moves the image.
    setNeedsLayout();
    return titleLabel_;
}

std::vector<std::string> Button::imageNames() const {
    std::vector<std::string> names;
    for (const ImagePtr& image : {currentBackgroundImage(), currentImage()})
        if (image) names.push_back(image->name());
    return names;
}

void Button::stateDidChange() {
    // An image alone needs no layout, as draw() works out its place each time.
    if (!titleLabel_) return;
    titleLabel_->setAttributedText(currentAttributedTitle());
    titleLabel_->setTextColor(currentTitleColor());
    setNeedsLayout();
}

Rect Button::contentRect(const Rect& bounds) const {
    const EdgeInsets& in = contentInsets_;
    return {bounds.x + in.left, bounds.y + in.top, bounds.width - in.left - in.right,
            bounds.height - in.top - in.bottom};
}

Rect Button::imageRect(const Rect& bounds) const {
    const Rect content = contentRect(bounds);
    const Size natural = currentImage() ? currentImage()->size() : Size{};
    const double width = std::min(natural.width, content.width),
                 height = std::min(natural.height, content.height);
    const double titleWidth = titleLabel_ ? titleLabel_->sizeThatFits(content.size()).width : 0;
    // Content 200 wide with an image of 40 and a title of 100 leaves 60, so the image starts 0, 30
    // or 60 in for left, centre and right. A title too long for the room leaves 0, and the image
    // stands at the left edge.
    const double spare = std::max(0.0, content.width - width - titleWidth);
    double x = content.x;
    if (contentAlignment_ != TextAlignment::Left)
        x += contentAlignment_ == TextAlignment::Center ? spare / 2 : spare;
    return {x, content.center().y - height / 2, width, height};
}

void Button::layoutSubviews() {
    if (!titleLabel_) return;
    Rect frame = contentRect(bounds());
    TextAlignment alignment = contentAlignment_;
    if (currentImage() && !currentImage()->empty()) {
        const double left = imageRect(bounds()).maxX();
        frame = {left, frame.y, frame.maxX() - left, frame.height};
        // The spare room is already in the image's x; centring the text again would open a gap
        // between the two.
        alignment = TextAlignment::Left;
        // The title's width decides where draw() puts the image, so a new layout needs a new
        // drawing.
        setNeedsDisplay();
    }
    titleLabel_->setFrame(frame);
    titleLabel_->setTextAlignment(alignment);
}

void Button::draw(Canvas& canvas, const Rect& bounds) const {
    const Look& pressed = looks_[static_cast<std::size_t>(ControlState::Highlighted)];
    // A press dims the images to 0.75, unless the highlighted look has an image or background of
    // its own to show it.
    const double alpha = isHighlighted() && !pressed.image && !pressed.background ? 0.75 : 1;
    canvas.drawImage(currentBackgroundImage(), bounds, 0, alpha);
    if (const ImagePtr image = currentImage())
        canvas.drawImage(image, placeContent(image->size(), imageRect(bounds), imageContentMode_), 0, alpha);
}

}  // namespace os::ui
