#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVOpenServiceView.h"

#include "KXMVNimbSDK/MVLibs/Main/Logic/DesignScale.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr double kRowHeight = 40;
constexpr Color kLineColor = Color::rgb(211, 187, 162);

struct RowStyle {
    Font font;
    Color text, background;
};

void addRow(View& parent, os::Rect frame, const RowStyle& style, std::string_view left,
            std::string_view right) {
    const auto row = parent.add<View>(frame);
    const double half = frame.width / 2;
    for (const auto& [x, text] : {std::pair{0.0, left}, std::pair{half, right}}) {
        const auto cell = row->add<Label>(os::Rect{x, 0, half, frame.height});
        cell->setText(text);
        cell->setFont(style.font);
        cell->setTextColor(style.text);
        cell->setTextAlignment(TextAlignment::Center);
        cell->setBackgroundColor(style.background);
    }
    row->add<View>(os::Rect{half - 1, 0, 1, frame.height})->setBackgroundColor(kLineColor);
    row->add<View>(os::Rect{0, frame.height - 1, frame.width, 1})->setBackgroundColor(kLineColor);
}

}  // namespace

void KXMVOpenServiceView::didCreate() {
    KXMVBulletinView::didCreate();
    titleLabel()->setText("开服信息");

    contentView_ = add<View>(contentFrame());
    contentView_->setCornerRadius(10);
    contentView_->setClipsToBounds(true);
    contentView_->setBorder(1, kLineColor);
    scrollView_ = contentView_->add<ScrollView>(design::rect({0, 40, 360, 175}, {0, 40, 320, 215}));
}

void KXMVOpenServiceView::binData(const os::Json& entries, int64_t indexFirst) {
    osArray_ = entries.is_array() ? entries : os::Json::array();
    const double scale = design::scale();
    const RowStyle header{Font::boldSystem(16 * scale), Color::rgb(122, 83, 43), Color::rgb(245, 226, 206)};
    const RowStyle regular{Font::system(14 * scale), Color::rgb(51, 51, 51), Color::rgb(255, 243, 220)};

    os::Rect row{0, 0, scrollView_->width(), kRowHeight * scale};
    addRow(*contentView_, row, header, "区服", "开服时间");
    for (const auto& entry : osArray_) {
        addRow(*scrollView_, row, regular, os::textOf(entry, "serviceName"), os::textOf(entry, "openTime"));
        row.y += row.height;
    }
    scrollView_->setContentSize({0, row.y});
    if (indexFirst >= 0 && indexFirst < std::ssize(osArray_))
        scrollView_->setContentOffset({0, row.height * static_cast<double>(indexFirst)});
}

}  // namespace kx
