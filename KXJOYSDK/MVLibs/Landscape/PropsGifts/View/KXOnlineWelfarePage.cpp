/*
 * Implements both layouts' page as one template, with `if constexpr` where the base classes
 * differ. `didCreate` builds the header strip, the totals and the table; `binDataWithEvent` stores
 * the model, fills the texts, and either shows the grid or the empty notice. The table then asks
 * the page for rows out of `listArray_`, and each row's button leads to `claim`. A successful
 * claim changes nothing in the model itself: it sends a reload event, and the new state arrives
 * through another bind.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOnlineWelfarePage.h"

#include <limits>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXOWChildCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXMVDataFormat.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorOWChildCell.h"
#include "os/dispatch/Queue.h"
#include "os/ui/ProgressHUD.h"
#include "os/ui/ScrollView.h"

namespace kx {

using namespace os::ui;

namespace {

// Header places are relative to the strip and `totalsLabel` to the background image it lies on;
// the others are relative to the content view. `title` and `rule` have places in landscape only,
// so they may be read only in the landscape branch of `showTexts`.
enum class OnlinePagePart {
    strip,
    firstHeader,
    header,
    moneyBg,
    countBg,
    totalsLabel,
    whiteRule,
    table,
    title,
    rule
};

constexpr auto kGridYellow = Color::rgb(246, 222, 157);
constexpr auto kDark = Color::rgb(85, 53, 61);
constexpr auto kRed = Color::rgb(242, 66, 66);
constexpr char kFont[] = "FZCuYuan-M03S";
constexpr kit::Style kTotalsStyle{
    .fontName = kFont, .fontSize = 12, .textColor = kRed, .alignment = TextAlignment::Right};
constexpr kit::Style kTotalsBg{.backgroundImage = "KXJOYSDK.bundle/gifts/time_titlebg_right"};

// The first level's header; the others follow one header width apart.
const kit::TwinLayout<OnlinePagePart> kOnlinePageLayout{
    kit::Layout<OnlinePagePart>(
        kit::Canvas::landscape,
        {{OnlinePagePart::strip, {{20, 136, 460, 32}, {.backgroundColor = kGridYellow}}},
         {OnlinePagePart::firstHeader, {{0, 0, 48, 32}}},
         {OnlinePagePart::header, {{48, 0, 64, 32}}},
         {OnlinePagePart::moneyBg, {{321, 76, 159, 20}, kTotalsBg}},
         {OnlinePagePart::countBg, {{321, 98, 159, 20}, kTotalsBg}},
         {OnlinePagePart::totalsLabel, {{0, 0, 149, 20}, kTotalsStyle}},
         {OnlinePagePart::whiteRule, {{20, 168, 460, 2}, {.backgroundColor = Color::white()}}},
         {OnlinePagePart::table, {{20, 170, 460, 199}}},
         {OnlinePagePart::title, {{30, 62, 0, 0}}},
         {OnlinePagePart::rule, {{30, 92, 280, 40}}}}),
    kit::Layout<OnlinePagePart>(
        kit::Canvas::portrait,
        {{OnlinePagePart::strip, {{22, 95, 325, 20}, {.backgroundColor = kGridYellow}}},
         {OnlinePagePart::firstHeader, {{0, 0, 38, 20}}},
         {OnlinePagePart::header, {{38, 0, 50, 20}}},
         {OnlinePagePart::moneyBg, {{185, 30, 159, 16}, kTotalsBg}},
         {OnlinePagePart::countBg, {{185, 48, 159, 16}, kTotalsBg}},
         {OnlinePagePart::totalsLabel, {{0, 0, 157, 16}, kTotalsStyle}},
         {OnlinePagePart::whiteRule, {{22, 115, 325, 2}, {.backgroundColor = Color::white()}}},
         {OnlinePagePart::table, {{22, 117, 325, 348}}}})};

// In design units, and equal to the height of the row's own layout; a change to one needs the same
// change to the other.
constexpr double kRowHeight = 78;
/// The portrait strip scrolls over this many points, whatever the scale.
constexpr os::Size kPortraitStripContent{320, 25};

/// "<lead><value><unit>" in the totals' font, the value and the unit in red.
AttributedText total(std::string_view lead, const std::string& value, std::string_view unit,
                     double fontSize) {
    // The red range is in bytes and starts after the lead. For a recharge of "100" the lead takes
    // 15 bytes in UTF-8, the value 3 and the unit 3, so the range is {15, 6}.
    auto text = AttributedText(std::string(lead) + value + std::string(unit),
                               {.font = Font::named(kFont, fontSize), .color = kDark});
    text.addStyle({.color = kRed}, {lead.size(), value.size() + unit.size()});
    return text;
}

}  // namespace

// Creates each view once; the table has no rows until the first bind fills `listArray_`.
template <class Base, class Row>
void KXOnlineWelfarePage<Base, Row>::didCreate() {
    Base::didCreate();
    auto& content = *this->contentView();
    const auto canvas = this->canvas();
    const auto& table = kOnlinePageLayout.of(canvas);
    const double s = this->scale();

    const auto strip = table[OnlinePagePart::strip];
    // Only the branch that fits the base is compiled. Both leave their view in `strip_`, so the
    // code below need not know whether the strip scrolls.
    if constexpr (std::is_base_of_v<KXRightViewCell, Base>) {
        strip_ = kit::box(content, strip);
    } else {
        auto scroll = content.template add<ScrollView>(strip.frame);
        kit::applyBox(*scroll, strip.style);
        scroll->setContentSize(kPortraitStripContent);
        strip_ = scroll;
    }
    firstHeader_ = strip_->template add<KXOWMenuView>(table[OnlinePagePart::firstHeader].frame);
    // The first column has no column before it, so its separator is made invisible.
    firstHeader_->marginBg()->setBackgroundColor(Color::clear());
    firstHeader_->menuLabel()->setText("累充(元)");
    auto header = table[OnlinePagePart::header];
    // `at` gives the place in design units while `[]` gives it scaled, hence the factor here. In
    // landscape the headers start at 48, 112, 176, 240 and 304, the same positions as the rows'
    // separators.
    const double step = table.at(OnlinePagePart::header).frame.width * s;
    for (auto& each : headers_) {
        each = strip_->template add<KXOWMenuView>(header.frame);
        each->setHidden(true);
        header.frame.x += step;
    }

    moneyBg_ = kit::image(content, table[OnlinePagePart::moneyBg]);
    moneyLabel_ = kit::label(*moneyBg_, table[OnlinePagePart::totalsLabel]);
    countBg_ = kit::image(content, table[OnlinePagePart::countBg]);
    countLabel_ = kit::label(*countBg_, table[OnlinePagePart::totalsLabel]);

    whiteRule_ = kit::box(content, table[OnlinePagePart::whiteRule]);
    table_ = content.template add<TableView>(table[OnlinePagePart::table].frame);
    table_->setRowHeight(kRowHeight * s);
    // The type's name is the reuse key; `cellForRow` has to dequeue with the same one.
    table_->template registerCell<Row>(typeid(Row).name());
    // The page owns the table, so the table gets weak pointers; strong ones would keep both alive
    // in a cycle.
    table_->setDataSource(std::weak_ptr<TableViewDataSource>(os::ui::shared(this)));
    table_->setDelegate(std::weak_ptr<TableViewDelegate>(os::ui::shared(this)));
}

// Data for another menu leaves the page untouched. The daily gift and the texts are bound before
// the list is checked, so they are also up to date when there are no rows.
template <class Base, class Row>
void KXOnlineWelfarePage<Base, Row>::binDataWithEvent(const std::string& event,
                                                      const KXPropsPageCell::MDict& data) {
    if (event != kMenu) return;
    otmodel_ = KXPropsPageCell::pageModel<KXOnlineTimeModel>(data, event);
    this->bindDayGift(otmodel_);
    showTexts();

    const auto& info = otmodel_.menu_info;
    // With an empty list `listArray_` and the table keep their former rows. They still agree with
    // each other, and the table is hidden until a bind with rows replaces them.
    if (info.list.empty()) {
        showGrid(false);
        return;
    }
    showGrid(true);
    const double s = this->scale();
    const double size = kit::isLandscape(this->canvas()) ? 12 : 11;
    moneyLabel_->setAttributedText(total("累计充值：", info.total_money, "元", size * s));
    countLabel_->setAttributedText(total("累计在线：", std::to_string(info.onlineMinutes()), "分钟", 12 * s));

    // Rows without headers still show, under "累充(元)" alone.
    for (std::size_t k = 0; k < kHeaders; ++k) {
        const bool titled = k < info.horizontal_title.size();
        headers_[k]->setHidden(!titled);
        headers_[k]->menuLabel()->setText(titled ? info.horizontal_title[k].title : "");
    }
    // Must come before the reload, which reads the row count and the tiers from this list.
    listArray_ = info.list;
    table_->reloadData();
}

template <class Base, class Row>
void KXOnlineWelfarePage<Base, Row>::showTexts() {
    if constexpr (std::is_base_of_v<KXRightViewCell, Base>) {
        const auto& table = kOnlinePageLayout.landscape;
        this->topTipLabel()->setText(otmodel_.rule_1);
        const auto& title = this->titleLabel();
        title->setText(otmodel_.title);
        const auto at = table[OnlinePagePart::title].frame;
        // The layout gives the title a position but no size, so it is measured without limits and
        // framed to fit. The text has to be set first, or the size would be that of the previous
        // title.
        const auto fitted =
            title->sizeThatFits({std::numeric_limits<double>::max(), std::numeric_limits<double>::max()});
        title->setFrame({at.x, at.y, fitted.width, fitted.height});
        this->ruleLabel()->setText(otmodel_.rule_2);
        this->ruleLabel()->setFrame(table[OnlinePagePart::rule].frame);
    } else {
        this->setBottomTip(otmodel_.rule_1);
        this->titleLabel()->setText(otmodel_.title);
        this->ruleLabel()->setAttributedText(KXMVDataFormat::attContentText(otmodel_.rule_2));
    }
}

// The notice and the grid exclude each other. The list names `View*` because the members are
// pointers to different view classes.
template <class Base, class Row>
void KXOnlineWelfarePage<Base, Row>::showGrid(bool shown) {
    this->nosetLabel()->setHidden(shown);
    for (View* view :
         std::initializer_list<View*>{strip_.get(), moneyBg_.get(), countBg_.get(), table_.get()})
        view->setHidden(!shown);
}

// Binds the row before handing it out; `at` throws for an index outside the list instead of
// reading past it.
template <class Base, class Row>
ListCellPtr KXOnlineWelfarePage<Base, Row>::cellForRow(TableView& table, IndexPath path) {
    auto row = table.template dequeue<Row>(typeid(Row).name());
    const auto& tier = listArray_.at(path.row);
    row->binData(tier);
    // The row's own tier decides what is claimed, whatever the event carries.
    row->setEventHandlerBlock(
        os::ui::weakAction(this, [this, tid = tier.tid](int64_t, const os::Json&) { claim(tid); }));
    return row;
}

// Takes a ticket from the tier's own entry, which the map creates on first use, so a claim that is
// still running blocks a second tap on that tier but not on others.
template <class Base, class Row>
void KXOnlineWelfarePage<Base, Row>::claim(const std::string& tid) {
    auto ticket = claims_[tid].begin();
    if (!ticket) return;
    // Copied before the request, so the reload names the menu that was claimed even if the model
    // has been replaced by then.
    const auto menu = otmodel_.menu_id;
    this->viewModel()->getpropWithMenuID(
        menu, tid, tid, this->userInfo(), "/getprop/online",
        [page = os::ui::weak(this), menu, ticket](const os::Json&) {
            os::dispatch::mainQueue().async([page, menu] {
                ProgressHUD::showError("领取成功");
                if (const auto self = page.lock()) self->sendEvent(KXSubviewEventType::reload, menu);
            });
        },
        [ticket](const auto&) {});
}

// The member bodies live in this source file, so other files can link only against the pairs
// instantiated here. A further layout needs its own line.
template class KXOnlineWelfarePage<KXRightViewCell, KXOWChildCell>;
template class KXOnlineWelfarePage<KXPorContentGiftCell, KXPorOWChildCell>;

}  // namespace kx
