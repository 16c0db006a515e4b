#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"

namespace kx {

struct QuestionOptionModel {
    bool isSelected = false;
    std::string content;

    OS_MODEL_FIELDS(isSelected, content)
};

struct QuestionModel {
    std::string answer;                  ///< set by the page: the chosen option or the typed text
    std::vector<std::string> answerArr;  ///< set by the page: the options of a multiple choice
    std::string contents;                ///< JSON text of the option texts
    std::string gameId;
    std::string ID;
    std::string openStatus;
    std::string title;
    std::vector<QuestionOptionModel> options;
    std::string types;  ///< "1" single choice, "2" multiple choice, "3" form field, "4" free text

    OS_MODEL_FIELDS(answer, answerArr, contents, gameId, ID, openStatus, title, options, types)

    /// Makes one unselected option of each element of `contents`, if that is a JSON array.
    void rebuildOptions() {
        const auto texts = os::parseJson(contents);
        if (!texts.is_array()) return;
        options.clear();
        for (const auto& text : texts) {
            options.push_back({.content = text.is_string() || text.is_number() ? os::textOf(text) : ""});
        }
    }
};

struct KXMVQuestionAireModel {
    std::string themeId;
    std::string title;
    std::string contents;
    std::vector<QuestionModel> list;
    std::string steps;   ///< the stage: "1", "2" or "3"
    std::string status;  ///< "1" once finished
    std::string rules;
    std::string questionTitle;
    std::string questionContent;
    std::vector<QuestionGift> questionGiftList;  ///< comes with an answer of its own

    OS_MODEL_FIELDS(themeId, title, contents, list, steps, status, rules, questionTitle, questionContent,
                    questionGiftList)
};

}  // namespace kx
