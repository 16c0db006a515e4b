/*
 * Lists the rules of one tab at a time and claims that tab's in one request. `bindModel` copies
 * both rule lists out of the menu data; the selected state of the time tab decides which list the
 * table reads and which a claim names and marks. An accepted claim goes to the main queue, marks
 * the list, reloads the table and asks for the menu data, whose rules replace both lists.
 * `didCreate` must have run before a model is bound, since the table is made there.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/View/KXMVInfiniteRechargePopView.h"

#include <variant>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"
#include "os/dispatch/Queue.h"

namespace kx {

using namespace os::ui;
using os::dispatch::mainQueue;

namespace {

enum class InfinitePopPart {
    panel,
    closeBtn,
    timeTab,
    payTab,
    // Centred under its tab: the line spans 100 to 140 and the tab 90 to 150, so both have their
    // middle at 120. `payline` and `payTab` share 220.
    timeline,
    payline,
    table,
    row,
    getBtn,
    content,
    // Ends at 230 + 65 = 295, the row's right edge, and starts 10 after the 220 wide text.
    status
};

// The same numbers in either orientation, each on its own canvas.
const kit::Layout<InfinitePopPart> kInfinitePopLayout(kit::Canvas::current,
                                                      {{InfinitePopPart::panel, {{0, 0, 360, 286}}},
                                                       {InfinitePopPart::closeBtn, {{315, 20, 36, 36}}},
                                                       {InfinitePopPart::timeTab, {{90, 35, 60, 15}}},
                                                       {InfinitePopPart::payTab, {{190, 35, 60, 15}}},
                                                       {InfinitePopPart::timeline, {{100, 56, 40, 2}}},
                                                       {InfinitePopPart::payline, {{200, 56, 40, 2}}},
                                                       {InfinitePopPart::table, {{35, 68, 295, 165}}},
                                                       {InfinitePopPart::row, {{0, 0, 295, 44}}},
                                                       {InfinitePopPart::getBtn, {{140, 248, 84, 32}}},
                                                       {InfinitePopPart::content,
                                                        {{0, 0, 220, 44},
                                                         {.fontName = "Helvetica",
                                                          .fontSize = 12,
                                                          .textColor = Color::rgb(136, 98, 69),
                                                          .alignment = TextAlignment::Left,
                                                          .lines = 0}}},
                                                       {InfinitePopPart::status, {{230, 12, 65, 20}}}});

/// The pop-up's frame, wider than its picture.
constexpr os::Size kPopUpSize{380, 286};

std::string imageOf(std::string_view name) { return kit::bundlePath(kit::ImageFolder::gifts, name); }

/// Claimed by an accepted claim: what was claimable.
template <class Rule>
void markClaimed(std::vector<Rule>& rules) {
    for (auto& rule : rules) {
        // Only 1 becomes 2: states 0, 1, 2 turn into 0, 2, 2, so a rule that was not claimable
        // keeps its state and marking twice changes nothing.
        if (rule.is_get == 1) rule.is_get = 2;
    }
}

}  // namespace

// Rows

void KXMVKXMVInfiniteSubCell::didCreate() {
    TableViewCell::didCreate();
    setBackgroundColor(Color::clear());
    contentView()->setBackgroundColor(Color::clear());
    contentLabel_ = kit::label(*contentView(), kInfinitePopLayout[InfinitePopPart::content]);
    statusImage_ = kit::image(*contentView(), kInfinitePopLayout[InfinitePopPart::status]);
}

// For 30 minutes and 2 chances the text reads 在线30分钟，可获得2次刷充机会。 Each binding sets both text and
// picture, so a reused row shows nothing of the rule it held before.
void KXMVKXMVInfiniteSubCell::binTimeRuleData(const IRTime_rules& rule) {
    contentLabel_->setText("在线" + std::to_string(rule.online_times) + "分钟，可获得" + std::to_string(rule.get_nums) +
                           "次刷充机会。");
    showStatus(rule.is_get);
}

void KXMVKXMVInfiniteSubCell::binPayRuleData(const IRPay_rules& rule) {
    contentLabel_->setText("累充" + std::to_string(rule.total_money) + "元，可获得" + std::to_string(rule.get_nums) +
                           "次刷充机会。");
    showStatus(rule.is_get);
}

// States 2 and 1 have their own pictures; 0 and any other value, such as 3, fall to
// `Infinite_status0`.
void KXMVKXMVInfiniteSubCell::showStatus(int64_t isGet) {
    const char* name = isGet == 2 ? "Infinite_status2" : isGet == 1 ? "Infinite_status1" : "Infinite_status0";
    statusImage_->setImageNamed(imageOf(name));
}

// The pop-up

void KXMVInfiniteRechargePopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kInfinitePopLayout[InfinitePopPart::panel],
              kit::bundlePath(kit::ImageFolder::portrait, "frame_bgprops"));
    // The button goes into its action as a bare pointer: the button owns the action, and a shared
    // pointer there would make the button keep itself alive for good.
    const auto tab = [this](InfinitePopPart part, std::string_view image) {
        auto button = kit::button(*this, kInfinitePopLayout[part]);
        button->setBackgroundImageNamed(imageOf(image));
        button->addAction(weakAction(this, [this, button = button.get()] { turnButtonClick(*button); }));
        return button;
    };
    timeGetBtn_ = tab(InfinitePopPart::timeTab, "Infinite_timeget_select");
    payGetBtn_ = tab(InfinitePopPart::payTab, "Infinite_payget_unselect");
    timeline_ =
        kit::image(*this, kInfinitePopLayout[InfinitePopPart::timeline], imageOf("Infinite_line_select"));
    payline_ =
        kit::image(*this, kInfinitePopLayout[InfinitePopPart::payline], imageOf("Infinite_line_select"));
    addCloseButton(*this, kInfinitePopLayout[InfinitePopPart::closeBtn].frame, closeImage());
    tableView_ = add<TableView>(kInfinitePopLayout[InfinitePopPart::table].frame);
    tableView_->setBackgroundColor(Color::clear());
    tableView_->setRowHeight(kInfinitePopLayout[InfinitePopPart::row].frame.height);
    tableView_->registerCell<KXMVKXMVInfiniteSubCell>(typeid(KXMVKXMVInfiniteSubCell).name());
    // The pop-up owns the table, so the table gets weak pointers back to it; shared ones would
    // keep both alive in a ring.
    tableView_->setDataSource(std::weak_ptr<TableViewDataSource>(shared(this)));
    tableView_->setDelegate(std::weak_ptr<TableViewDelegate>(shared(this)));
    getBtn_ = addMainButton(*this, kInfinitePopLayout[InfinitePopPart::getBtn],
                            mainButtonTitle("一键领取", 16, os::Point{0, 1}),
                            weakAction(this, &KXMVInfiniteRechargePopView::getButtonClick));
    payline_->setHidden(true);
    // `showsTimeRules` reads this flag, so it must be set before the table asks for rows, or the
    // pay rules would come up under the time tab's picture. `turnButtonClick` likewise sets it
    // before it reloads.
    timeGetBtn_->setSelected(true);
}

void KXMVInfiniteRechargePopView::bindModel(const KXMVInfiniteRechargeModel& model) {
    model_ = model;
    showRules(model);
}

// The two lists are replaced together and the table reloaded in the same step, so the table's row
// count matches the list that `cellForRow` indexes. The chosen tab stays as it is.
void KXMVInfiniteRechargePopView::showRules(const KXMVInfiniteRechargeModel& model) {
    timeruleArray_ = model.menu_info.config.online_time_rules;
    payruleArray_ = model.menu_info.config.pay_rules;
    tableView_->reloadData();
}

void KXMVInfiniteRechargePopView::show() {
    present(kPopUpSize, Color::black(0.3));
}

void KXMVInfiniteRechargePopView::turnButtonClick(const Button& sender) {
    const bool time = &sender == timeGetBtn_.get();
    timeGetBtn_->setSelected(time);
    payGetBtn_->setSelected(!time);
    timeGetBtn_->setBackgroundImageNamed(imageOf(time ? "Infinite_timeget_select" : "Infinite_timeget_unselect"));
    payGetBtn_->setBackgroundImageNamed(imageOf(time ? "Infinite_payget_unselect" : "Infinite_payget_select"));
    timeline_->setHidden(!time);
    payline_->setHidden(time);
    tableView_->reloadData();
}

std::size_t KXMVInfiniteRechargePopView::numberOfRows(TableView&, std::size_t) {
    return showsTimeRules() ? timeruleArray_.size() : payruleArray_.size();
}

ListCellPtr KXMVInfiniteRechargePopView::cellForRow(TableView& table, IndexPath path) {
    const auto row = table.dequeue<KXMVKXMVInfiniteSubCell>(typeid(KXMVKXMVInfiniteSubCell).name());
    if (showsTimeRules())
        row->binTimeRuleData(timeruleArray_.at(path.row));
    else
        row->binPayRuleData(payruleArray_.at(path.row));
    row->setUserInteractionEnabled(false);
    return row;
}

void KXMVInfiniteRechargePopView::getButtonClick() {
    if (!viewModel_) return;
    // Kept from the moment of the tap: the tab may be switched while the request is under way, and
    // the answer must mark the list that was claimed. Time rules go out as "1", payment rules as
    // "2".
    const bool timeRules = showsTimeRules();
    viewModel_->getAllInfinitebrushWithMenuID(
        kMenu, "1", timeRules ? "1" : "2", userInfo_,
        [weak = weak(this), timeRules, getBlock = getBlock_](const os::Json&) {
            mainQueue().async([weak, timeRules, getBlock] {
                // The pop-up may be gone by now, and then only the block runs; it was copied at
                // the tap, so it does not depend on the pop-up.
                if (const auto pop = weak.lock()) pop->claimed(timeRules);
                if (getBlock) getBlock();
            });
        },
        {});
}

void KXMVInfiniteRechargePopView::claimed(bool timeRules) {
    // The rows show the claim at once, and keep it if the new rules do not come.
    if (timeRules)
        markClaimed(timeruleArray_);
    else
        markClaimed(payruleArray_);
    tableView_->reloadData();
    const os::Json query{{"game_id", userInfo_.game_id},
                         {"server_id", userInfo_.service_id},
                         {"role_id", userInfo_.superrole_id},
                         {"menu_id", kMenu},
                         {"super_user_id", userInfo_.super_user_id}};
    viewModel_->loadMenuDataWithDic(
        query,
        [weak = weak(this)](const KXMVPropsGiftsViewModel::MDict& models) {
            const auto pop = weak.lock();
            const auto found = models.find(kMenu);
            if (!pop || found == models.end()) return;
            // Only a value of the unlimited recharge's type is taken; another type under key 20
            // leaves the marked lists in place.
            if (const auto* model = std::get_if<KXMVInfiniteRechargeModel>(&found->second)) pop->showRules(*model);
        },
        {});
}

}  // namespace kx
