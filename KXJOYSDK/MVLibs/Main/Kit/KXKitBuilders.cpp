/*
 * Makes a view from a layout table's place. Each builder adds it to the parent at the frame in
 * points, applies the box part of the style, then sets the text properties that the style states;
 * an unset one leaves the view as it was created.
 */
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx::kit {

using namespace os::ui;

// A radius or border width of 0 counts as unstated, so a style cannot take rounding or a border
// off an existing view.
void applyBox(View& view, const Style& style) {
    if (style.backgroundColor) view.setBackgroundColor(*style.backgroundColor);
    // The radius is in points and does not grow with the frame: a button 35 units high at scale
    // 1.2 is 42 points high, and a radius of 18 stays 18.
    if (style.cornerRadius > 0) view.setCornerRadius(style.cornerRadius);
    if (style.borderWidth > 0) view.setBorder(style.borderWidth, style.borderColor);
}

std::shared_ptr<View> box(View& parent, const Placed& place) {
    auto view = parent.add<View>(place.frame);
    applyBox(*view, place.style);
    return view;
}

std::shared_ptr<Label> label(View& parent, const Placed& place, std::string_view text) {
    auto view = parent.add<Label>(place.frame);
    applyBox(*view, place.style);
    // The place gives the font already scaled: size 17 at scale 2 is 34 points, or 17 where the
    // table states its fonts in points.
    if (auto font = place.font()) view->setFont(std::move(*font));
    if (place.style.textColor) view->setTextColor(*place.style.textColor);
    if (place.style.alignment) view->setTextAlignment(*place.style.alignment);
    if (place.style.lines) view->setNumberOfLines(*place.style.lines);
    view->setText(text);
    return view;
}

std::shared_ptr<Button> button(View& parent, const Placed& place, std::string_view title) {
    auto view = parent.add<Button>(place.frame);
    applyBox(*view, place.style);
    if (auto font = place.font()) view->setTitleFont(std::move(*font));
    if (place.style.textColor) view->setTitleColor(*place.style.textColor);
    if (place.style.alignment) view->setContentAlignment(*place.style.alignment);
    if (!place.style.backgroundImage.empty()) view->setBackgroundImageNamed(place.style.backgroundImage);
    if (!title.empty()) view->setTitle(title);
    return view;
}

std::shared_ptr<ImageView> image(View& parent, const Placed& place, std::string_view image) {
    auto view = parent.add<ImageView>(place.frame);
    applyBox(*view, place.style);
    // The caller's picture goes before the style's; with neither, the view stays without one.
    if (image.empty()) image = place.style.backgroundImage;
    if (!image.empty()) view->setImageNamed(image);
    return view;
}

std::shared_ptr<TextView> textView(View& parent, const Placed& place, std::string_view text) {
    auto view = parent.add<TextView>(place.frame);
    applyBox(*view, place.style);
    view->setEditable(false);
    if (auto font = place.font()) view->setFont(std::move(*font));
    if (place.style.textColor) view->setTextColor(*place.style.textColor);
    if (place.style.alignment) view->setTextAlignment(*place.style.alignment);
    if (!text.empty()) view->setText(text);
    return view;
}

}  // namespace kx::kit
