#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXQuestionnairePage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "KXJOYSDK/MVLibs/Landscape/PropsDiscount/PopView/KXMVVoucherRuleView.h"
#include "KXJOYSDK/MVLibs/Landscape/PropsGifts/View/KXRightViewCell.h"
#include "KXJOYSDK/MVLibs/Main/Logic/KXPropsRequest.h"
#include "KXJOYSDK/MVLibs/Main/Manager/KXMVCountdown.h"
#include "KXJOYSDK/MVLibs/Portrait/PropsGifts/View/KXPorContentGiftCell.h"
#include <nlohmann/json.hpp>

#include "os/dispatch/Queue.h"
#include "os/foundation/Log.h"
#include "os/foundation/Text.h"
#include "os/ui/Animation.h"
#include "os/ui/GestureRecognizer.h"
#include "os/ui/Keyboard.h"
#include "os/ui/Screen.h"
#include "os/ui/TextLayout.h"
#include "os/ui/Window.h"

namespace kx {

using namespace os::ui;
using QuestionnairePagePart = KXQuestionnairePart;

namespace {

constexpr auto kBrown = Color::rgb(122, 91, 64);
constexpr auto kRed = Color::rgb(197, 64, 29);
constexpr auto kGold = Color::rgb(121, 94, 24);
constexpr auto kFieldColor = Color::rgb(243, 222, 157);

std::string gifts(std::string_view name) {
    return kit::bundlePath(kit::ImageFolder::gifts, name);
}

/// Stretches at its middle, a cap of half its size on each side.
ImagePtr resizableImage(std::string_view name) {
    const auto image = Image::named(gifts(name));
    if (!image) return image;
    const auto size = image->size();
    return image->resizable({size.height / 2, size.width / 2, size.height / 2, size.width / 2});
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

int64_t integer(const std::string& text) {
    return os::text::integerValue(text);
}

std::string titleSuffix(const std::string& steps) {
    switch (integer(steps)) {
        case 1: return "·一";
        case 2: return "·二";
        case 3: return "·三";
        default: return "";
    }
}

}  // namespace

template <class Base>
KXQuestionnairePage<Base>::~KXQuestionnairePage() = default;

// Texts and answers

template <class Base>
std::string KXQuestionnairePage<Base>::optionLetter(std::size_t number) {
    if (number >= 1 && number <= 26) return std::string(1, static_cast<char>('A' + number - 1));
    return std::to_string(number);
}

template <class Base>
std::optional<std::string> KXQuestionnairePage<Base>::answerKey(const std::string& steps) {
    switch (integer(steps)) {
        case 1: return "answers";
        case 2: return "answers2";
        case 3: return "answers3";
        default: return std::nullopt;
    }
}

template <class Base>
std::optional<std::string> KXQuestionnairePage<Base>::answerText(const KXMVQuestionAireModel& model,
                                                                 const std::vector<std::string>& fields) {
    const bool form = integer(model.steps) == 3;
    // Each object reads "questionId" first, as the server's own clients write it.
    using Ordered = nlohmann::ordered_json;
    auto answers = Ordered::array();
    for (std::size_t i = 0; i < model.list.size(); ++i) {
        const auto& question = model.list[i];
        auto answer = Ordered::array();
        if (form) {
            answer.push_back(i < fields.size() ? fields[i] : std::string());
        } else if (question.types == "2") {
            for (const auto& text : question.answerArr) answer.push_back(text);
        } else if (question.types == "1" || question.types == "4") {
            answer.push_back(question.answer);
        }
        // Another type has no answer to give; it goes empty rather than holding the stage back.
        answers.push_back({{"questionId", question.ID}, {"answer", std::move(answer)}});
    }
    try {
        return answers.dump(-1, ' ', false, Ordered::error_handler_t::strict);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class Base>
bool KXQuestionnairePage<Base>::isFormMode() const {
    return integer(mainModel_.steps) == 3;
}

template <class Base>
std::shared_ptr<TextField> KXQuestionnairePage<Base>::formField(std::size_t i) const {
    return i < fields_.size() ? fields_[i] : nullptr;
}

// Measuring

template <class Base>
double KXQuestionnairePage<Base>::measuredHeight(const std::string& text, const Font& font, double width) const {
    const double f = this->scale();
    return std::ceil(measureText(text, font, {width, kUnlimited}).height) * (1 + 7 * f / 15);
}

template <class Base>
AttributedText KXQuestionnairePage<Base>::spacedText(const std::string& text, double lineSpacing) const {
    return AttributedText(text, {.paragraph = ParagraphStyle{.lineSpacing = lineSpacing}});
}

// Building

template <class Base>
void KXQuestionnairePage<Base>::btn(Button& button, const std::string& title) const {
    const AttributedText styled(title, {.font = Font::named("YouSheBiaoTiHei", 14 * this->scale()),
                                        .color = Color::white(),
                                        .stroke = TextStroke{.color = kGold, .width = -2}});
    button.setAttributedTitle(styled, ControlState::Normal);
    button.setAttributedTitle(styled, ControlState::Disabled);
}

template <class Base>
std::shared_ptr<Button> KXQuestionnairePage<Base>::clickBtntitle(const std::string& title, long tag) {
    auto button = make<Button>();
    button->setTag(tag);
    button->addAction(weakAction(this, [this, tag] { btnClick(tag); }));
    button->setBackgroundImageNamed(gifts("time_btn_normal"), ControlState::Normal);
    button->setBackgroundImageNamed(gifts("time_btn_disabled"), ControlState::Disabled);
    btn(*button, title);
    button->setEnabled(false);
    return button;
}

template <class Base>
void KXQuestionnairePage<Base>::didCreate() {
    Base::didCreate();
    auto& content = *this->contentView();
    const double s = this->scale();
    const auto& layout = questionLayout();

    ruleBtn_ = clickBtntitle("规 则", kRuleTag);
    ruleBtn_->setFrame(layout[QuestionnairePagePart::ruleBtn].frame);
    ruleBtn_->setEnabled(true);
    content.addSubview(ruleBtn_);
    this->ruleLabel()->setFont(Font::system(11 * s));
    this->ruleLabel()->setTextColor(kRed);

    shopBg_ = content.template add<ImageView>(os::Rect{}, resizableImage("bg_voucher.png"));
    shopBg_->setUserInteractionEnabled(true);
    shopBg_->setHidden(true);
    auto& panel = *shopBg_;

    nextBtn_ = clickBtntitle("下一题", kNextTag);
    nextBtn_->setHidden(true);
    panel.addSubview(nextBtn_);
    countdownLabel_ = panel.template add<Label>();
    countdownLabel_->setFont(Font::system(11 * s));
    countdownLabel_->setTextColor(kRed);
    countdownLabel_->setHidden(true);
    giftView_ = panel.template add<ScrollView>();
    giftView_->setBackgroundColor(Color::rgb(245, 222, 157));
    giftView_->setClipsToBounds(true);
    rewardTag_ = kit::image(panel, layout[QuestionnairePagePart::rewardTag]);
    rewardTag_->setHidden(true);
    lastBtn_ = clickBtntitle("上一题", kLastTag);
    lastBtn_->setHidden(true);
    panel.addSubview(lastBtn_);

    contentBg_ = panel.template add<ImageView>(os::Rect{}, resizableImage("bg_questionaire_content.png"));
    contentBg_->setUserInteractionEnabled(true);
    contentBg_->setHidden(true);
    countLabel_ = contentBg_->template add<Label>();
    countLabel_->setFont(Font::system(14 * s));
    countLabel_->setTextAlignment(TextAlignment::Right);
    countLabel_->setTextColor(kBrown);
    countLabel_->setHidden(true);
    contentScroll_ = contentBg_->template add<ScrollView>();
    contentScroll_->setUserInteractionEnabled(true);
    contentScroll_->setClipsToBounds(true);
    contentScroll_->setHidden(true);

    informationScroll_ = panel.template add<ScrollView>();
    informationScroll_->setUserInteractionEnabled(true);
    informationScroll_->setClipsToBounds(true);
    informationScroll_->setHidden(true);
    auto tap = std::make_shared<TapGestureRecognizer>(
        weakAction(this, [this](TapGestureRecognizer&) { this->endEditing(); }));
    tap->setCancelsTouchesInView(false);
    informationScroll_->addGestureRecognizer(tap);

    currentIndex_ = 0;
    auto& center = os::foundation::NotificationCenter::defaultCenter();
    keyboardObservers_.push_back(center.addObserver(
        Keyboard::kWillShowNotification,
        weakAction(this, [this](const os::foundation::Notification&) { keyboardWillShow(); })));
    keyboardObservers_.push_back(center.addObserver(
        Keyboard::kWillHideNotification,
        weakAction(this, [this](const os::foundation::Notification&) { keyboardWillHide(); })));
}

// Binding and loading

template <class Base>
void KXQuestionnairePage<Base>::binDataWithEvent(const std::string& event, const MDict&) {
    if (!willBind(event)) return;
    // A stage in progress stays as it is: its question, its choices and its texts.
    if (integer(mainModel_.status) != 0 || integer(mainModel_.steps) == 0) requestData();
}

template <class Base>
void KXQuestionnairePage<Base>::requestData() {
    // The landscape center binds its page several times as it opens: those binds share one load.
    auto ticket = loading_.begin();
    if (!ticket) return;
    this->viewModel()->getQuestionAireWithInfoModel(
        this->userInfo(),
        [page = weak(this), ticket](const KXMVQuestionAireModel& model) {
            os::dispatch::mainQueue().async([page, model] {
                if (const auto self = page.lock()) self->showModel(model);
            });
        },
        [ticket](const auto&) {});
}

template <class Base>
void KXQuestionnairePage<Base>::showModel(const KXMVQuestionAireModel& model) {
    mainModel_ = model;
    ++shownModels_;
    this->endEditing();

    placeHeader("问卷调查" + titleSuffix(mainModel_.steps), spacedText(mainModel_.contents, 7));
    if (integer(mainModel_.status) == 1) {
        cancelCountdown();
        shopBg_->setHidden(true);
        this->nosetLabel()->setText(kDoneText);
        this->nosetLabel()->setHidden(false);
        return;
    }
    shopBg_->setHidden(false);
    nextBtn_->setHidden(false);
    this->nosetLabel()->setHidden(true);
    showGifts();

    const bool form = isFormMode();
    for (View* view : {static_cast<View*>(countdownLabel_.get()), static_cast<View*>(lastBtn_.get()),
                       static_cast<View*>(contentBg_.get()), static_cast<View*>(countLabel_.get()),
                       static_cast<View*>(contentScroll_.get())})
        view->setHidden(form);
    informationScroll_->setHidden(!form);
    if (form) {
        cancelCountdown();
        countdownLabel_->setText("");
        questionaire_view2();
        return;
    }
    fields_.clear();
    layoutQuestionArea();
    currentIndex_ = 0;
    lastBtn_->setEnabled(false);
    btn(*nextBtn_, "下一题");
    questionaire_view1();
    cancelCountdown();
    startCountdown();
}

// The reward row

template <class Base>
void KXQuestionnairePage<Base>::showGifts() {
    const double s = this->scale();
    const auto& m = metrics();
    giftView_->removeAllSubviews();
    const auto& list = mainModel_.questionGiftList;
    const double panelWidth = shopBg_->width();
    if (list.empty()) {
        giftView_->setFrame({16 * s, m.rowY * s, panelWidth - 26 * s, 0});
        rewardTag_->setHidden(true);
        return;
    }
    rewardTag_->setHidden(false);
    rewardTag_->setFrame(rewardTagFrame(panelWidth));
    shopBg_->bringSubviewToFront(rewardTag_);
    giftView_->setFrame({16 * s, m.rowY * s, panelWidth - 26 * s, 60 * s});
    const auto amountFont = Font::system(10);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& gift = list[i];
        auto tile = giftView_->template add<ImageView>(os::Rect{60.0 * i + m.firstTileX, 5, 50, 50}.scaled(s),
                                                       Image::named(gifts("time_ptopsbg")));
        auto icon = tile->template add<ImageView>(os::Rect{5, 5, 40, 40}.scaled(s));
        if (!gift.icon.empty()) icon->setImageWithURL(gift.icon);
        auto amount = tile->template add<Label>();
        amount->setText(gift.amount);
        amount->setTextColor(Color::white());
        amount->setFont(amountFont);
        amount->setTextAlignment(TextAlignment::Center);
        amount->setBackgroundColor(Color::white(0.3));
        const double width = std::ceil(measureText(gift.amount, amountFont).width) + 5;
        amount->setFrame({tile->width() - 5 - width, tile->height() - 15 * s, width, 10 * s});
    }
    giftView_->setContentSize({(60.0 * list.size() + m.firstTileX) * s, 60 * s});
}

// Question mode

template <class Base>
void KXQuestionnairePage<Base>::layoutQuestionArea() {
    const double s = this->scale();
    const auto& m = metrics();
    const double pw = shopBg_->width(), ph = shopBg_->height();
    const auto next = questionLayout()[QuestionnairePagePart::nextBtn].frame;
    nextBtn_->setFrame({pw / 2 + 10 * s, ph - 39 * s, next.width, next.height});
    const auto nf = nextBtn_->frame();
    countdownLabel_->setFrame({nf.maxX() + 10 * s, nf.y + (nf.height - 15 * s) / 2, 30 * s, 15 * s});
    lastBtn_->setFrame({nf.x - 95 * s, nf.y, nf.width, nf.height});
    const auto row = giftView_->frame();
    const double top = mainModel_.questionGiftList.empty() ? m.frameTopNoGifts * s : row.maxY() + m.frameGap * s;
    contentBg_->setFrame({row.x - 3 * s, top, row.width + 6 * s, nf.y - top});
    const double fw = contentBg_->width(), fh = contentBg_->height();
    countLabel_->setFrame({fw - 115 * s, fh - m.counterRise * s, 100 * s, 15 * s});
    contentScroll_->setFrame({5 * s, m.scrollTop * s, fw - 10 * s, countLabel_->y() - m.scrollTop * s});
}

template <class Base>
std::shared_ptr<Label> KXQuestionnairePage<Base>::load_question_label_title(const std::string& text, double width,
                                                                            double y, const std::string* markImage) {
    const double s = this->scale();
    auto label = contentScroll_->template add<Label>();
    label->setNumberOfLines(0);
    label->setTextColor(kBrown);
    const auto font = Font::system(11 * s);
    label->setFont(font);
    auto styled = spacedText(text, 5);
    std::string measured = text;
    if (markImage) {
        const auto mark = Image::named(*markImage);
        const double h = font.lineHeight();
        const double w = mark && mark->size().height > 0 ? mark->size().width * h / mark->size().height : h;
        styled.append(AttributedText::attachment(mark, {5, font.descender(), w, h}));
        measured += "123";
    }
    label->setAttributedText(std::move(styled));
    label->setFrame({10 * s, y, width, measuredHeight(measured, font, width)});
    return label;
}

template <class Base>
void KXQuestionnairePage<Base>::questionaire_view1() {
    const double s = this->scale();
    const auto& list = mainModel_.list;
    const auto count = static_cast<int64_t>(list.size());
    // An empty stage counts no question at all.
    countLabel_->setText(count == 0 ? "0/0" : std::to_string(currentIndex_ + 1) + "/" + std::to_string(count));
    contentScroll_->removeAllSubviews();
    answerView_.reset();
    if (currentIndex_ < 0 || currentIndex_ >= count) {
        contentScroll_->setContentSize({contentScroll_->width(), 5 * s});
        return;
    }
    const auto& question = list[currentIndex_];
    const double width = contentScroll_->width() - 15 * s;
    const auto title = load_question_label_title(std::to_string(currentIndex_ + 1) + ". " + question.title, width, 0,
                                                 nullptr);
    double bottom = title->frame().maxY();
    if (question.types == "4") {
        auto frame = contentScroll_->template add<ImageView>(
            os::Rect{10 * s, bottom, width, contentScroll_->height() - bottom},
            resizableImage("bg_questionaire_content.png"));
        frame->setUserInteractionEnabled(true);
        answerView_ = frame->template add<TextView>(os::Rect{10, 10, frame->width() - 20, frame->height() - 20});
        answerView_->setBackgroundColor(Color::rgb(255, 241, 213));
        answerView_->setFont(Font::system(11 * s));
        answerView_->setReturnKeyType(TextInput::ReturnKey::Next);
        answerView_->setPlaceholder("请输入答案", Color::gray(2.0 / 3));
        answerView_->setInputAccessoryView(textViewAddInputAccessoryView());
        TextView* raw = answerView_.get();
        answerView_->setHooks({.shouldBeginEditing = [page = weak(this), raw] {
            if (const auto self = page.lock()) self->beginEditing(*raw);
            return true;
        }});
    } else {
        for (std::size_t i = 0; i < question.options.size(); ++i) {
            const auto& option = question.options[i];
            const auto mark = gifts(option.isSelected ? "question_select" : "question_unselect");
            auto label = load_question_label_title(optionLetter(i + 1) + ". " + option.content, width, bottom, &mark);
            label->setTag(kOptionTag + static_cast<long>(i));
            label->setUserInteractionEnabled(true);
            label->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
                weakAction(this, [this, i](TapGestureRecognizer&) { option_tap(i); })));
            bottom = label->frame().maxY();
        }
    }
    contentScroll_->setContentSize({contentScroll_->width(), bottom + 5 * s});
}

template <class Base>
void KXQuestionnairePage<Base>::option_tap(std::size_t option) {
    if (isFormMode() || currentIndex_ < 0 || currentIndex_ >= static_cast<int64_t>(mainModel_.list.size())) return;
    auto& question = mainModel_.list[currentIndex_];
    if (option >= question.options.size()) return;
    if (question.types == "1") {
        for (auto& each : question.options) each.isSelected = false;
        question.options[option].isSelected = true;
        question.answer = question.options[option].content;
        // It moves on by itself once the pause is over, if the player is still on this question then.
        KXMVCountdown::shareInstance().checkExistTimer(
            kCountdownKey, [page = weak(this), shown = shownModels_, index = currentIndex_](bool running) {
                if (running) return;
                os::dispatch::mainQueue().after(std::chrono::milliseconds(100), [page, shown, index] {
                    const auto self = page.lock();
                    if (!self || self->shownModels_ != shown || self->currentIndex_ != index || self->pausing_) return;
                    self->btnClick(kNextTag);
                });
            });
    } else if (question.types == "2") {
        question.options[option].isSelected = !question.options[option].isSelected;
        question.answerArr.clear();
        for (const auto& each : question.options)
            if (each.isSelected) question.answerArr.push_back(each.content);
    }
    questionaire_view1();
}

template <class Base>
void KXQuestionnairePage<Base>::btnClick(long tag) {
    if (tag == kRuleTag) {
        const auto rules = make<KXMVVoucherRuleView>();
        rules->setContentString(mainModel_.rules);
        rules->show();
        return;
    }
    if (tag == kLastTag) {
        if (currentIndex_ <= 0) {
            os::log("已经是第一题啦！");
            return;
        }
        --currentIndex_;
        lastBtn_->setEnabled(currentIndex_ > 0);
        btn(*nextBtn_, "下一题");
        questionaire_view1();
        return;
    }
    if (tag != kNextTag) return;
    if (isFormMode()) return submitAnswer();
    moveNext();
}

template <class Base>
void KXQuestionnairePage<Base>::moveNext() {
    auto& list = mainModel_.list;
    const auto count = static_cast<int64_t>(list.size());
    if (currentIndex_ >= 0 && currentIndex_ < count) {
        auto& question = list[currentIndex_];
        if (question.types == "4") {
            const std::string text = answerView_ ? answerView_->text() : "";
            if (text.empty()) return KXPropsRequest::showMessage("请先填写问题答案");
            question.answer = text;
        } else if (question.types == "1" || question.types == "2") {
            const bool chosen = std::ranges::any_of(question.options, [](const auto& o) { return o.isSelected; });
            if (!chosen) {
                os::log("请先勾选答案");
                return KXPropsRequest::showMessage("请先勾选答案");
            }
        }
    }
    if (currentIndex_ >= count - 1) {
        os::log("已经是最后一题啦！");
        return submitAnswer();
    }
    ++currentIndex_;
    lastBtn_->setEnabled(true);
    btn(*nextBtn_, currentIndex_ == count - 1 ? "提交答案" : "下一题");
    questionaire_view1();
    cancelCountdown();
    startCountdown();
}

// The pause

template <class Base>
void KXQuestionnairePage<Base>::startCountdown() {
    nextBtn_->setEnabled(false);
    pausing_ = true;
    char first[16];
    std::snprintf(first, sizeof first, "(%.1f)", kPause);
    countdownLabel_->setText(first);
    KXMVCountdown::shareInstance().time(
        kPause, kPauseStep,
        [page = weak(this)](double remaining) {
            const auto self = page.lock();
            if (!self) return;
            char text[16];
            std::snprintf(text, sizeof text, "(%.1f)", remaining);
            self->countdownLabel_->setText(text);
        },
        [page = weak(this)](const std::string& key) {
            const auto self = page.lock();
            if (!self) return;
            self->pausing_ = false;
            self->countdownLabel_->setText("");
            self->nextBtn_->setEnabled(true);
            KXMVCountdown::shareInstance().cancelTimer(key);
        },
        kCountdownKey);
}

template <class Base>
void KXQuestionnairePage<Base>::cancelCountdown() {
    KXMVCountdown::shareInstance().cancelTimer(kCountdownKey);
    pausing_ = false;
}

// Form mode

template <class Base>
void KXQuestionnairePage<Base>::questionaire_view2() {
    const double s = this->scale();
    const auto& m = metrics();
    const double pw = shopBg_->width(), ph = shopBg_->height();
    const auto next = questionLayout()[QuestionnairePagePart::nextBtn].frame;
    nextBtn_->setFrame({pw / 2 - next.width / 2, ph - 39 * s, next.width, next.height});
    btn(*nextBtn_, "提交答案");
    nextBtn_->setEnabled(true);
    const auto row = giftView_->frame();
    const double top = mainModel_.questionGiftList.empty() ? m.formTopNoGifts * s : row.maxY() + 10 * s;
    informationScroll_->setFrame({10 * s, top, pw - 20 * s, nextBtn_->y() - 10 * s - top});
    informationScroll_->removeAllSubviews();
    fields_.clear();
    const auto font = Font::system(11 * s);
    const auto& list = mainModel_.list;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto rowView = informationScroll_->template add<View>(os::Rect{0, 40 * s * i, pw, 40 * s});
        const double centre = rowView->width() / 2;
        auto label = rowView->template add<Label>(
            os::Rect{m.formLabelX * s, 5 * s, centre - m.formLabelShort * s, 30 * s});
        label->setTextAlignment(TextAlignment::Right);
        label->setTextColor(kBrown);
        label->setFont(font);
        label->setText(list[i].title + "：");
        auto field = rowView->template add<TextField>(
            os::Rect{centre - m.formFieldBefore * s, 5 * s, m.formFieldWidth * s, 30 * s});
        field->setBackgroundColor(kFieldColor);
        field->setFont(font);
        field->setReturnKeyType(TextInput::ReturnKey::Done);
        field->setTag(kFieldTag + static_cast<long>(i));
        TextField* raw = field.get();
        field->setHooks({.shouldBeginEditing =
                             [page = weak(this), raw] {
                                 if (const auto self = page.lock()) self->beginEditing(*raw);
                                 return true;
                             },
                         .didReturn = [raw] { raw->resignFirstResponder(); }});
        fields_.push_back(std::move(field));
    }
    informationScroll_->setContentSize({informationScroll_->width(), 40 * s * list.size() + 5 * s});
}

// Submitting

template <class Base>
void KXQuestionnairePage<Base>::submitAnswer() {
    std::vector<std::string> texts;
    if (isFormMode()) {
        for (std::size_t i = 0; i < mainModel_.list.size(); ++i) {
            const auto field = formField(i);
            const std::string text = field ? field->text() : "";
            if (text.empty()) return KXPropsRequest::showMessage("请先填写" + mainModel_.list[i].title);
            texts.push_back(text);
        }
    }
    // The stage goes into the request's path: only plain digits are sent.
    if (!isDigits(mainModel_.steps)) return;
    const auto answers = answerText(mainModel_, texts);
    if (!answers) {
        os::log("答案解析失败！");
        return;
    }
    os::Json param{{"themeId", mainModel_.themeId}, {"steps", mainModel_.steps}};
    if (const auto key = answerKey(mainModel_.steps)) param[*key] = *answers;
    this->viewModel()->submitQuestionAireWithInfoModel(
        this->userInfo(), param,
        [page = weak(this)](const KXMVQuestionAireModel&) {
            os::log("提交成功");
            os::dispatch::mainQueue().async([page] {
                KXPropsRequest::showMessage("提交成功");
                if (const auto self = page.lock()) self->requestData();
            });
        },
        {});
}

// Editing and the keyboard

template <class Base>
void KXQuestionnairePage<Base>::beginEditing(TextInput& input) {
    firstResponderTextF_ = std::shared_ptr<TextInput>(shared(&input.view()), &input);
}

template <class Base>
void KXQuestionnairePage<Base>::touchesBegan(const Touch& touch) {
    if (const auto input = firstResponderTextF_.lock(); input && input->isFirstResponder())
        input->resignFirstResponder();
    Base::touchesBegan(touch);
}

template <class Base>
std::shared_ptr<View> KXQuestionnairePage<Base>::textViewAddInputAccessoryView() {
    const double w = Screen::main().size().width;
    auto bar = make<View>(os::Rect{0, 0, w, 50});
    bar->setBackgroundColor(Color::gray(0.6));
    bar->template add<View>(os::Rect{0, 5, w * 3 / 4, 40});
    auto done = bar->template add<Button>(os::Rect{w * 3 / 4, 5, w / 4 - 40, 40});
    done->setTitle("完成");
    done->setTitleColor(Color::rgb(0, 122, 255));
    done->setContentAlignment(TextAlignment::Center);
    done->addAction(weakAction(this, [this] { this->endEditing(); }));
    return bar;
}

template <class Base>
void KXQuestionnairePage<Base>::keyboardWillShow() {
    const auto input = firstResponderTextF_.lock();
    Window* window = this->window();
    if (!input || !input->isFirstResponder() || !window) return;
    // The input's place and the keyboard's, both in the page's own coordinates.
    const auto field = this->convertFrom(input->view().bounds(), &input->view());
    const auto keyboard = this->convertFrom(window->convertFrom(Keyboard::shared().frame(), nullptr), window);
    if (keyboard.y >= field.maxY()) return;
    // From where the page stands now, so that moving to another field while the keyboard is up
    // lifts it only as much as that field needs. The lift is a translation: the host's table lays
    // its row out again whenever it likes, and keeps a transform.
    const double lift = this->transform().ty + keyboard.y - field.maxY() - 10;
    animate(Keyboard::kAnimationDuration, [&] { this->setTransform(Transform::translation(0, lift)); });
}

template <class Base>
void KXQuestionnairePage<Base>::keyboardWillHide() {
    if (this->transform().ty >= 0) return;
    animate(Keyboard::kAnimationDuration, [&] { this->setTransform(Transform{}); });
}

template class KXQuestionnairePage<KXRightViewCell>;
template class KXQuestionnairePage<KXPorContentGiftCell>;

}  // namespace kx
