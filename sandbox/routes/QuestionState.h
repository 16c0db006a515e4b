#pragma once

#include "os/foundation/Value.h"
#include "sandbox/Request.h"
#include "sandbox/Response.h"

// The questionnaire of the gift center's menu 9: each role answers its theme in three stages, two of
// questions and a form, and is done after the third. A role without a theme of its own gets the first.
namespace sandbox {

/// "/api/v1/question/list": the role's theme at its next stage.
Response questionList(const Request& request, os::Json& state);
/// "/api/v1/question/questionGift/list": the theme's rewards, none for a theme that has none.
Response questionGifts(const Request& request, os::Json& state);
/// "/api/v1/question/answer/select/<stage>": takes the role's current stage only, under its own key
/// ("answers", "answers2", "answers3") and with every question answered, and moves on.
Response answerQuestions(const Request& request, os::Json& state);

}  // namespace sandbox
