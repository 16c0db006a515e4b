/*
 * Draws one resource tab: a frame with a normal and a selected picture, and on it a badge, an
 * icon, a name and a price. Creation builds these parts once from a layout table. Binding a row
 * then refills them and keeps a copy of the row, which the cabinet reads back when the tab is
 * selected, so it has to come after creation.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceBtn.h"

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/Resource/KXResourceRules.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;
using ResourceBtnPart = KXResourceBtn::Part;

namespace {

constexpr kit::Style kNameStyle{.fontSize = 10,
                                .bold = true,
                                .textColor = Color::rgb(183, 97, 12),
                                .alignment = TextAlignment::Center,
                                .lines = 0};
constexpr kit::Style kMoneyStyle{
    .fontSize = 12, .bold = true, .textColor = Color::rgb(255, 253, 248), .alignment = TextAlignment::Center};

const kit::Layout<ResourceBtnPart> kResourceBtnLayout(
    kit::Canvas::landscape, {
                                {ResourceBtnPart::prop_getImg, {{0, 0, 47.5, 47.5}}},
                                {ResourceBtnPart::icon, {{28, 12, 40, 40}}},
                                {ResourceBtnPart::name, {{0, 52, 95, 30}, kNameStyle}},
                                {ResourceBtnPart::money, {{0, 80, 95, 20}, kMoneyStyle}},
                            });

}  // namespace

void KXResourceBtn::didCreate() {
    Button::didCreate();
    build(kResourceBtnLayout, kit::ImageFolder::mall);
}

void KXResourceBtn::build(const kit::Layout<ResourceBtnPart>& layout, kit::ImageFolder folder) {
    setBackgroundImageNamed(kit::bundlePath(folder, "bg_reitem_normal"));
    setBackgroundImageNamed(kit::bundlePath(folder, "bg_reitem_select"), ControlState::Selected);
    // Made before the icon, so the icon lies over the badge where the two overlap (x 28 to 47.5, y
    // 12 to 47.5).
    prop_getImg_ =
        kit::image(*this, layout[ResourceBtnPart::prop_getImg], kit::bundlePath(folder, "getforfreetips"));
    icon_ = kit::image(*this, layout[ResourceBtnPart::icon]);
    name_ = kit::label(*this, layout[ResourceBtnPart::name]);
    money_ = kit::label(*this, layout[ResourceBtnPart::money]);
    // The parts cover much of the button, so they give up touches; otherwise a tap on the picture
    // or the price could end there and miss the button's action.
    for (View* part : {static_cast<View*>(prop_getImg_.get()), static_cast<View*>(icon_.get()),
                       static_cast<View*>(name_.get()), static_cast<View*>(money_.get())})
        part->setUserInteractionEnabled(false);
}

void KXResourceBtn::setModel(const RPList& row) {
    model_ = row;
    icon_->setImageWithURL(row.prop_img);
    showTexts(row);
    prop_getImg_->setHidden(!resource::showsClaimBadge(row));
}

// Kept apart from setModel so that a derived tab can word the name and price its own way, with the
// picture and badge still handled there.
void KXResourceBtn::showTexts(const RPList& row) {
    name_->setText(row.title);
    money_->setText(resource::priceText(row));
}

}  // namespace kx
