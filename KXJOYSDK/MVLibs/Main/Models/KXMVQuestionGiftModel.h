#pragma once

#include "KXJOYSDK/MVLibs/Main/Models/Items.h"

namespace kx {

using KXMVQGitems = Items;

/// The rewards that the questionnaire pop-up promises.
struct KXMVQuestionGiftModel {
    std::string theme_id;
    std::vector<KXMVQGitems> list;

    OS_MODEL_FIELDS(theme_id, list)
};

}  // namespace kx
