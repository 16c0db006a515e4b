#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorItemsView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part { propsName, ruleContent, propsImg, scrollView, heading, line };

constexpr char kFont[] = "FZCuYuan-M03S";
constexpr Color kBrown = Color::rgb(183, 97, 12);

// The card is 108 x 226 units; its scroll area 98 wide.
const kit::Layout<Part> kLayout(kit::Canvas::landscape, {
                                                            {Part::propsName,
                                                             {{5, 12, 98, 18},
                                                              {.fontName = kFont,
                                                               .fontSize = 10,
                                                               .textColor = kBrown,
                                                               .alignment = TextAlignment::Center,
                                                               .lines = 0}}},
                                                            {Part::ruleContent,
                                                             {{25, 36, 60, 12},
                                                              {.fontName = kFont,
                                                               .fontSize = 9,
                                                               .textColor = kBrown,
                                                               .alignment = TextAlignment::Center,
                                                               .lines = 0}}},
                                                            {Part::propsImg, {{36, 50, 32, 32}}},
                                                            {Part::scrollView, {{5, 96, 98, 80}}},
                                                            {Part::heading,
                                                             {{2, 5, 94, 10},
                                                              {.fontName = kFont,
                                                               .fontSize = 8,
                                                               .textColor = kBrown,
                                                               .alignment = TextAlignment::Left,
                                                               .lines = 1}}},
                                                            {Part::line,
                                                             {{5, 15, 88, 10},
                                                              {.fontName = "Helvetica",
                                                               .fontSize = 8,
                                                               .textColor = Color::rgb(164, 100, 36),
                                                               .alignment = TextAlignment::Left,
                                                               .lines = 0}}},
                                                        });

}  // namespace

void KXSponsorItemsView::didCreate() {
    KXSponsorCard::didCreate();
    const double s = kit::scaleOf(kit::Canvas::landscape);
    descBg_ = kit::image(*this, {bounds()}, kit::bundlePath(kit::ImageFolder::mall, "img_sponsorBg"));
    descBg_->setUserInteractionEnabled(true);
    propsName_ = kit::label(*descBg_, kLayout[Part::propsName]);
    ruleContent_ = kit::label(*descBg_, kLayout[Part::ruleContent]);
    propsImg_ = kit::image(*descBg_, kLayout[Part::propsImg]);
    lists_.build(*descBg_, kLayout[Part::scrollView].frame,
                 {.titleX = 2 * s,
                  .titleCut = 4 * s,
                  .descX = 5 * s,
                  .descCut = 10 * s,
                  .top = 5 * s,
                  .titleHeight = 10 * s},
                 kLayout[Part::heading], kLayout[Part::line]);
    buildControls(s, 7);
}

resource::StateControls::Places KXSponsorItemsView::places() const {
    const double s = kit::scaleOf(kit::Canvas::landscape);
    const double w = descBg_->width(), h = descBg_->height();
    const os::Rect buy{6 * s, h - 40 * s, 44 * s, 16 * s};
    const os::Rect free{buy.x + buy.width + 5 * s, h - 40 * s, 44 * s, 16 * s};
    return {.single = {w / 2 - 22 * s, h - 40 * s, 44 * s, 16 * s},
            .buy = buy,
            .free = free,
            .count = {free.x - 60 * s, free.y - 12 * s, 100 * s, 12 * s}};
}

}  // namespace kx
