/*
 * Builds one sponsor card in portrait: a name plate and a picture box on the left, the item lists
 * in the middle and the buttons at the right edge. `didCreate` makes the frames and labels itself,
 * then hands the list frames and styles to `buildLists` and the scale to `buildControls`. The
 * button positions come from `places`, which measures the card's background.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorItemsCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PorSponsorItemsPart {
    descBg,
    propsNameBg,
    propsName,
    propsImgBg,
    propsImg,
    ruleContent,
    scrollView,
    heading,
    line
};

// The rectangles do not share one origin. The name counts from its plate, and the picture and rule
// text from the picture box, so the picture at 20, 20 lies at 32, 52 on the card.
const kit::Layout<PorSponsorItemsPart> kPorSponsorItemsLayout(
    kit::Canvas::portrait,
    {
        {PorSponsorItemsPart::descBg, {{0, 0, 296, 120}}},
        {PorSponsorItemsPart::propsNameBg, {{2, 8, 100, 19}}},
        {PorSponsorItemsPart::propsName, {{0, 0, 100, 19}, resource::captionStyle(10)}},
        {PorSponsorItemsPart::propsImgBg, {{12, 32, 77, 74}}},
        {PorSponsorItemsPart::propsImg, {{20, 20, 39, 39}}},
        {PorSponsorItemsPart::ruleContent, {{0, 3, 78, 10}, resource::captionStyle(9)}},
        {PorSponsorItemsPart::scrollView, {{95, 32, 105, 78}}},
        {PorSponsorItemsPart::heading, {{2, 5, 101, 10}, resource::kHeadingStyle}},
        {PorSponsorItemsPart::line, {{5, 15, 95, 10}, resource::kLineStyle}},
    });

}  // namespace

void KXPorSponsorItemsCell::didCreate() {
    KXSponsorCard::didCreate();
    const double s = kit::scaleOf(kit::Canvas::portrait);
    const auto folder = kit::ImageFolder::portrait;
    // Made before everything else, because the plate and the picture box are added to it and
    // `places` reads its size.
    descBg_ = kit::image(*contentView(), kPorSponsorItemsLayout[PorSponsorItemsPart::descBg],
                         kit::bundlePath(folder, "img_sponsorBg"));
    descBg_->setUserInteractionEnabled(true);
    propsNameBg_ = kit::image(*descBg_, kPorSponsorItemsLayout[PorSponsorItemsPart::propsNameBg],
                              kit::bundlePath(folder, "bg_propsname"));
    propsName_ = kit::label(*propsNameBg_, kPorSponsorItemsLayout[PorSponsorItemsPart::propsName]);
    propsImgBg_ = kit::image(*descBg_, kPorSponsorItemsLayout[PorSponsorItemsPart::propsImgBg],
                             kit::bundlePath(folder, "bg_propsImg"));
    // Created without a picture, as its frame is all that the layout knows; the image depends on
    // the item.
    propsImg_ = kit::image(*propsImgBg_, kPorSponsorItemsLayout[PorSponsorItemsPart::propsImg]);
    ruleContent_ = kit::label(*propsImgBg_, kPorSponsorItemsLayout[PorSponsorItemsPart::ruleContent]);
    buildLists(kPorSponsorItemsLayout[PorSponsorItemsPart::scrollView],
               kPorSponsorItemsLayout[PorSponsorItemsPart::heading],
               kPorSponsorItemsLayout[PorSponsorItemsPart::line]);
    buildControls(s, 10);
}

// Works out the button frames from the background's actual size, so `descBg_` must exist by the
// time this is called. At scale 1 the card is 296 x 120 and every control starts at 216, clear of
// the lists, which end at 200, and stops 12 short of the right edge.
resource::StateControls::Places KXPorSponsorItemsCell::places() const {
    const double s = kit::scaleOf(kit::Canvas::portrait);
    const double w = descBg_->width(), h = descBg_->height();
    // On that card `single` is centred, from 47 to 73. `free` runs from 40 to 66 and `buy` from 75
    // to 101, 9 units apart, with `count` above them from 25 to 37. `single` overlaps `free`, so
    // the two cannot be shown together.
    return {.single = {w - 80 * s, h / 2 - 13 * s, 68 * s, 26 * s},
            .buy = {w - 80 * s, h - 45 * s, 68 * s, 26 * s},
            .free = {w - 80 * s, h - 80 * s, 68 * s, 26 * s},
            .count = {w - 80 * s, 25 * s, 68 * s, 12 * s}};
}

}  // namespace kx
