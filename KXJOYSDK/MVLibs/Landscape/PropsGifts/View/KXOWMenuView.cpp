/*
 * Builds a header's two child views once, then works out their frames and font on each layout
 * pass, so that a change of size or of status bar orientation is picked up by the next pass.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWMenuView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitLayout.h"
#include "os/ui/Application.h"

namespace kx {

using namespace os::ui;

void KXOWMenuView::didCreate() {
    View::didCreate();
    marginBg_ = add<View>();
    marginBg_->setBackgroundColor(Color::white());
    menuLabel_ = add<Label>();
    menuLabel_->setNumberOfLines(0);
    menuLabel_->setTextColor(Color::rgb(122, 91, 64));
    menuLabel_->setTextAlignment(TextAlignment::Center);
}

void KXOWMenuView::layoutSubviews() {
    View::layoutSubviews();
    // One class for both layouts: the font follows the status bar.
    const bool landscape = Application::shared().isLandscape();
    const double size =
        landscape ? 11 * kit::scaleOf(kit::Canvas::landscape) : 10 * kit::scaleOf(kit::Canvas::portrait);
    menuLabel_->setFont(Font::named("YouSheBiaoTiHei", size));
    // The line's 2 points are not scaled with the font, and the label starts where they end.
    marginBg_->setFrame({0, 0, 2, height()});
    menuLabel_->setFrame({2, 0, width() - 2, height() - 2});
}

}  // namespace kx
