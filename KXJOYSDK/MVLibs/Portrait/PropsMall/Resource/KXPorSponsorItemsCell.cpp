#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorSponsorItemsCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class Part {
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

const kit::Layout<Part> kLayout(kit::Canvas::portrait,
                                {
                                    {Part::descBg, {{0, 0, 296, 120}}},
                                    {Part::propsNameBg, {{2, 8, 100, 19}}},
                                    {Part::propsName, {{0, 0, 100, 19}, resource::captionStyle(10)}},
                                    {Part::propsImgBg, {{12, 32, 77, 74}}},
                                    {Part::propsImg, {{20, 20, 39, 39}}},
                                    {Part::ruleContent, {{0, 3, 78, 10}, resource::captionStyle(9)}},
                                    {Part::scrollView, {{95, 32, 105, 78}}},
                                    {Part::heading, {{2, 5, 101, 10}, resource::kHeadingStyle}},
                                    {Part::line, {{5, 15, 95, 10}, resource::kLineStyle}},
                                });

}  // namespace

void KXPorSponsorItemsCell::didCreate() {
    KXSponsorCard::didCreate();
    const double s = kit::scaleOf(kit::Canvas::portrait);
    const auto folder = kit::ImageFolder::portrait;
    descBg_ = kit::image(*contentView(), kLayout[Part::descBg], kit::bundlePath(folder, "img_sponsorBg"));
    descBg_->setUserInteractionEnabled(true);
    propsNameBg_ = kit::image(*descBg_, kLayout[Part::propsNameBg], kit::bundlePath(folder, "bg_propsname"));
    propsName_ = kit::label(*propsNameBg_, kLayout[Part::propsName]);
    propsImgBg_ = kit::image(*descBg_, kLayout[Part::propsImgBg], kit::bundlePath(folder, "bg_propsImg"));
    propsImg_ = kit::image(*propsImgBg_, kLayout[Part::propsImg]);
    ruleContent_ = kit::label(*propsImgBg_, kLayout[Part::ruleContent]);
    buildLists(kLayout[Part::scrollView], kLayout[Part::heading], kLayout[Part::line]);
    buildControls(s, 10);
}

resource::StateControls::Places KXPorSponsorItemsCell::places() const {
    const double s = kit::scaleOf(kit::Canvas::portrait);
    const double w = descBg_->width(), h = descBg_->height();
    return {.single = {w - 80 * s, h / 2 - 13 * s, 68 * s, 26 * s},
            .buy = {w - 80 * s, h - 45 * s, 68 * s, 26 * s},
            .free = {w - 80 * s, h - 80 * s, 68 * s, 26 * s},
            .count = {w - 80 * s, 25 * s, 68 * s, 12 * s}};
}

}  // namespace kx
