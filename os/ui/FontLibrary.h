#pragma once

#include "os/ui/Font.h"

#include <pango/pango.h>
#include <atomic>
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
    /// Grows whenever a font is added, so that text laid out before can be laid out anew.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

private:
    FontLibrary();
    void addBundledFonts();

    _FcConfig* config_;
    PangoFontMap* fontMap_;
    PangoContext* context_;
    std::map<std::string, std::string> familiesByName_;
    std::atomic<std::uint64_t> generation_ = 0;
};

}  // namespace os::ui
