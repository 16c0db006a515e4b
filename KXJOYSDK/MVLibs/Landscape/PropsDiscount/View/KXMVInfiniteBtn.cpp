/*
 * Places the amount label on a tile as soon as the button itself has been created. Its box is 15
 * high from y 86, so it ends at 101.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteBtn.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

enum class InfiniteBtnPart { name };

const kit::Layout<InfiniteBtnPart> kInfiniteBtnLayout(
    kit::Canvas::current,
    {{InfiniteBtnPart::name,
      {{0, 86, 104, 15},
       {.fontSize = 12, .textColor = Color::white(), .alignment = TextAlignment::Center}}}});

}  // namespace

void KXMVInfiniteBtn::didCreate() {
    Button::didCreate();
    name_ = kit::label(*this, kInfiniteBtnLayout[InfiniteBtnPart::name]);
}

}  // namespace kx
