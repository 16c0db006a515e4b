/*
 * Checks the item tip bubble: the title it builds from a row, the moment its type takes effect,
 * and the size it gives itself around its text. Binding a row reads the type set so far and lays
 * out the labels, so the order of setType and setModel matters and the tests try both.
 */
#include <optional>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXFloatTipView.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"

namespace kx::test {
namespace {

using FloatTip = PopTest;

// typeBefore is set ahead of the binding and typeAfter behind it; an empty one skips the call.
// Without hasRow the tip is bound to nullopt.
struct Binding {
    const char* name;
    std::optional<int64_t> typeBefore, typeAfter;
    bool hasRow;
    const char* title;
};

class FloatTipTitles : public FloatTip, public testing::WithParamInterface<Binding> {};

TEST_P(FloatTipTitles, ShowTheNameWithItsAmountUnlessTheTypeSaysOtherwise) {
    const auto& binding = GetParam();
    const auto tip = make<KXFloatTipView>();
    if (binding.typeBefore) tip->setType(*binding.typeBefore);
    tip->setModel(binding.hasRow ? std::optional(item("强化石", 12)) : std::nullopt);
    if (binding.typeAfter) tip->setType(*binding.typeAfter);
    EXPECT_EQ(tip->titleLabel()->text(), binding.title);
    EXPECT_EQ(tip->descLabel()->text(), binding.hasRow ? "强化石，可在背包中使用" : "");
}

// Type 15 shows the bare name, while another type or none adds the amount. A missing row reads as
// name "(null)" and amount 0, except under type 15, where the title is empty.
INSTANTIATE_TEST_SUITE_P(, FloatTipTitles,
                         testing::Values(Binding{"no_type", {}, {}, true, "强化石 * 12"},
                                         Binding{"online_turntable", 15, {}, true, "强化石"},
                                         Binding{"other_type", 12, {}, true, "强化石 * 12"},
                                         Binding{"type_set_too_late", {}, 15, true, "强化石 * 12"},
                                         Binding{"no_row", {}, {}, false, "(null) * 0"},
                                         Binding{"no_row_online_turntable", 15, {}, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloatTip, ATypeSetLateCountsFromTheNextBinding) {
    const auto tip = make<KXFloatTipView>();
    tip->setModel(item("钻石", 3));
    tip->setType(15);
    // The title was built during the binding, so the new type leaves it as it is until setModel
    // runs again.
    EXPECT_EQ(tip->titleLabel()->text(), "钻石 * 3");
    tip->setModel(item("钻石", 3));
    EXPECT_EQ(tip->titleLabel()->text(), "钻石");
}

TEST_F(FloatTip, TheBubbleIsAsTallAsItsTextAndAlways157UnitsWide) {
    // The screen comes first, because the scale and the tip's measures depend on it.
    os::ui::Screen::main().setSize({896, 414});
    const double s = design::scale();
    const auto tip = make<KXFloatTipView>();
    tip->setModel(item("钻石", 3));
    const double short_ = tip->height();
    auto row = item("钻石", 3);
    row.desc = "稀有的钻石，可以在商城中兑换各种珍贵道具，也可以用来提升装备的品质与属性，请妥善保管。";
    // A frame wrong in both origin and size, to show that the binding replaces it whole.
    tip->setFrame({40, 40, 10, 10});
    tip->setModel(row);

    EXPECT_DOUBLE_EQ(tip->width(), 157 * s);
    EXPECT_EQ(tip->frame().origin(), (os::Point{0, 0})) << "the caller places it";
    EXPECT_GT(tip->height(), short_ + tip->descLabel()->font().lineHeight()) << "the text wrapped";
    EXPECT_NEAR(tip->height(), tip->titleLabel()->height() + 20 * s + tip->descLabel()->height(), 1e-9);
    EXPECT_DOUBLE_EQ(tip->descLabel()->y(), tip->titleLabel()->frame().maxY()) << "below the title";
    EXPECT_EQ(tip->floatBg()->frame(), tip->bounds());
}

TEST_F(FloatTip, WithoutADescriptionTheBubbleTakesItsLeastHeight) {
    const auto tip = make<KXFloatTipView>();
    tip->setType(15);
    tip->setModel(std::nullopt);
    // Both texts are empty, so the title and the description fall back to a height of 5 and only
    // the fixed 20 is added: 30 in all.
    EXPECT_DOUBLE_EQ(tip->titleLabel()->height(), 5);
    EXPECT_DOUBLE_EQ(tip->height(), 5 + 20 + 5);
}

TEST_F(FloatTip, ACoinShopGiftShowsItsTitleWithoutAmount) {
    const auto tip = make<KXFloatTipView>();
    // The gift's title is used as it stands, and the amount appears only because it is part of the
    // description.
    tip->setCoinmodel({.gift_id = "3", .gift_status = 1, .gift_title = "第3天签到", .gift_desc = "金币 * 50"});
    EXPECT_EQ(tip->titleLabel()->text(), "第3天签到");
    EXPECT_EQ(tip->descLabel()->text(), "金币 * 50");
}

}  // namespace
}  // namespace kx::test
