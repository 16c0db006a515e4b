#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceView.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr Color kLineColor = Color::rgb(211, 187, 162);

enum class OpenServicePart { content, rows, header, row };

constexpr kit::Style kHeader{.fontSize = 16,
                             .bold = true,
                             .textColor = Color::rgb(122, 83, 43),
                             .alignment = TextAlignment::Center,
                             .backgroundColor = Color::rgb(245, 226, 206)};
constexpr kit::Style kRow{.fontSize = 14,
                          .textColor = Color::rgb(51, 51, 51),
                          .alignment = TextAlignment::Center,
                          .backgroundColor = Color::rgb(255, 243, 220)};
constexpr kit::Style kContent{.cornerRadius = 10, .borderWidth = 1, .borderColor = kLineColor};

// Inside the bulletin's content area.
const kit::TwinLayout<OpenServicePart> kOpenServiceLayout{
    kit::Layout<OpenServicePart>(kit::Canvas::landscape,
                                 {{OpenServicePart::rows, {{0, 40, 360, 175}}},
                                  {OpenServicePart::header, {{0, 0, 360, 40}, kHeader}},
                                  {OpenServicePart::row, {{0, 0, 360, 40}, kRow}}}),
    kit::Layout<OpenServicePart>(kit::Canvas::portrait,
                                 {{OpenServicePart::rows, {{0, 40, 320, 215}}},
                                  {OpenServicePart::header, {{0, 0, 320, 40}, kHeader}},
                                  {OpenServicePart::row, {{0, 0, 320, 40}, kRow}}}),
};

/// Two cells split by a line, over a line.
void addRow(View& parent, kit::Placed place, std::string_view left, std::string_view right) {
    const auto row = parent.add<View>(place.frame);
    const double half = place.frame.width / 2;
    for (const auto& [x, text] : {std::pair{0.0, left}, std::pair{half, right}})
        kit::label(*row, {{x, 0, half, place.frame.height}, place.style, place.scale}, text);
    row->add<View>(os::Rect{half - 1, 0, 1, place.frame.height})->setBackgroundColor(kLineColor);
    row->add<View>(os::Rect{0, place.frame.height - 1, place.frame.width, 1})->setBackgroundColor(kLineColor);
}

}  // namespace

void KXMVOpenServiceView::didCreate() {
    KXMVBulletinView::didCreate();
    titleLabel()->setText("开服信息");

    contentView_ = add<View>(contentFrame());
    kit::applyBox(*contentView_, kContent);
    contentView_->setClipsToBounds(true);
    scrollView_ = contentView_->add<ScrollView>(kOpenServiceLayout[OpenServicePart::rows].frame);
}

void KXMVOpenServiceView::binData(const os::Json& entries, int64_t indexFirst) {
    // Only the two fields that the rows show are kept while the list is open.
    osArray_ = os::Json::array();
    if (entries.is_array()) {
        for (const auto& entry : entries)
            osArray_.push_back({{"serviceName", os::textOf(entry, "serviceName")},
                                {"openTime", os::textOf(entry, "openTime")}});
    }
    addRow(*contentView_, kOpenServiceLayout[OpenServicePart::header], "区服", "开服时间");
    auto row = kOpenServiceLayout[OpenServicePart::row];
    const double height = row.frame.height;
    for (const auto& entry : osArray_) {
        addRow(*scrollView_, row, os::textOf(entry, "serviceName"), os::textOf(entry, "openTime"));
        row.frame.y += height;
    }
    scrollView_->setContentSize({0, row.frame.y});
    if (indexFirst >= 0 && indexFirst < std::ssize(osArray_))
        scrollView_->setContentOffset({0, height * static_cast<double>(indexFirst)});
}

}  // namespace kx
