/*
 * Builds the landscape resource cabinet: a two-by-two grid of tabs with a rule line on the left,
 * and a panel for the selected row on the right. The shared cabinet drives it, calling back to
 * show or hide the panel, fill in a row and place the buttons. The tabs and the rule line sit in
 * the content image, while the row's name, picture, lists and buttons sit in the panel and so
 * disappear along with it.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceCabinetCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

// Frames are relative to the parent view: propsName, propsImg and scrollView are measured from
// descBg, so propsName's x of 48 is 239 + 48 = 287 in the content image. Moving descBg moves them
// too.
enum class CabinetPart { tab, ruleContent, descBg, propsName, propsImg, scrollView, heading, line };

// In the content image, which stands at 10, 85 of the page.
const kit::Layout<CabinetPart> kCabinetLayout(
    kit::Canvas::landscape, {
                                {CabinetPart::tab, {{18, 7, 98, 105}}},
                                {CabinetPart::ruleContent,
                                 {{20, 219, 206, 26},
                                  {.fontName = resource::kFont,
                                   .fontSize = 8,
                                   .textColor = Color::rgb(231, 146, 92),
                                   .alignment = TextAlignment::Left,
                                   .lines = 0}}},
                                {CabinetPart::descBg, {{239, 7, 192, 235}}},
                                {CabinetPart::propsName,
                                 {{48, 12, 100, 20},
                                  {.fontSize = 10,
                                   .bold = true,
                                   .textColor = resource::kBrown,
                                   .alignment = TextAlignment::Center,
                                   .lines = 0}}},
                                {CabinetPart::propsImg, {{75, 34, 53, 53}}},
                                {CabinetPart::scrollView, {{23, 112, 149, 63}}},
                                {CabinetPart::heading, {{5, 5, 141, 10}, resource::kHeadingStyle}},
                                {CabinetPart::line, {{12, 15, 125, 10}, resource::kLineStyle}},
                            });

}  // namespace

void KXResourceCabinetCell::didCreate() {
    KXResourceCabinet::didCreate();
    const double s = scale();
    auto& content = *cellContentImage();
    content.setImageNamed(kit::bundlePath(kit::ImageFolder::mall, "bg_content"));
    // The tabs are children of this image view, so it must accept touches for their taps to
    // arrive; descBg_ needs the same for the buttons.
    content.setUserInteractionEnabled(true);
    // Read in design units, because the grid steps of 108 and 110 are added before scaling. Tab 3
    // lands at column 1, row 1: x 18 + 108 = 126, y 7 + 110 = 117, and the sum is then scaled
    // once.
    const auto tab = kCabinetLayout.at(CabinetPart::tab).frame;
    buildTabs(
        content, [] { return make<KXResourceBtn>(); },
        [&](std::size_t i) {
            return os::Rect{tab.x + 108 * static_cast<double>(i % 2),
                            tab.y + 110 * static_cast<double>(i / 2), tab.width, tab.height}
                .scaled(s);
        });
    ruleContent_ = kit::label(content, kCabinetLayout[CabinetPart::ruleContent]);

    descBg_ = kit::image(content, kCabinetLayout[CabinetPart::descBg],
                         kit::bundlePath(kit::ImageFolder::mall, "bg_shopprop"));
    descBg_->setUserInteractionEnabled(true);
    propsName_ = kit::label(*descBg_, kCabinetLayout[CabinetPart::propsName]);
    propsImg_ = kit::image(*descBg_, kCabinetLayout[CabinetPart::propsImg]);
    lists_.build(*descBg_, kCabinetLayout[CabinetPart::scrollView].frame,
                 {.titleX = 5 * s,
                  .titleCut = 8 * s,
                  .descX = 12 * s,
                  .descCut = 24 * s,
                  .top = 5 * s,
                  .titleHeight = 10 * s},
                 kCabinetLayout[CabinetPart::heading], kCabinetLayout[CabinetPart::line]);
    buildControls(*descBg_, kit::ImageFolder::mall, 11, 10);
}

void KXResourceCabinetCell::binDataWithEvent(const std::string& event, const MDict& data) {
    if (event != resource::kCabinetMenu) return;
    // Set apart from the cabinet's binding, so the tip also appears when there are no rows to
    // show.
    topTipLabel()->setText(pageModel<KXResourcesPropsModel>(data, event).rule_1);
    bindCabinet(event, data);
}

void KXResourceCabinetCell::showPanel(bool shown) {
    descBg_->setHidden(!shown);
}

// Reached through each selection, by tap or by binding, so every view that depends on the row must
// be set here or it keeps the previous row's content.
void KXResourceCabinetCell::showRow(const RPList& row) {
    ruleContent_->setText(row.rule_content);
    propsImg_->setImageWithURL(row.prop_img);
    propsName_->setText(row.title);
    lists_.show(row);
}

// A single button is centred in the 192-wide panel (62 + 68 / 2 = 96). As a pair, buy ends at 95
// and free starts at 108. The countdown fills y 177 to 189, between the lists, which end at 112 +
// 63 = 175, and the buttons, which start at 189, so a change to one height affects its neighbours.
resource::StateControls::Places KXResourceCabinetCell::places() const {
    const double s = scale();
    return {.single = os::Rect{62, 189, 68, 26}.scaled(s),
            .buy = os::Rect{27, 189, 68, 26}.scaled(s),
            .free = os::Rect{108, 189, 68, 26}.scaled(s),
            .count = os::Rect{48, 177, 128, 12}.scaled(s)};
}

}  // namespace kx
