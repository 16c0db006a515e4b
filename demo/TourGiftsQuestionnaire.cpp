// The gift tour's questionnaire, in both layouts: its first stage on its side, reached through the
// daily welfare's drop-down, and the second and third turned, through the welfare page's switch, up to
// the notice that it is done.
#include <cstdio>
#include <stdexcept>

#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXGiftsWindow.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/Controller/KXMVPropsGiftsView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnAireCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorDayWelfareCell.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorQuestionnAireCell.h"
#include "demo/Tour.h"
#include "os/ui/Driver.h"
#include "os/ui/Keyboard.h"
#include "os/ui/Screen.h"

namespace demo {
namespace {

using namespace std::chrono_literals;
namespace driver = os::ui::driver;

std::shared_ptr<kx::KXGiftsWindow> giftCenter() {
    return driver::find<kx::KXGiftsWindow>();
}

// Null when no center is open. A cast of null gives null too, so one cast at the caller covers
// both a missing center and a different page.
std::shared_ptr<kx::KXPropsPageCell> shownPage() {
    return giftCenter() ? giftCenter()->pageHost().page() : nullptr;
}

// The keyboard is shared and is not told which input to fill, so the input must hold the focus
// before the text is inserted.
void type(os::ui::TextInput& input, const std::string& text) {
    if (!input.becomeFirstResponder()) throw std::runtime_error("the questionnaire's input took no text");
    os::ui::Keyboard::shared().insertText(text);
    input.resignFirstResponder();
}

}  // namespace

// The rounds build on each other: the landscape one answers one stage, and the portrait one
// carries on from there with two more after the center has been closed and reopened.
void Tour::answerTheQuestionnaire() {
    std::printf("Answer the questionnaire\n");
    openTheGiftCenter();
    tapEntry(giftCenter()->propsMenu(), "每日福利");
    // Skipped when the entry already shows the questionnaire. With fewer than two rows nothing is
    // tapped, and the check below ends the visit.
    if (const auto landscape = std::dynamic_pointer_cast<kx::KXMVPropsGiftsView>(giftCenter());
        landscape && !std::dynamic_pointer_cast<kx::KXQuestionnAireCell>(shownPage())) {
        // With the daily welfare beside it, the questionnaire is the drop-down's second row.
        const auto& rows = landscape->subMenuView().menuInfo().list;
        if (rows.size() > 1) tap(driver::findText(rows[1].title, landscape->bgImage()), "the questionnaire's row");
    }
    const auto page = std::dynamic_pointer_cast<kx::KXQuestionnAireCell>(shownPage());
    // A missing questionnaire is no failure here. The center is closed before leaving, and the
    // screen has not been turned yet, so there is no size to restore.
    if (!page) {
        std::printf("  questionnaire: not among menu 9's sub-pages here\n");
        closeTheGiftCenter();
        return;
    }
    picture("questionnaire-landscape");
    answerTheShownStage();
    picture("questionnaire-landscape-second-stage");
    closeTheGiftCenter();

    auto& screen = os::ui::Screen::main();
    const auto size = screen.bounds().size();
    screen.setSize({size.height, size.width});
    openTheGiftCenter();
    tapEntry(giftCenter()->propsMenu(), "每日福利");
    // The switch is needed only if the entry opens on the daily welfare. Unlike in landscape, a
    // missing questionnaire now throws, since the first round has already found one.
    if (std::dynamic_pointer_cast<kx::KXPorDayWelfareCell>(shownPage())) tap("问卷调查");
    if (!std::dynamic_pointer_cast<kx::KXPorQuestionnAireCell>(shownPage()))
        throw std::runtime_error("the switch did not lead to the questionnaire");
    picture("questionnaire-portrait");
    answerTheShownStage();
    picture("questionnaire-portrait-form");
    answerTheShownStage();
    picture("questionnaire-portrait-done");
    tap("Zeku商城");
    if (!std::dynamic_pointer_cast<kx::KXPorDayWelfareCell>(shownPage()))
        throw std::runtime_error("the switch did not lead back to the daily welfare");
    closeTheGiftCenter();
    screen.setSize(size);
}

void Tour::answerTheShownStage() {
    // The parameter is auto so that one body serves both layouts' cells, which share these member
    // names but are cast to separately below.
    const auto answer = [this](auto& page) {
        // Copied before anything is answered, to be compared with the model's value at the end.
        const auto stage = page.mainModel().steps;
        if (page.isFormMode()) {
            // The fields end at the first null one; they receive 示例1, 示例2 and so on.
            for (std::size_t i = 0; page.formField(i); ++i) type(*page.formField(i), "示例" + std::to_string(i + 1));
            tap(page.nextBtn(), "the form's submit button");
        } else {
            // Counted once up front, so the loop gives one answer for each question of this stage
            // even if the model changes with the last answer.
            const auto count = page.mainModel().list.size();
            for (std::size_t k = 0; k < count; ++k) {
                pause(1600ms, "the question's pause");
                // The page decides which question is current; k only counts the answers.
                const auto& question = page.mainModel().list.at(page.currentIndex());
                if (question.types == "4") {
                    type(*page.answerView(), "希望多出一些活动");
                    tap(page.nextBtn(), "the next button");
                    continue;
                }
                tap(page.contentScroll()->template viewWithTag<os::ui::Label>(page.kOptionTag), "the first option");
                // A single choice moves on by itself.
                if (question.types == "1") pause(200ms);
                else tap(page.nextBtn(), "the next button");
            }
        }
        pause(1s);
        // A stage counts as taken if steps has changed or status is "1". Steps still at "2" with
        // status "0" throws; the same steps with status "1" passes, which lets the last stage end
        // without a next one.
        if (page.mainModel().steps == stage && page.mainModel().status != "1")
            throw std::runtime_error("the questionnaire's stage " + stage + " was not taken");
    };
    if (const auto landscape = std::dynamic_pointer_cast<kx::KXQuestionnAireCell>(shownPage())) return answer(*landscape);
    if (const auto portrait = std::dynamic_pointer_cast<kx::KXPorQuestionnAireCell>(shownPage())) return answer(*portrait);
    throw std::runtime_error("the questionnaire did not show");
}

}  // namespace demo
