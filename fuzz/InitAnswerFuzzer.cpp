// Reads arbitrary init answers: the alt-account switch and the start-up notice.

#include "fuzz/CoreAnswer.h"

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = fuzz::answerOf(data, size);
    const auto read = kx::readInit(answer);
    // Holds both ways: a refused answer gives nothing, and an accepted one gives a value however
    // odd its other fields are.
    require(read.has_value() == kx::isAccepted(answer), "only an accepted init is read");
    const auto notice = kx::readStartUpNotice(answer);
    if (notice.type != "3")
        require(notice.linkLead.empty() && notice.linkText.empty() && notice.linkUrl.empty(),
                "only a linked notice has a link");
    // Both readers must agree on the notice, and the text "(null)" counts as a missing title just
    // as an empty one does.
    if (read && read->notice)
        require(read->notice == notice && !notice.title.empty() && notice.title != "(null)",
                "a notice without a title is not shown");
    return 0;
}
