#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameCell.h"
#include "KXMVNimbSDK/MVLibs/Main/PopView/KXMVEnterGameView.h"
#include "tests/KXMVNimbSDK/PopView/DialogTest.h"

namespace kx::test {
namespace {

using sandbox::Fault;
using sandbox::Response;

constexpr char kPath[] = "/usertrumpet/index";

class AltAccountListTest : public DialogTest {
protected:
    std::shared_ptr<KXMVEnterGameView> show() {
        auto dialog = make<KXMVEnterGameView>();
        dialog->setEnterBlock([this](const std::string& token, const std::string& superUserId) {
            events.push_back(token + " for " + superUserId);
        });
        dialog->showWithPlamId("77");
        settle();
        return dialog;
    }

    /// The texts of the rows on the screen, in any order.
    static std::vector<std::string> rows() {
        std::vector<std::string> texts;
        for (const auto& cell : driver::findAll<KXMVEnterGameCell>())
            texts.push_back(cell->acountLabel()->text());
        return texts;
    }

    /// Of the row whose text starts with `number`; null when it is not shown.
    static os::ui::ViewPtr enterButton(std::string_view number) {
        const auto cell = driver::findIf<KXMVEnterGameCell>(
            [&](const auto& cell) { return cell.acountLabel()->text().starts_with(number); });
        return cell ? cell->enterBtn() : nullptr;
    }
};

TEST_F(AltAccountListTest, ListsTheAccountsAndHandsBackTheChosenOne) {
    inBothOrientations([&] {
        const auto dialog = show();
        EXPECT_EQ(lastRequest(kPath).fields,
                  (sandbox::Fields{{"game_id", setting("game_id")}, {"plat_id", "77"}}));
        expectModal(*dialog, {320, 300}, {320, 300});
        EXPECT_THAT(rows(), testing::UnorderedElementsAre("1.剑心 区服：青龙一区", "2.听雨 区服：白虎二区",
                                                          "3.小满 区服：朱雀三区"));
        EXPECT_TRUE(driver::findText("选择小号，进入游戏！", dialog));

        driver::tapText("2.听雨 区服：白虎二区");
        EXPECT_THAT(events, IsEmpty());
        // Every row has its own "进入游戏".
        for (const auto* row : {"2.听雨 区服：白虎二区", "2.听雨 区服：白虎二区", "3.小满 区服：朱雀三区"})
            EXPECT_TRUE(driver::within(driver::cellShowing(row)).tapText("进入游戏")) << row;
        EXPECT_THAT(events, ElementsAre("alt-token-2 for 200002"));
        expectGameIsFree();
    });
}

TEST_F(AltAccountListTest, AReusedRowHandsBackItsOwnAccount) {
    auto accounts = os::Json::array();
    for (int i = 1; i <= 12; ++i)
        accounts.push_back({{"token", "t" + std::to_string(i)}, {"super_user_id", i}});
    server.patchFixture("alt_accounts", accounts);

    const auto dialog = show();
    for (int i = 0; i < 3; ++i) driver::dragBy(dialog->tableView(), {0, -150});
    settle();
    EXPECT_TRUE(driver::tap(enterButton("12.(null) 区服：(null)")));
    EXPECT_THAT(events, ElementsAre("t12 for 12"));
}

TEST_F(AltAccountListTest, OnlyAGoodAnswerWithAccountsReplacesTheRows) {
    const os::Json one = {{{"role_name", "新人"}, {"service_name", "四区"}, {"super_user_id", "300001"}}};
    const auto dialog = show();
    const auto before = rows();
    for (const auto& fault :
         {Fault::cutMidBody(), Fault::notJson(),
          Fault::answer(Response::json({{"code", "400"}, {"data", one}})),
          Fault::answer(Response::success(os::Json::array())), Fault::answer(Response::success("none"))}) {
        server.inject(kPath, fault);
        dialog->reloadDatas();
        settle();
        EXPECT_EQ(rows(), before);
    }
    EXPECT_THAT(hudMessages(), IsEmpty());

    server.inject(kPath, Fault::answer(Response::json({{"code", "200"}, {"data", one}})));
    dialog->reloadDatas();
    settle();
    EXPECT_THAT(rows(), ElementsAre("1.新人 区服：四区"));
}

TEST_F(AltAccountListTest, AnAccountWithoutAUsableUserIdIsLeftOut) {
    const os::Json ids[] = {
        nullptr, "", " ", "(null)", std::string(129, '7'), os::Json::object(), os::Json::array({1})};
    auto accounts = os::Json::array(
        {{{"role_name", "留下"}, {"service_name", "一区"}, {"super_user_id", 7}, {"token", "t7"}}});
    for (const auto& id : ids)
        accounts.push_back({{"role_name", "略过"}, {"service_name", "二区"}, {"super_user_id", id}});
    server.patchFixture("alt_accounts", accounts);

    show();
    EXPECT_THAT(rows(), ElementsAre("1.留下 区服：一区"));
    EXPECT_TRUE(driver::tap(enterButton("1.")));
    EXPECT_THAT(events, ElementsAre("t7 for 7"));
}

TEST_F(AltAccountListTest, AListThatStayedEmptyGivesWayToTheNextLogin) {
    server.inject(kPath, Fault::cutMidBody(), 1);
    const std::weak_ptr empty = show();
    EXPECT_THAT(rows(), IsEmpty());
    expectModal(*empty.lock(), {320, 300}, {320, 300});

    show();
    EXPECT_TRUE(driver::tap(enterButton("1.")));
    EXPECT_THAT(events, ElementsAre("alt-token-1 for 200001"));
    expectGameIsFree();
    EXPECT_TRUE(empty.expired());
}

TEST_F(AltAccountListTest, WithoutACallbackATapOnlyCloses) {
    show()->setEnterBlock({});
    EXPECT_TRUE(driver::tap(enterButton("1.")));
    expectGameIsFree();
}

}  // namespace
}  // namespace kx::test
