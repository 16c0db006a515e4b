#include "sandbox/routes/QuestionState.h"

#include <algorithm>

#include "os/foundation/Text.h"

namespace sandbox {
namespace {

using os::Json;

constexpr int64_t kStages = 3;

Json& questions(Json& state) {
    return state["props_questions"];
}

std::string themeOf(Json& state, const std::string& roleId) {
    const auto& own = os::field(os::field(questions(state), "role_themes"), roleId);
    if (own.is_string()) return own.get<std::string>();
    const auto& themes = os::field(questions(state), "themes");
    return themes.is_object() && !themes.empty() ? themes.begin().key() : "";
}

const Json& theme(Json& state, const std::string& themeId) {
    return os::field(os::field(questions(state), "themes"), themeId);
}

int64_t answeredStages(Json& state, const std::string& roleId, const std::string& themeId) {
    const auto& answered = os::field(os::field(os::field(questions(state), "answers"), roleId), themeId);
    return answered.is_object() ? static_cast<int64_t>(answered.size()) : 0;
}

Json questionnaireAt(Json& state, const std::string& roleId, const std::string& themeId) {
    const auto& found = theme(state, themeId);
    auto shown = os::field(found, "theme");
    const auto answered = answeredStages(state, roleId, themeId);
    const auto stage = std::to_string(std::min(answered + 1, kStages));
    shown["themeId"] = themeId;
    shown["steps"] = stage;
    shown["status"] = answered >= kStages ? "1" : "0";
    const auto& list = os::field(os::field(found, "stages"), stage);
    shown["list"] = list.is_array() ? list : Json::array();
    return shown;
}

/// Whether the answer text holds a non-empty answer to each question of the stage.
bool answersEvery(const Json& stage, const Json& answerText) {
    if (!answerText.is_string()) return false;
    const auto answers = os::parseJson(answerText.get<std::string>());
    if (!answers.is_array() || !stage.is_array()) return false;
    return std::ranges::all_of(stage, [&](const Json& question) {
        const auto id = os::textOf(question, "id");
        return std::ranges::any_of(answers, [&](const Json& answer) {
            const auto& given = os::field(answer, "answer");
            return os::textOf(answer, "questionId") == id && given.is_array() && !given.empty() &&
                   std::ranges::all_of(given, [](const Json& text) {
                       return text.is_string() && !os::isBlank(text.get<std::string>());
                   });
        });
    });
}

}  // namespace

Response questionList(const Request& request, Json& state) {
    const auto roleId = os::textOf(request.json(), "roleId");
    return Response::success(questionnaireAt(state, roleId, themeOf(state, roleId)));
}

Response questionGifts(const Request& request, Json& state) {
    const auto& gifts = os::field(theme(state, os::textOf(request.json(), "themeId")), "gifts");
    return Response::success(gifts.is_array() ? gifts : Json::array());
}

Response answerQuestions(const Request& request, Json& state) {
    const auto body = request.json();
    const auto step = os::text::split(request.path, "/").back();
    if (step.empty() || step.find_first_not_of("0123456789") != step.npos) return Response::refusal("步骤错误");
    const auto themeId = os::textOf(body, "themeId");
    if (!theme(state, themeId).is_object()) return Response::refusal("问卷不存在");
    const auto roleId = os::textOf(body, "roleId");
    const auto current = answeredStages(state, roleId, themeId) + 1;
    const auto stage = os::text::integerValue(step);
    if (stage < current || current > kStages) return Response::refusal("请勿重复提交");
    if (stage > current) return Response::refusal("步骤错误");
    const std::string key = stage == 1 ? "answers" : "answers" + std::to_string(stage);
    const auto& questionsOfStage = os::field(os::field(theme(state, themeId), "stages"), step);
    if (!body.contains(key) || !answersEvery(questionsOfStage, body[key])) return Response::refusal("答案不完整");
    questions(state)["answers"][roleId][themeId][step] = body[key];
    return Response::success(questionnaireAt(state, roleId, themeId));
}

}  // namespace sandbox
