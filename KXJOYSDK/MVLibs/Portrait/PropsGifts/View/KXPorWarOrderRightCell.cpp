/*
 * Shows the season pass inside the portrait level table: two track titles, a fixed head row and a
 * scrolling table of levels below it. didCreate stacks these, a bind hands the model to the head
 * and reloads the table, and events from the head and the rows are passed on as this row's own.
 * Widths follow the portrait scale while the heights of titles and rows are plain points, so the
 * two must not be scaled alike.
 */
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorWarOrderRightCell.h"

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"

namespace kx {

using namespace os::ui;

namespace {

constexpr char kRow[] = "KXMVWarOrderChildTableViewCell";
/// Design units across.
constexpr double kPanelWidth = 270;
constexpr double kHalf = 135;
/// Points down, whatever the screen.
constexpr double kTitleHeight = 40;
constexpr double kRowHeight = 74;
constexpr double kDivider = 0.5;
constexpr kit::Style kTrackTitle{.fontName = "YouSheBiaoTiHei",
                                 .fontSize = 20,
                                 .textColor = Color::rgb(127, 95, 69),
                                 .alignment = TextAlignment::Center,
                                 .backgroundColor = Color::rgb(248, 222, 154)};

double across() {
    return kit::scaleOf(kit::Canvas::portrait);
}

}  // namespace

void KXPorWarOrderRightCell::didCreate() {
    KXPorLevelRightCell::didCreate();
    setBackgroundColor(Color::clear());
    auto& content = *contentView();
    content.setBackgroundColor(Color::clear());
    const double s = across();
    // The frames arrive with their widths already scaled, hence the factor 1.
    const auto title = [](os::Rect frame) { return kit::Placed{frame, kTrackTitle, 1, false}; };
    normalTitleLabel_ = kit::label(content, title({0, 0, kHalf * s, kTitleHeight}), kNormalTitle);
    // Starts half a point after the first title and is that much narrower, which leaves the
    // divider as a gap. At scale 2 the first covers 0 to 270 and the second 270.5 to 540.
    highTitleLabel_ =
        kit::label(content, title({kHalf * s + kDivider, 0, kHalf * s - kDivider, kTitleHeight}), kHighTitle);
    headView_ = KXMVWarOrderChildHeadView::getView();
    content.addSubview(headView_);
    headView_->setEventHandlerBlock(weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
        sendEvent(type, object);
    }));
    const double top = kTitleHeight + kRowHeight;
    // The table starts at 40 + 74 = 114 points and fills the rest of the row. The kRowHeight named
    // here belongs to the outer level table and is scaled; it isn't the 74 declared above.
    tableView_ = content.add<TableView>(os::Rect{0, top, kPanelWidth * s, KXPorPrivilegeRightVc::kRowHeight * s - top});
    tableView_->setBackgroundColor(Color::clear());
    tableView_->setRowHeight(kRowHeight);
    tableView_->registerCell<KXMVWarOrderChildTableViewCell>(kRow);
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));
    // Gives the head its frame at once, without waiting for the next layout pass.
    layoutSubviews();
}

void KXPorWarOrderRightCell::layoutSubviews() {
    KXPorLevelRightCell::layoutSubviews();
    // A layout pass may come before didCreate has made the head, hence the check. The frame is set
    // again on each pass, so the head keeps its place between titles and table.
    if (headView_) headView_->setFrame({0, kTitleHeight, kPanelWidth * across(), kRowHeight});
}

// The model is copied before the reload because cellForRow reads its levels from ordermodel_.
// didCreate must have run, as head and table are used unchecked.
void KXPorWarOrderRightCell::bindViewWithWarOrderModel(const KXMVWarOrderModel& model) {
    ordermodel_ = model;
    headView_->setOrdermodel(ordermodel_);
    tableView_->reloadData();
}

ListCellPtr KXPorWarOrderRightCell::cellForRow(TableView& table, IndexPath path) {
    const auto row = table.dequeue<KXMVWarOrderChildTableViewCell>(kRow);
    // Rows are reused, so number, level and handler are all set again each time.
    row->setRow(static_cast<int64_t>(path.row));
    row->setModel(ordermodel_.menu_info.list.at(path.row));
    row->setEventHandlerBlock(weakAction(this, [this](KXSubviewEventType type, const os::Json& object) {
        sendEvent(type, object);
    }));
    return row;
}

}  // namespace kx
