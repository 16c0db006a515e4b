/*
 * Checks the wheel of eight segments: where they are placed, how the mark travels round them, and
 * when an icon's tooltip appears and goes. The fixture places the segments on a wheel inside a
 * page and gives them rows, the page being where tooltips are looked for. Marker runs and tooltip
 * lifetimes are followed by advancing the clock, so their steps can be checked one at a time.
 */
#include <cmath>
#include <numbers>

#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXPieceTurnView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableMarker.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableTips.h"
#include "tests/KXJOYSDK/PopView/PopTest.h"

namespace kx::test {
namespace {

using os::ui::ImageView;
using Segments = KXPieceTurnView::Segments;

/// A page cell that holds a wheel, as the turntable pages do.
class Page : public os::ui::View, public turntable::TipHost {};

class PieceTurnView : public PopTest {
protected:
    PieceTurnView() {
        page->setFrame({0, 0, 667, 375});
        wheel->setFrame({34, 80, 265, 285});
        wheel->setUserInteractionEnabled(true);
        page->addSubview(wheel);
        window->addSubview(page);
        segments = KXPieceTurnView::placeOnWheel(*wheel, {93, 16, "KXJOYSDK.bundle/mall/arrow_welfare"}, 1);
        const auto rows = items(8);
        for (size_t i = 0; i < segments.size(); ++i) segments[i]->setItem(rows[i]);
    }

    // Collects every marked segment instead of stopping at the first, so two marks at once show up
    // as a failure.
    std::vector<size_t> marked() const {
        std::vector<size_t> found;
        for (size_t i = 0; i < segments.size(); ++i)
            if (segments[i]->isMarked()) found.push_back(i);
        return found;
    }

    std::vector<std::shared_ptr<KXFloatTipView>> tips() const {
        return page->subviewsOfType<KXFloatTipView>();
    }

    std::shared_ptr<Page> page = make<Page>();
    std::shared_ptr<ImageView> wheel = make<ImageView>();
    Segments segments;
};

// Finds a view's total rotation, ancestors included, by mapping its origin and a point one unit to
// the right and taking the direction between them. atan2 gives negative angles past half a turn,
// so a full turn is added: -3π/4 becomes 5π/4. The small margin keeps a rounding error just below
// 0 from turning into nearly 2π.
double screenAngle(const os::ui::View& view) {
    const auto a = view.convertTo(os::Point{0, 0}, nullptr), b = view.convertTo(os::Point{1, 0}, nullptr);
    auto angle = std::atan2(b.y - a.y, b.x - a.x);
    if (angle < -1e-9) angle += 2 * std::numbers::pi;
    return angle;
}

TEST_F(PieceTurnView, EightSegmentsMeetAboveTheCentreEachTurnedAnEighthFurther) {
    ASSERT_EQ(segments.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const auto& segment = *segments[i];
        const double turn = static_cast<double>(i) * std::numbers::pi / 4;
        EXPECT_NEAR(screenAngle(segment), turn, 1e-9) << i;
        // The middle of its bottom edge lies 16 points above the wheel's centre.
        const auto bottom = segment.convertTo(os::Point{93.0 / 2, 118}, wheel.get());
        EXPECT_NEAR(bottom.x, 265.0 / 2, 1e-9) << i;
        EXPECT_NEAR(bottom.y, 285.0 / 2 - 16, 1e-9) << i;
        EXPECT_NEAR(screenAngle(*segment.iconBg()), 0, 1e-9) << "the icon stays upright: " << i;
        // The mask may stand at any quarter turn. Rounding can leave the remainder just above 0 or
        // just below π/2, so both ends are accepted.
        const double masking = std::fmod(screenAngle(*segment.maskingBg()), std::numbers::pi / 2);
        EXPECT_TRUE(std::abs(masking) < 1e-9 || std::abs(masking - std::numbers::pi / 2) < 1e-9) << i;
        EXPECT_TRUE(driver::showsImage(*segment.arrow(), "arrow_welfare")) << i;
    }
    // Segment 4 is turned by half a circle, so its caption is turned back to be readable; segment
    // 2's caption simply follows its quarter turn.
    EXPECT_NEAR(screenAngle(*segments[4]->name()), 0, 1e-9) << "the caption pointing down reads upright";
    EXPECT_NEAR(screenAngle(*segments[2]->name()), std::numbers::pi / 2, 1e-9);
    EXPECT_TRUE(driver::showsImage(*segments[0]->iconBg(), "frame_specialitem"));
    EXPECT_TRUE(driver::showsImage(*segments[1]->iconBg(), "frame_item"));
}

TEST_F(PieceTurnView, OnlySegmentZeroIsMarkedAtFirst) {
    EXPECT_THAT(marked(), ElementsAre(0u));
    EXPECT_FALSE(segments[0]->arrow()->isHidden());
    EXPECT_TRUE(driver::showsImage(*segments[0]->selectBtn(), "frame_turnable_choose"));
    for (size_t i = 1; i < 8; ++i) {
        EXPECT_TRUE(segments[i]->arrow()->isHidden()) << i;
        EXPECT_FALSE(driver::showsImage(*segments[i]->selectBtn(), "frame_turnable_choose")) << i;
    }
}

TEST_F(PieceTurnView, AMarkerRunStepsClockwiseAndComesBackToSegmentZero) {
    struct Run {
        os::dispatch::Seconds interval;
        int32_t stop;
        int steps;
    };
    // The step counts are 2, 3 and 4 full rounds of eight, which is why all the runs end on
    // segment 0.
    for (const auto& [interval, stop, steps] :
         {Run{KXTurnTableMarker::kWelfareInterval, KXTurnTableMarker::kSingleStop, 16},
          Run{KXTurnTableMarker::kWelfareInterval, KXTurnTableMarker::kFiveStop, 24},
          Run{KXTurnTableMarker::kOnlineInterval, KXTurnTableMarker::kOnlineStop, 32}}) {
        KXTurnTableMarker marker;
        int ended = 0;
        marker.run(segments, interval, stop, [&] { ++ended; });
        std::vector<size_t> path;
        // Four intervals beyond the end show that the mark then rests and that the end block is
        // not called again.
        for (int i = 0; i < steps + 4; ++i) {
            advance(interval);
            if (!marked().empty()) path.push_back(marked().front());
            EXPECT_EQ(marked().size(), 1u) << "exactly one segment is marked";
        }
        EXPECT_EQ(marker.currentTime(), steps);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(marker.isRunning());
        EXPECT_THAT(marked(), ElementsAre(0u));
        // The first interval already moves the mark, so path[0] is 1, path[6] is 7 and path[7] is
        // back at 0.
        for (int i = 0; i < steps; ++i)
            EXPECT_EQ(path[static_cast<size_t>(i)], static_cast<size_t>(i + 1) % 8);
    }
}

TEST_F(PieceTurnView, AStoppedOrDestroyedMarkerMovesNoMore) {
    auto marker = std::make_unique<KXTurnTableMarker>();
    int ended = 0;
    marker->run(segments, KXTurnTableMarker::kWelfareInterval, KXTurnTableMarker::kSingleStop,
                [&] { ++ended; });
    // Three steps of 0.06 s take the mark from segment 0 to segment 3, in the middle of a run.
    advance(0.18s);
    EXPECT_THAT(marked(), ElementsAre(3u));
    marker->stop();
    advance(2s);
    EXPECT_THAT(marked(), ElementsAre(3u));
    marker->run(segments, KXTurnTableMarker::kWelfareInterval, KXTurnTableMarker::kSingleStop,
                [&] { ++ended; });
    advance(0.06s);
    // The marker is destroyed with its run unfinished. Neither this nor the earlier stop counts as
    // an end, so the block is never called.
    marker.reset();
    advance(2s);
    EXPECT_EQ(ended, 0);
}

TEST_F(PieceTurnView, ATapOnTheIconShowsTheTooltipBesideItForThreeSeconds) {
    ASSERT_TRUE(driver::tap(segments[2]->tipsBtn()));
    ASSERT_EQ(tips().size(), 1u);
    const auto tip = tips()[0];
    EXPECT_EQ(tip->titleLabel()->text(),
              segments[2]->item()->name + " * " + std::to_string(segments[2]->item()->amount));
    const auto button = segments[2]->tipsBtn()->convertTo(segments[2]->tipsBtn()->bounds(), page.get());
    EXPECT_NEAR(tip->x(), button.x + 55, 1e-9);
    // The tooltip lines up with the button's top unless its bottom would pass 367; then it moves
    // up just far enough.
    EXPECT_NEAR(tip->y(), std::min(button.y, 367 - tip->height()), 1e-9);

    advance(2.9s);
    EXPECT_EQ(tips().size(), 1u);
    advance(0.1s);
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(PieceTurnView, ALowTooltipIsPulledUpAndASecondTapReplacesTheFirst) {
    os::ui::Screen::main().setSize({896, 414});
    const double s = design::scale();
    page->setFrame({0, 0, 667 * s, 375 * s});
    wheel->setFrame(os::Rect{34, 80, 265, 285}.scaled(s));
    // The fixture's segments were laid out for scale 1, so they are replaced by ones placed at the
    // new scale. The new ones have no rows until setItem is called, and only segment 4 gets one.
    for (const auto& segment : segments) segment->removeFromSuperview();
    segments = KXPieceTurnView::placeOnWheel(*wheel, {93, 16 * s, {}}, s);
    segments[4]->setType(KXFloatTipView::kBareNameType);
    auto chest = item("宝箱", 2);
    // The long description makes the tooltip tall enough to reach below the limit.
    for (int i = 0; i < 4; ++i)
        chest.desc += "打开后随机获得一件稀有道具，可能是强化石、经验药水、钻石或坐骑碎片，数量随等级提升。";
    segments[4]->setItem(chest);

    ASSERT_TRUE(driver::tap(segments[4]->tipsBtn()));
    const auto first = tips().at(0);
    EXPECT_EQ(first->titleLabel()->text(), "宝箱");
    const auto button = segments[4]->tipsBtn()->convertTo(segments[4]->tipsBtn()->bounds(), page.get());
    // Without this the case would prove nothing: it confirms that a tooltip at the button's height
    // really would pass the limit.
    ASSERT_GT(button.y + first->height(), 367 * s);
    EXPECT_NEAR(first->frame().maxY(), 367 * s, 1e-9) << "its bottom stays at 367 units";
    EXPECT_NEAR(first->x(), button.x + 55 * s, 1e-9);

    advance(2s);
    ASSERT_TRUE(driver::tap(segments[0]->tipsBtn()));
    ASSERT_EQ(tips().size(), 1u);
    // first still holds the old tooltip, so the new one cannot have been given the same address by
    // chance.
    EXPECT_NE(tips()[0], first);
    EXPECT_EQ(tips()[0]->titleLabel()->text(), "(null) * 0") << "a segment without a row";
    // The first tooltip was due to go 3 s after its tap, which is now. The second came at 2 s and
    // must outlast that removal until 5 s.
    advance(1s);
    EXPECT_EQ(tips().size(), 1u) << "the first tooltip's removal finds it gone";
    advance(2s);
    EXPECT_THAT(tips(), IsEmpty());
}

TEST_F(PieceTurnView, TheRestOfASegmentShowsNothing) {
    const auto& segment = *segments[0];
    // Two points near the upper side edges and one low in the middle, all inside the 93 by 118
    // segment but off the icon.
    for (const os::Point point : {os::Point{5, 20}, os::Point{88, 20}, os::Point{46, 100}}) {
        driver::tapAt(segment.convertTo(point, nullptr));
        EXPECT_THAT(tips(), IsEmpty()) << point.x << ", " << point.y;
    }
}

TEST_F(PieceTurnView, ASegmentOutsideAPageCellShowsNoTooltip) {
    const auto loose = make<ImageView>(os::Rect{0, 0, 265, 285});
    loose->setUserInteractionEnabled(true);
    window->addSubview(loose);
    const auto wheelOfItsOwn = KXPieceTurnView::placeOnWheel(*loose, {95, 5, {}}, 1);
    wheel->removeFromSuperview();
    // The tap itself succeeds; there is just no page above the segment to hold a tooltip. The
    // search below covers all views, so one placed elsewhere would be found as well.
    EXPECT_TRUE(driver::tap(wheelOfItsOwn[0]->tipsBtn()));
    EXPECT_THAT(driver::findAll<KXFloatTipView>(), IsEmpty());
}

TEST_F(PieceTurnView, InPortraitWithoutAMallWindowNoTooltipIsShown) {
    os::ui::Screen::main().setSize(kPortraitScreen);
    ASSERT_TRUE(driver::tap(segments[0]->tipsBtn()));
    EXPECT_THAT(driver::findAll<KXFloatTipView>(), IsEmpty());
}

}  // namespace
}  // namespace kx::test
