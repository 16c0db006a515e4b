/*
 * Shows a questionnaire invitation in one of two looks and takes its entry out of the pop-up queue
 * when it closes. didCreate makes the views, but the content image and the rewards' row get their
 * frames only from binData, and the content image alone from binData3, so one of them has to run
 * before show. The close control and the go button use the same queue removal and differ only in
 * the block they run.
 */
#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVQuestionPopView.h"

#include <algorithm>

#include "KXJOYSDK/MVLibs/Main/Kit/KXKitBuilders.h"
#include "KXJOYSDK/MVLibs/Main/Kit/KXKitImages.h"

namespace kx {

using namespace os::ui;

namespace {

enum class QuestionPart { panel, backBg, closeBtn, titleBg, goBtn, content, content3 };

// The title hangs over the panel image, which starts at 26 while the title ends at 37. In
// landscape the rewards' row fits between text and button: the text ends at 46 + 70 = 116, the row
// starts 20 below and is 65 high, so it ends at 201, and the button starts at 206. Theme 3 has no
// row, so its text area may be 104 high.
const kit::TwinLayout<QuestionPart> kQuestionLayout{
    kit::Layout<QuestionPart>(kit::Canvas::landscape, {{QuestionPart::panel, {{0, 0, 550, 248}}},
                                                       {QuestionPart::backBg, {{0, 26, 550, 221}}},
                                                       {QuestionPart::closeBtn, {{510, 20, 36, 36}}},
                                                       {QuestionPart::titleBg, {{322, 0, 180, 37}}},
                                                       {QuestionPart::goBtn, {{240, 206, 75, 26}}},
                                                       {QuestionPart::content, {{87, 46, 395, 70}}},
                                                       {QuestionPart::content3, {{87, 46, 395, 104}}}}),
    kit::Layout<QuestionPart>(kit::Canvas::portrait, {{QuestionPart::panel, {{0, 0, 375, 300}}},
                                                      {QuestionPart::backBg, {{0, 26, 375, 274}}},
                                                      {QuestionPart::closeBtn, {{335, 20, 36, 36}}},
                                                      {QuestionPart::titleBg, {{160, 0, 180, 37}}},
                                                      {QuestionPart::goBtn, {{150, 230, 75, 26}}},
                                                      {QuestionPart::content, {{60, 60, 280, 49}}},
                                                      {QuestionPart::content3, {{60, 60, 280, 49}}}}),
};

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

}  // namespace

void KXMVQuestionPopView::didCreate() {
    KXMVPropsPopView::didCreate();
    addBackBg(kQuestionLayout[QuestionPart::backBg], gifts("pop_question_bg"));
    addQueuedCloseButton(kQuestionLayout[QuestionPart::closeBtn]);
    titleBg_ = kit::image(*this, kQuestionLayout[QuestionPart::titleBg]);
    contentBg_ = add<ImageView>();
    scrollView_ = add<ScrollView>();
    toQuestionView_ = addGoButton(kQuestionLayout[QuestionPart::goBtn], "前往", 14,
                                  weakAction(this, &KXMVQuestionPopView::toQuestionViewClick));
}

KXMVQueuedPopView::Removal KXMVQuestionPopView::firstQuestionnaire() {
    return [](std::vector<std::string>& queue) {
        // Finds the first entry with the questionnaire prefix, whatever its theme. From "21-1",
        // "21-2", "21-1" both "21-1" go and "21-2" stays for a later showing; without a match the
        // queue is left as it is.
        const auto first = std::ranges::find_if(queue, [](const auto& entry) { return entry.starts_with("21-"); });
        // The entry is copied because erase shifts elements while it compares; a reference into
        // the queue could change its value halfway through.
        if (first != queue.end()) std::erase(queue, std::string(*first));
    };
}

void KXMVQuestionPopView::placeContent(std::string_view image, const kit::Placed& place) {
    contentBg_->setImageNamed(gifts(image));
    contentBg_->setFrame(place.frame);
}

void KXMVQuestionPopView::binData(const KXMVQuestionGiftModel& gift) {
    // With another theme id the title image stays as it was.
    if (gift.theme_id == "1" || gift.theme_id == "2")
        titleBg_->setImageNamed(gifts("pop_questiontitle_bg" + gift.theme_id));
    // Must come before fillRowBelow, which takes the row's position and width from the content
    // image's frame.
    placeContent("pop_questioncontent_bg", kQuestionLayout[QuestionPart::content]);
    // Undoes the hiding by binData3, so that one instance can be bound either way in turn.
    scrollView_->setHidden(false);
    fillRowBelow(*contentBg_, *scrollView_, gift.list);
}

void KXMVQuestionPopView::binData3() {
    titleBg_->setImageNamed(gifts("pop_questiontitle_bg3"));
    placeContent("pop_questioncontent_bg3", kQuestionLayout[QuestionPart::content3]);
    // The row is only hidden: tiles from an earlier binData stay in it until the next one replaces
    // them.
    scrollView_->setHidden(true);
}

void KXMVQuestionPopView::show() {
    showCentred(kQuestionLayout.at(QuestionPart::panel).frame.size());
}

}  // namespace kx
