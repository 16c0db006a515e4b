// Turns arbitrary bytes into the text of a page, as the web view and the notices show it.

#include <cstdio>
#include <cstdlib>

#include "os/foundation/Text.h"
#include "os/web/PageText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (const char* type : {"text/html", "text/plain; charset=utf-8", "application/octet-stream"}) {
        if (!os::text::isValidUtf8(os::web::pageText(input, type))) {
            std::fprintf(stderr, "the text of a page is not UTF-8\n");
            std::abort();
        }
    }
    return 0;
}
