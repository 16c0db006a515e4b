/*
 * Fills the resource page: a scrolling column of tabs on the left and a panel with two item areas
 * on the right. `didCreate` builds the fixed parts and leaves the tabs and buttons to the base
 * class, which calls back for what depends on the portrait layout: the scroll position in
 * `willSelect`, the texts and tiles in `showRow`, and the button frames in `places`.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorResourceCabinetCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorPropsBtn.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsMall/Resource/KXPorResourceBtn.h"

namespace kx {

using namespace os::ui;

namespace {

enum class PorCabinetPart { leftBg, leftScrollView, descBg, getnowScrollView, getdayScrollView };

const kit::Layout<PorCabinetPart> kPorCabinetLayout(
    kit::Canvas::portrait, {
                               {PorCabinetPart::leftBg, {{36, 5, 95, 374}}},
                               {PorCabinetPart::leftScrollView, {{36, 5, 98, 324}}},
                               {PorCabinetPart::descBg, {{135, 28, 205, 280}}},
                               {PorCabinetPart::getnowScrollView, {{32, 30, 160, 68}}},
                               {PorCabinetPart::getdayScrollView, {{32, 125, 160, 135}}},
                           });

constexpr double kTabHeight = 95;
// The visible height of the column, equal to that of `leftScrollView` in the layout. `willSelect`
// compares tabs with it, so the two must change together.
constexpr double kColumnHeight = 324;
/// Far enough down to show the last tab whole.
constexpr double kColumnScroll = 58;
// Three tiles side by side take 156 units, which fits the 160 of either item area.
constexpr os::Size kTile{52, 65};

}  // namespace

void KXPorResourceCabinetCell::didCreate() {
    KXResourceCabinet::didCreate();
    const double s = scale();
    const auto folder = kit::ImageFolder::portrait;
    auto& content = *contentView();
    leftBg_ = kit::image(content, kPorCabinetLayout[PorCabinetPart::leftBg],
                         kit::bundlePath(folder, "bg_resource"));
    leftBg_->setUserInteractionEnabled(true);
    leftScrollView_ = content.add<ScrollView>(kPorCabinetLayout[PorCabinetPart::leftScrollView].frame);
    // 380 units hold four tabs of 95, which is 56 more than the column shows at once.
    leftScrollView_->setContentSize({98 * s, 380 * s});
    buildTabs(
        *leftScrollView_, [] { return make<KXPorResourceBtn>(); },
        [&](std::size_t i) {
            return os::Rect{0, kTabHeight * static_cast<double>(i), 98, kTabHeight}.scaled(s);
        });

    descBg_ = kit::image(content, kPorCabinetLayout[PorCabinetPart::descBg],
                         kit::bundlePath(folder, "bg_shopprop"));
    descBg_->setUserInteractionEnabled(true);
    // Both item areas are children of the panel picture, so their frames count from its corner and
    // `showPanel` hides them along with it.
    getnowScrollView_ = descBg_->add<ScrollView>(kPorCabinetLayout[PorCabinetPart::getnowScrollView].frame);
    getnowScrollView_->setContentSize({155 * s, 68 * s});
    getdayScrollView_ = descBg_->add<ScrollView>(kPorCabinetLayout[PorCabinetPart::getdayScrollView].frame);
    getdayScrollView_->setContentSize({160 * s, 135 * s});
    buildControls(content, folder, 13, 13);
}

void KXPorResourceCabinetCell::binDataWithEvent(const std::string& event, const MDict& data) {
    bindCabinet(event, data);
}

void KXPorResourceCabinetCell::showPanel(bool shown) {
    leftBg_->setHidden(!shown);
    descBg_->setHidden(!shown);
}

void KXPorResourceCabinetCell::willSelect(const KXResourceBtn& tab) {
    const double s = scale();
    const bool below = tab.bottom() > kColumnHeight * s + 0.001;
    leftScrollView_->setContentOffset({0, below ? kColumnScroll * s : 0}, true);
}

void KXPorResourceCabinetCell::showRow(const RPList& row) {
    bottomTips()->setText(row.rule_content);
    showTiles(*getnowScrollView_, row.free_items);
    showTiles(*getdayScrollView_, row.items);
}

// Replaces the tiles of one area. The old ones are removed first, since each call adds new tiles
// and would otherwise stack them on those of the resource shown before.
void KXPorResourceCabinetCell::showTiles(ScrollView& area, const std::vector<Items>& items) const {
    const double s = scale();
    for (const auto& tile : area.subviewsOfType<KXPorPropsBtn>()) tile->removeFromSuperview();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto tile = area.add<KXPorPropsBtn>();
        // Tiles run from left to right in rows of three: index 4 falls in column 1 of row 1, at
        // 52, 65 before scaling.
        tile->setFrame(os::Rect{kTile.width * static_cast<double>(i % 3),
                                kTile.height * static_cast<double>(i / 3), kTile.width, kTile.height}
                           .scaled(s));
        tile->setModel(items[i]);
    }
    // Four items need 4 / 3 + 1 = 2 rows, or 130 units. An empty list leaves the content size as
    // it was.
    if (!items.empty())
        area.setContentSize({160 * s, static_cast<double>(items.size() / 3 + 1) * kTile.height * s});
}

// `buy` and `free` stand side by side, from 238 to 326 and from 135 to 223. `single` runs from 190
// to 278 and would cover part of both, so it has to appear without them. `count` starts at 308,
// where the panel picture ends.
resource::StateControls::Places KXPorResourceCabinetCell::places() const {
    const double s = scale();
    return {.single = os::Rect{190, 325, 88, 34}.scaled(s),
            .buy = os::Rect{238, 325, 88, 34}.scaled(s),
            .free = os::Rect{135, 325, 88, 34}.scaled(s),
            .count = os::Rect{130, 308, 90, 18}.scaled(s)};
}

}  // namespace kx
