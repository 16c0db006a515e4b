#pragma once

#include "os/ui/Font.h"

#include <pango/pango.h>
#include <map>
#include <memory>

struct _FcConfig;

namespace os::ui {

/// Internal: resolves fonts for pango. It has a fontconfig configuration of its own, so the fonts
/// of a host that uses fontconfig too are left alone.
class FontLibrary {
public:
    using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;
    struct Metrics {
        double ascent, descent;
    };

    static FontLibrary& shared();

    bool addFile(const std::filesystem::path& file);
    PangoContext* context() const { return context_; }
    Description describe(const Font& font) const;
    Metrics metrics(const Font& font) const;

private:
    FontLibrary();
    void addBundledFonts();

    _FcConfig* config_;
    PangoFontMap* fontMap_;
    PangoContext* context_;
    std::map<std::string, std::string> familiesByName_;
};

}  // namespace os::ui
