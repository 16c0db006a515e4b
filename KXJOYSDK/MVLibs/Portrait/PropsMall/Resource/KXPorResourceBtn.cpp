/*
 * Builds a resource tab on the portrait layout and writes its title and price as white text with a
 * coloured shadow.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorResourceBtn.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceRules.h"

namespace kx {

using namespace os::ui;
using PorResourceBtnPart = KXResourceBtn::Part;

namespace {

constexpr char kFont[] = "FZCuYuan-M03S";

// Name and money set no font or colour here, because `showTexts` gives them attributed texts that
// carry their own.
const kit::Layout<PorResourceBtnPart> kPorResourceBtnLayout(
    kit::Canvas::portrait,
    {
        {PorResourceBtnPart::prop_getImg, {{48, -2, 45, 12}}},
        {PorResourceBtnPart::icon, {{25, 15, 40, 40}}},
        {PorResourceBtnPart::name, {{0, 55, 98, 20}, {.alignment = TextAlignment::Center, .lines = 0}}},
        {PorResourceBtnPart::money, {{0, 72, 95, 22}, {.alignment = TextAlignment::Center}}},
    });

// The font size follows the screen scale but the shadow offset does not: at a scale of 1.5 a size
// of 11 becomes 16.5, while the shadow stays 1 below the text. With a blur radius of 0 its edge is
// sharp.
AttributedText shadowed(std::string_view text, double fontSize, Color shadow) {
    const double s = kit::scaleOf(kit::Canvas::portrait);
    return AttributedText(text, {.font = Font::named(kFont, fontSize * s),
                                 .color = Color::white(),
                                 .shadow = TextShadow{.color = shadow, .offset = {0, 1}, .blurRadius = 0}});
}

}  // namespace

// Runs `build` with the portrait frames and picture folder in place of the base class's own
// `didCreate`.
void KXPorResourceBtn::didCreate() {
    build(kPorResourceBtnLayout, kit::ImageFolder::portrait);
}

void KXPorResourceBtn::showTexts(const RPList& row) {
    name()->setAttributedText(shadowed(row.title, 11, Color::rgb(183, 97, 12)));
    money()->setAttributedText(shadowed(resource::priceText(row), 12, Color::rgb(126, 30, 24)));
}

}  // namespace kx
