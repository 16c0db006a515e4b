/*
 * Answers for a Font by asking the shared FontLibrary, whose positive descent becomes a negative
 * descender here.
 */
#include "os/ui/Font.h"

#include "os/ui/FontLibrary.h"

namespace os::ui {

bool Font::addFile(const std::filesystem::path& file) {
    return FontLibrary::shared().addFile(file);
}

double Font::ascender() const {
    return FontLibrary::shared().metrics(*this).ascent;
}

double Font::descender() const {
    return -FontLibrary::shared().metrics(*this).descent;
}

}  // namespace os::ui
