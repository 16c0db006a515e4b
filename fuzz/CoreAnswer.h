#pragma once

#include <cstdint>
#include <string>

#include "KXMVNimbSDK/MVLibs/Main/Logic/CoreAnswers.h"
#include "fuzz/Require.h"

namespace fuzz {

/// The answer as the request layer parses it.
inline os::Json answerOf(const uint8_t* data, size_t size) {
    return os::parseJson({reinterpret_cast<const char*>(data), size});
}

/// What the platform may take for an id: not blank, and bounded.
inline bool isId(const std::string& id) {
    return !os::isBlank(id) && id.size() <= 128;
}

}  // namespace fuzz
