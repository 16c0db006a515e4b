/*
 * Sets the tab's background and title colour for the normal and selected states at creation, so a
 * change of tab needs only the selected state to change; setModel() then keeps a copy of the tab
 * and shows its title.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXTCMenuBtn.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXGiftPageParts.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"

namespace kx {

using namespace os::ui;

void KXTCMenuBtn::didCreate() {
    Button::didCreate();
    setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "btn_tc_unselected"));
    setBackgroundImageNamed(kit::bundlePath(kit::ImageFolder::gifts, "btn_tc_selected"), ControlState::Selected);
    setTitleColor(Color::rgb(103, 81, 48));
    setTitleColor(giftpage::kDark, ControlState::Selected);
    setTitleFont(Font::named(giftpage::kTitleFont, 12 * kit::scaleOf(kit::Canvas::landscape)));
}

void KXTCMenuBtn::setModel(const TCList& model) {
    model_ = model;
    setTitle(model.title);
}

}  // namespace kx
