/*
 * Presents a booked game's icon, name and launch day, and reports a download at each tap on the
 * button. binData fills the views and keeps the message, because the tap later needs its game id;
 * setUserInfo supplies the role sent with it, so both belong before the first tap. The launch time
 * passes from milliseconds to whole seconds, then as text through getTimeFromTimestamp, which
 * gives the local calendar day.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVAppointmentGamePopView.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/foundation/Text.h"

namespace kx {

using namespace os::ui;

namespace {

enum class AppointPart {
    panel,
    backBg,
    closeBtn,
    titleBg,
    submitBtn,
    contentTitleBg,
    contentBg,
    icon,
    nameLabel,
    gameDesc
};

constexpr Color kBrown = Color::rgb(127, 95, 69);

// The icon, name and date frames are relative to contentBg, as those views are its children. In
// landscape the icon at (10, 10) thus appears at (128, 123) within the pop-up.
const kit::TwinLayout<AppointPart> kAppointLayout{
    kit::Layout<AppointPart>(
        kit::Canvas::landscape,
        {{AppointPart::panel, {{0, 0, 545, 248}}},
         {AppointPart::backBg, {{0, 26, 545, 213}}},
         {AppointPart::closeBtn, {{504, 15, 36, 36}}},
         {AppointPart::titleBg, {{304, 10, 205, 51}}},
         {AppointPart::submitBtn, {{248, 190, 90, 33}}},
         {AppointPart::contentTitleBg, {{98, 50, 362, 53}}},
         {AppointPart::contentBg, {{118, 113, 342, 70}, {.backgroundColor = Color::rgb(243, 222, 157)}}},
         {AppointPart::icon, {{10, 10, 50, 50}}},
         {AppointPart::nameLabel,
          {{65, 10, 277, 15}, {.fontName = "YouSheBiaoTiHei", .fontSize = 16, .textColor = kBrown}}},
         {AppointPart::gameDesc,
          {{55, 25, 282, 35},
           {.fontName = "Helvetica",
            .fontSize = 12,
            .textColor = kBrown,
            .alignment = TextAlignment::Center}}}}),
    kit::Layout<AppointPart>(
        kit::Canvas::portrait,
        {{AppointPart::panel, {{0, 0, 375, 200}}},
         {AppointPart::backBg, {{0, 26, 375, 174}}},
         {AppointPart::closeBtn, {{339, 15, 36, 36}}},
         {AppointPart::titleBg, {{210, 10, 129, 39}}},
         {AppointPart::submitBtn, {{153, 160, 90, 31}}},
         {AppointPart::contentTitleBg, {{68, 40, 252, 38}}},
         {AppointPart::contentBg, {{88, 88, 242, 65}, {.backgroundColor = Color::rgb(243, 222, 157)}}},
         {AppointPart::icon, {{10, 10, 45, 45}}},
         {AppointPart::nameLabel,
          {{60, 10, 182, 15}, {.fontName = "YouSheBiaoTiHei", .fontSize = 14, .textColor = kBrown}}},
         {AppointPart::gameDesc,
          {{50, 25, 187, 35},
           {.fontName = "Helvetica",
            .fontSize = 10,
            .textColor = kBrown,
            .alignment = TextAlignment::Center}}}}),
};

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

ImagePtr placeholder() {
    return Image::named(gifts("voucher_reco_icon.png"));
}

}  // namespace

void KXMVAppointmentGamePopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kAppointLayout[AppointPart::backBg], gifts("pop_question_bg"));
    addQueuedCloseButton(kAppointLayout[AppointPart::closeBtn]);
    kit::image(*this, kAppointLayout[AppointPart::titleBg], gifts("pop_appoint_title"));
    kit::image(*this, kAppointLayout[AppointPart::contentTitleBg], gifts("pop_appoint_contenttitle"));
    submitBtn_ = addGoButton(kAppointLayout[AppointPart::submitBtn], "前往下载", 16,
                             weakAction(this, &KXMVAppointmentGamePopView::submitBtnClick));
    contentBg_ = kit::box(*this, kAppointLayout[AppointPart::contentBg]);
    // Two image views share one frame, one for animated icons and one for still ones. Until
    // binData picks between them both show the placeholder.
    icon_ = kit::image(*contentBg_, kAppointLayout[AppointPart::icon]);
    icon_->setImage(placeholder());
    iconImge_ = kit::image(*contentBg_, kAppointLayout[AppointPart::icon]);
    iconImge_->setImage(placeholder());
    nameLabel_ = kit::label(*contentBg_, kAppointLayout[AppointPart::nameLabel]);
    gameDesc_ = kit::textView(*contentBg_, kAppointLayout[AppointPart::gameDesc]);
    gameDesc_->setBackgroundColor(Color::clear());
}

// Made at the first use and kept, so later taps go through the same view model.
KXMVPropsGiftsViewModel& KXMVAppointmentGamePopView::viewModel() {
    if (!viewModel_) viewModel_ = std::make_shared<KXMVPropsGiftsViewModel>();
    return *viewModel_;
}

void KXMVAppointmentGamePopView::binData(const KXMVSuperMessageModel& message) {
    const auto iconUrl = os::textOf(message.params, "gameIcon");
    const bool animated = iconUrl.find("gif") != std::string::npos;
    // Exactly one of the two views stays visible, so binding a still icon after an animated one
    // does not leave the earlier picture in sight.
    icon_->setHidden(!animated);
    iconImge_->setHidden(animated);
    (animated ? icon_ : iconImge_)->setImageWithURL(iconUrl, placeholder());
    nameLabel_->setText(os::textOf(message.params, "gameName"));

    // Whole seconds: the milliseconds are dropped, so the last one of a day still gives that day.
    const int64_t seconds = os::integerOf(os::field(message.params, "openTime")) / 1000;
    // 64 characters are ample: a 64-bit count divided by 1000 has at most 16 digits, plus a sign
    // and the seven characters of ".000000". For example, 1700000000999 ms becomes
    // "1700000000.000000".
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(seconds));
    // If the day cannot be told, the label shows the prefix alone.
    gameDesc_->setText("首发时间：" + getTimeFromTimestamp(text));
    messageModel_ = message;
}

std::string KXMVAppointmentGamePopView::getTimeFromTimestamp(const std::string& seconds) {
    const double value = os::text::doubleValue(seconds);
    // Far beyond any calendar that the device shows.
    if (!std::isfinite(value) || std::abs(value) > 1e15) return {};
    // The check above must come first: converting a double that is infinite, not a number or out
    // of the integer's range is undefined in C++. The cast drops any fraction of a second.
    const auto time = static_cast<std::time_t>(value);
    std::tm date{};
    // localtime_r writes into the caller's own struct rather than a shared one, and returns null
    // on failure.
    if (!localtime_r(&time, &date)) return {};
    const long year = date.tm_year + 1900L;
    // Only years that fit the four digits of the format pass. A value of 1e12 seconds is within
    // the earlier bound but falls in about the year 33658, so the result is empty.
    if (year < 0 || year > 9999) return {};
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0: 124, 0 and 5 give "2024-01-05".
    std::snprintf(text, sizeof text, "%04ld-%02d-%02d", year, date.tm_mon + 1, date.tm_mday);
    return text;
}

// The panel supplies only the size. It is taller than the background, which starts 26 units down,
// so the title and close button that rise above the background stay within the pop-up's bounds.
void KXMVAppointmentGamePopView::show() {
    showCentred(kAppointLayout.at(AppointPart::panel).frame.size());
}

// Reads the message at the time of the tap, so after a rebinding the report names the newer game.
void KXMVAppointmentGamePopView::submitBtnClick() {
    viewModel().gameDownWithUserInfo(userInfo_, messageModel_.gameId, {}, {});
}

}  // namespace kx
