/*
 * Checks what the models work out from their fields: flags, whole minutes, joined remarks, rows
 * read from texts, and sections. A model is either mapped from an answer or built directly with
 * the one field that matters. Most tests walk a table of inputs and print the input on a failure,
 * so a broken case can be told from its neighbours. They share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include "KXJOYSDK/MVLibs/Main/Models/KXMVGameRecommendListModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVInfiniteRechargeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVQuestionAireModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVShopGiftModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXMVWarOrderModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXOnlineTimeModel.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXRedlistData.h"
#include "KXJOYSDK/MVLibs/Main/Models/KXTimeLimitGiftModel.h"

namespace kx {
namespace {

using os::Json;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// A raw text passed in becomes a JSON string that holds the text, not a parsed object. The tests
// that pass one therefore also rely on fromJson reading an object out of a text.
template <class M>
M mapped(const Json& answer) {
    return os::model::fromJson<M>(answer).value();
}

TEST(TimeLimitGift, CountsDownOnlyAboveOneSecond) {
    // The limit is strict and fractions count: "1" does not run, "1.5" does. A text without a
    // number counts as no time.
    const std::pair<const char*, bool> cases[] = {{"", false}, {"soon", false}, {"1", false}, {"1.5", true}};
    for (const auto& [seconds, runs] : cases) {
        EXPECT_EQ(TLMenu_Info{.refresh_time = seconds}.hasCountdown(), runs) << seconds;
    }
}

TEST(TimeLimitGift, IsBoughtOnceEverySlotIsChosenAndNamesTheChoices) {
    auto row = mapped<TLList>(R"({"good_id": 88, "is_all_fixed": 1, "optional_num": 2,
        "optional_gift": [{"mid": "a"}, {"mid": "b"}], "temporaryDic": {"102": {"mid": "planted"}}})");
    // One of the two slots is now filled. Had the "102" entry planted in the answer been read, the
    // count would be two and needsChoice() already false.
    row.temporaryDic["101"] = row.optional_gift[0];
    EXPECT_TRUE(row.needsChoice());
    // Slot "100" is filled after "101" but comes first in the remarks, which follow the keys: 88,
    // then b, then a.
    row.temporaryDic["100"] = row.optional_gift[1];
    EXPECT_FALSE(row.needsChoice());
    EXPECT_EQ(row.remarks(), "88|b|a");

    // With is_all_fixed 2 there is nothing to choose, even though optional_num is 2, and the
    // remarks are the good alone.
    const auto slotless = mapped<TLList>(R"({"good_id": 88, "is_all_fixed": 2, "optional_num": 2})");
    EXPECT_FALSE(slotless.needsChoice());
    EXPECT_EQ(slotless.remarks(), "88");
}

TEST(InfiniteRecharge, EveryTierKeepsItsTileWhateverTheOthersAre) {
    // Null and the object become empty texts instead of being dropped, so 98 stays at index 4.
    const auto config = mapped<IRConfig>(R"({"money_list": [6, null, "30", {"money": 68}, 98]})");
    EXPECT_THAT(config.money_list, ElementsAre("6", "", "30", "", "98"));
}

TEST(OnlineTime, ShowsWholeMinutes) {
    // Minutes are rounded down: 3599 is 59 * 60 + 59, which gives 59. A negative time gives 0, not
    // -10.
    const std::pair<const char*, int> cases[] = {{"", 0}, {"-600", 0}, {"59", 0}, {"60", 1}, {"3599", 59}};
    for (const auto& [seconds, minutes] : cases) {
        EXPECT_EQ(OTMenu_Info{.online_times = seconds}.onlineMinutes(), minutes) << seconds;
    }
}

TEST(OnlineTime, ARowIsClaimableWhileACellWithARewardIsOpenAndUnclaimed) {
    // One fitting cell is enough, as the last case shows: its first cell is claimed, its second is
    // not. An empty "items" object still counts as a reward; a cell without "items" does not.
    const std::pair<const char*, bool> cases[] = {
        {R"([])", false},
        {R"([{"is_open": 1}])", false},
        {R"([{"is_open": 0, "items": {}}])", false},
        {R"([{"is_open": 1, "is_get": 1, "items": {}}])", false},
        {R"([{"is_open": 1, "is_get": 1, "items": {}}, {"is_open": 1, "items": {}}])", true},
    };
    for (const auto& [cells, claimable] : cases) {
        EXPECT_EQ(mapped<OTMenu_InfoList>({{"pay_rules", Json::parse(cells)}}).canClaim(), claimable)
            << cells;
    }
}

TEST(ShopGift, ShowsItemArrayWheneverTheAnswerHasOne) {
    const auto shown = [](const Json& itemArray) {
        return mapped<KXMVShopGiftModel>({{"items", {{{"mid", "shop"}}}}, {"itemArray", itemArray}})
            .shownItems();
    };
    // Null falls back to "items", while an empty array is taken at its word and shows nothing.
    EXPECT_THAT(shown(nullptr), ElementsAre(Field(&Items::mid, "shop")));
    EXPECT_THAT(shown({{{"mid", "comeback"}}}), ElementsAre(Field(&Items::mid, "comeback")));
    EXPECT_THAT(shown(Json::array()), IsEmpty());
}

TEST(SeasonPassModel, ReadsTheRewardsOutOfTheirJsonTexts) {
    // The 7 is skipped because it is no object. The second text is cut off and does not parse,
    // which gives no rows and no error.
    const WarOrderMenuModel level{.commonItems = R"([{"amount": 5}, 7, {"amount": "6"}])",
                                  .luxuriousItems = R"([{"amount": 5)"};
    EXPECT_THAT(level.commonItemRows(),
                ElementsAre(Field(&CommonItemModel::amount, "5"), Field(&CommonItemModel::amount, "6")));
    EXPECT_THAT(level.luxuriousItemRows(), IsEmpty());
}

TEST(Questionnaire, RebuildsTheOptionsOnlyFromAJsonArray) {
    // Elements that are not plain values become empty texts and keep their place. "[]" is an array
    // too, so it clears the options; anything else leaves the sent ones.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(["是", "否"])", {"是", "否"}},
        {R"([18, null, ["a"]])", {"18", "", ""}},
        {"[]", {}},
        {"", {"sent (selected)"}},
        {"是,否", {"sent (selected)"}},
        {R"({"0": "是"})", {"sent (selected)"}},
    };
    for (const auto& [contents, expected] : cases) {
        // Starts with a selected option, so that options left alone can be told from rebuilt ones,
        // which are not selected.
        QuestionModel question{.contents = contents, .options = {{true, "sent"}}};
        question.rebuildOptions();
        std::vector<std::string> options;
        for (const auto& option : question.options)
            options.push_back(option.content + (option.isSelected ? " (selected)" : ""));
        EXPECT_EQ(options, expected) << contents;
    }
}

std::string outline(const KXMVGameRecommendListModel& section) {
    auto text =
        std::to_string(section.sectionType) + " " + section.sectionTitle + "/" + section.secondTitle + ":";
    for (const auto& game : section.voucherList) {
        text +=
            " " + game.ID + (game.lanIsYugaoShoufa ? "(joined)" : "") + (game.lanIsShoufa ? "(alone)" : "");
    }
    return text;
}

TEST(GameRecommendations, LandscapeJoinsTheTwoKindsOfNewGames) {
    const char* all = R"({"trailerGames": [{"id": 1}, {"id": 2}], "theStartingGames": [{"id": 3}],
                          "highQualityGames": [{"id": 4}]})";
    const char* releasedOnly = R"({"trailerGames": [], "theStartingGames": [{"id": 3}, {"id": 5}]})";
    // Landscape moves the starting games into section 0 and marks them as joined. Without trailer
    // games they keep section 1 and are marked as alone. In the last case neither the object in
    // place of a list nor the element 4 gives a game, so no section appears.
    const struct {
        const char* data;
        bool landscape;
        std::vector<std::string> sections;
    } cases[] = {
        {all, false, {"0 新游预告/: 1 2", "1 新游首发/: 3", "2 精品推荐/: 4"}},
        {all, true, {"0 新游预告/新游首发: 1 2 3(joined)", "2 精品推荐/: 4"}},
        {releasedOnly, false, {"1 新游首发/: 3 5"}},
        {releasedOnly, true, {"1 新游首发/: 3(alone) 5(alone)"}},
        {R"({"trailerGames": [{"id": 1}]})", true, {"0 新游预告/: 1"}},
        {R"({"trailerGames": {"id": 1}, "highQualityGames": [4]})", true, {}},
    };
    for (const auto& [data, landscape, expected] : cases) {
        std::vector<std::string> sections;
        for (const auto& section : KXMVGameRecommendListModel::sections(Json::parse(data), landscape))
            sections.push_back(outline(section));
        EXPECT_EQ(sections, expected) << data << (landscape ? " in landscape" : " in portrait");
    }
}

TEST(RedDots, TheLastEntryOfAMenuDecides) {
    // Menu 6 is listed as "6" with 1 and later as 6 with 0; both forms match and the later one
    // wins. A menu that is not listed gives nullopt, which differs from false.
    const auto answer = mapped<KXRedlistData>(R"({"data": {"list": [{"menu_id": "6", "red_status": 1},
        {"menu_id": 13, "red_status": 2}, {"menu_id": 6, "red_status": 0}]}})");
    EXPECT_EQ(redDotOf(answer.data.list, "6"), false);
    EXPECT_EQ(redDotOf(answer.data.list, "13"), true);
    EXPECT_EQ(redDotOf(answer.data.list, "1"), std::nullopt);
}

}  // namespace
}  // namespace kx
