/*
 * Draws one sign-in step and reports how far the bar should be filled. didCreate builds the gift
 * picture, the plate and its caption; getGiftStauts then swaps pictures, text and colour for a
 * status and index, and calls the page's progress block before it returns. The block must
 * therefore be set before the status, or that width is lost. The status itself is not kept here:
 * the page reads it back from the coin model it stored.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXDayChildBtn.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using os::ui::Color;

namespace {

enum class DayChildBtnPart { statusBg, giftBg, statusLabel };

constexpr auto kTakeable = Color::rgb(191, 94, 29);
constexpr auto kDone = Color::rgb(95, 47, 14);

// The plate starts at 32 and the picture ends at 39, so they overlap by 7 units and the plate,
// added later, lies on top. The label's frame is relative to the plate, its parent.
const kit::Layout<DayChildBtnPart> kDayChildBtnLayout(kit::Canvas::current,
                                                      {{DayChildBtnPart::statusBg, {{0, 32, 58, 14}}},
                                                       {DayChildBtnPart::giftBg, {{11, 0, 35, 39}}},
                                                       {DayChildBtnPart::statusLabel,
                                                        {{0, 2, 58, 12},
                                                         {.fontName = "FZCuYuan-M03S",
                                                          .fontSize = 9,
                                                          .textColor = kTakeable,
                                                          .alignment = os::ui::TextAlignment::Center}}}});

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

struct StepLook {
    const char* gift;
    const char* plate;
    const char* caption;
    Color colour;
};

}  // namespace

void KXDayChildBtn::didCreate() {
    Button::didCreate();
    giftBg_ = kit::image(*this, kDayChildBtnLayout[DayChildBtnPart::giftBg], gifts("coin_gift_normal.png"));
    statusBg_ =
        kit::image(*this, kDayChildBtnLayout[DayChildBtnPart::statusBg], gifts("voucher_status_normal.png"));
    statusLabel_ = kit::label(*statusBg_, kDayChildBtnLayout[DayChildBtnPart::statusLabel]);
    // The pictures are the step's face: taps go to the step itself.
    giftBg_->setUserInteractionEnabled(false);
    statusBg_->setUserInteractionEnabled(false);
}

void KXDayChildBtn::getGiftStauts(int64_t status, unsigned index) {
    const bool deluxe = index == 3;
    std::optional<StepLook> look;
    std::optional<double> width;
    switch (status) {
        case 0:
            look = deluxe ? StepLook{"voucher_gift_disable.png", "voucher_status_disable.png", "豪华礼包", kDone}
                          : StepLook{"coin_gift_disable.png", "voucher_status_disable.png", "签到", kDone};
            break;
        case 1:
            look = deluxe ? StepLook{"voucher_gift_normal.png", "voucher_status_normal.png", "豪华礼包", kTakeable}
                          : StepLook{"coin_gift_normal.png", "voucher_status_normal.png", "签到", kTakeable};
            // A takeable sign-in fills the track to its own start; once the deluxe gift is due, the
            // track starts over.
            width = deluxe ? 0 : index * kShare;
            break;
        case 2:
            look = deluxe ? StepLook{"voucher_gift_disable.png", "voucher_status_disable.png", "已领取", kDone}
                          : StepLook{"coin_gift_disable.png", "voucher_status_disable.png", "已签到", kDone};
            // A taken sign-in fills to its own end: step 1 gives (1 + 1) * 88.33, about 176.7, and
            // step 2 the full 265. A locked step leaves the width empty and reports nothing.
            width = deluxe ? 0 : (index + 1) * kShare;
            break;
        default:
            return;
    }
    giftBg_->setImageNamed(gifts(look->gift));
    statusBg_->setImageNamed(gifts(look->plate));
    statusLabel_->setText(look->caption);
    statusLabel_->setTextColor(look->colour);
    // The test is for a width being present, not for its value, so the deluxe step's 0 is passed
    // on and empties the bar.
    if (width && getProgressBlocks_) getProgressBlocks_(*width);
}

}  // namespace kx
