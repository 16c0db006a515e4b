/*
 * Builds the landscape sponsor card from a table of design units and works out where its buttons
 * go. The background image is made first and holds everything else; the shared base then fills the
 * views at each bind and asks `places` for the button frames.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXSponsorItemsView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

// `heading` and `line` lend only their look: RewardLists::build replaces their frames with ones
// computed from the insets.
enum class SponsorItemsPart { propsName, ruleContent, propsImg, scrollView, heading, line };

// The card is 108 x 226 units; its scroll area 98 wide.
const kit::Layout<SponsorItemsPart> kSponsorItemsLayout(
    kit::Canvas::landscape,
    {
        {SponsorItemsPart::propsName, {{5, 12, 98, 18}, resource::captionStyle(10)}},
        {SponsorItemsPart::ruleContent, {{25, 36, 60, 12}, resource::captionStyle(9)}},
        {SponsorItemsPart::propsImg, {{36, 50, 32, 32}}},
        {SponsorItemsPart::scrollView, {{5, 96, 98, 80}}},
        {SponsorItemsPart::heading, {{2, 5, 94, 10}, resource::kHeadingStyle}},
        {SponsorItemsPart::line, {{5, 15, 88, 10}, resource::kLineStyle}},
    });

}  // namespace

void KXSponsorItemsView::didCreate() {
    KXSponsorCard::didCreate();
    const double s = kit::scaleOf(kit::Canvas::landscape);
    descBg_ = kit::image(*this, {bounds()}, kit::bundlePath(kit::ImageFolder::mall, "img_sponsorBg"));
    // The scroll area and the buttons lie inside this image, so it has to accept touches for them
    // to get any.
    descBg_->setUserInteractionEnabled(true);
    propsName_ = kit::label(*descBg_, kSponsorItemsLayout[SponsorItemsPart::propsName]);
    ruleContent_ = kit::label(*descBg_, kSponsorItemsLayout[SponsorItemsPart::ruleContent]);
    propsImg_ = kit::image(*descBg_, kSponsorItemsLayout[SponsorItemsPart::propsImg]);
    buildLists(kSponsorItemsLayout[SponsorItemsPart::scrollView],
               kSponsorItemsLayout[SponsorItemsPart::heading], kSponsorItemsLayout[SponsorItemsPart::line]);
    buildControls(s, 7);
}

// At scale 1 on a 108 x 226 card the buttons stand at y 186: the single one spans 32 to 76, the
// pair 6 to 50 and 55 to 99. The countdown fills the 12 units above them and ends at 95, near the
// free button's right edge.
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
