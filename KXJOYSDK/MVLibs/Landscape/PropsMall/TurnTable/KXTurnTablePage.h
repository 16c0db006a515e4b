#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "KXJOYSDK/MVLibs/Main/Kit/KXPropsPageCell.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXPieceTurnView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableMarker.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsMall/TurnTable/KXTurnTableTips.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"
#include "os/dispatch/Queue.h"
#include "os/ui/GestureRecognizer.h"
#include "os/ui/ImageView.h"

namespace kx {

/// The looks that the turntable pages share.
namespace turntable::styles {
inline constexpr os::ui::Color kBrown = os::ui::Color::rgb(164, 70, 56);
/// The draws left.
inline constexpr kit::Style kNums{
    .fontName = "Helvetica", .fontSize = 12, .textColor = kBrown, .alignment = os::ui::TextAlignment::Center};
/// The prize box's title and rules.
inline constexpr kit::Style kTitle{.fontName = "Helvetica",
                                   .fontSize = 13,
                                   .textColor = os::ui::Color::rgb(236, 107, 68),
                                   .alignment = os::ui::TextAlignment::Left,
                                   .lines = 1};
inline constexpr kit::Style kRules{
    .fontName = "Helvetica", .fontSize = 10, .textColor = kBrown, .alignment = os::ui::TextAlignment::Left};
}  // namespace turntable::styles

/// A turntable page, whichever layout's base page cell it stands on.
class KXTurnTableWheelPage : public turntable::TipHost {
public:
    /// Index i is the segment turned by i·π/4.
    virtual const KXPieceTurnView::Segments& welfarecellArray() const = 0;
    virtual const KXTurnTableMarker& marker() const = 0;
    /// The draws left.
    virtual const std::shared_ptr<os::ui::Label>& welfare_nums() const = 0;
    /// The prize in the wheel's centre.
    virtual const std::shared_ptr<os::ui::ImageView>& centerImg() const = 0;
    /// The single draw first.
    virtual std::vector<std::shared_ptr<os::ui::Button>> drawButtons() const = 0;
};

/// What the three turntable pages share, over their layout's base page cell (`Base`): the eight
/// segments, the marker, the won rows of the last draw, the centre prize's tooltip, and the hop to the
/// main queue that keeps the page alive until it has run, so that a draw outlives its closed window.
template <class Base>
class KXTurnTablePage : public Base, public KXTurnTableWheelPage {
public:
    using Base::Base;

    bool isLandscape() const { return kit::isLandscape(this->canvas()); }
    const KXPieceTurnView::Segments& welfarecellArray() const override { return welfarecellArray_; }
    const KXTurnTableMarker& marker() const override { return startTimer_; }
    const std::vector<Items>& tempGiftArray() const { return *tempGiftArray_; }

protected:
    template <class Part>
    kit::Placed place(const kit::TwinLayout<Part>& layout, Part part) const {
        return layout(this->canvas(), part);
    }
    static std::string mall(std::string_view name) { return kit::bundlePath(kit::ImageFolder::mall, name); }
    static std::string portrait(std::string_view name) {
        return kit::bundlePath(kit::ImageFolder::portrait, name);
    }

    void placeSegments(os::ui::View& wheel, const KXPieceTurnView::Wheel& shape) {
        welfarecellArray_ = KXPieceTurnView::placeOnWheel(wheel, shape, this->scale());
    }
    /// Only a list of exactly one row per segment is shown; any other keeps what the segments show.
    /// The welfare and super wheels add the amount to the caption.
    void bindSegments(const std::vector<Items>& rows, bool withAmount, int64_t type = 0) {
        if (rows.size() != welfarecellArray_.size()) return;
        for (size_t i = 0; i < rows.size(); ++i) {
            auto& segment = *welfarecellArray_[i];
            if (type) segment.setType(type);
            segment.setItem(rows[i]);
            if (!withAmount) continue;
            segment.name()->setText(rows[i].name + " * " + std::to_string(rows[i].amount));
            segment.name()->setLineBreakMode(os::ui::LineBreakMode::TruncateMiddle);
        }
    }

    /// A one-finger tap on `view` runs the page's `action`.
    template <class Page>
    void addTap(os::ui::View& view, void (Page::*action)()) {
        view.setUserInteractionEnabled(true);
        view.addGestureRecognizer(std::make_shared<os::ui::TapGestureRecognizer>(
            [act = os::ui::weakAction(static_cast<Page*>(this), action)](os::ui::TapGestureRecognizer&) {
                act();
            }));
    }
    /// The tooltip of a centre prize, in this page.
    void showCentreTip(const os::ui::View& anchor, const std::optional<Items>& row) {
        turntable::showTip(anchor, this, row, 0, turntable::TipRule::pageCell);
    }

    /// A title measured in a box 135 units wide, as all three pages measure it: its height in whole
    /// points plus 5.
    double titleHeight(const os::ui::Label& title) const {
        const double h =
            title.sizeThatFits({135 * this->scale(), std::numeric_limits<double>::infinity()}).height;
        return std::ceil(h) + 5;
    }

    /// A hold on the page for the blocks of a request, which may be let go of on another thread: the
    /// last of them lets go of the page on the main queue.
    template <class Page>
    static std::shared_ptr<Page> heldForAnswers(Page* page) {
        auto strong = os::ui::shared(page);
        Page* raw = strong.get();
        return std::shared_ptr<Page>(raw, [strong = std::move(strong)](Page*) mutable {
            os::dispatch::mainQueue().async([strong = std::move(strong)] {});
        });
    }

    /// Runs `work` with the page on the main queue; the page lives until then.
    template <class Page>
    static void onMain(std::shared_ptr<Page> page, std::function<void(Page&)> work) {
        os::dispatch::mainQueue().async([page = std::move(page), work = std::move(work)] { work(*page); });
    }

    KXPieceTurnView::Segments welfarecellArray_;
    std::shared_ptr<std::vector<Items>> tempGiftArray_ = std::make_shared<std::vector<Items>>();
    KXTurnTableMarker startTimer_;
};

}  // namespace kx
