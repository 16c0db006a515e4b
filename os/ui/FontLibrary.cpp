/*
 * Turns a Font into a pango description and measures it, using a private fontconfig configuration
 * and one pango context. The constructor ties the two together and adds the bundle's fonts.
 * addFile() records the names a file answers to, and describe() translates such a name to the
 * family that fontconfig knows. Adding a font also raises the generation, by which a caller can
 * tell that older layouts are stale.
 */
#include "os/ui/FontLibrary.h"

#include "os/foundation/Bundle.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <algorithm>

namespace os::ui {
namespace {

constexpr const char* kSystemFamilies = "WenQuanYi Micro Hei,Noto Sans CJK SC,sans-serif";

std::string patternText(FcPattern* pattern, const char* key, int index) {
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, key, index, &text) == FcResultMatch
               ? reinterpret_cast<const char*>(text)
               : "";
}

}  // namespace

// Created on first use and not destroyed, so it stays usable while other statics are torn down.
FontLibrary& FontLibrary::shared() {
    static auto& library = *new FontLibrary;
    return library;
}

FontLibrary::FontLibrary()
    : config_(FcInitLoadConfigAndFonts()),
      fontMap_(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT)) {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config_);
    context_ = pango_font_map_create_context(fontMap_);
    pango_context_set_language(context_, pango_language_from_string("zh-cn"));

    // Unhinted, so that text measures the same at every drawing scale.
    pango_context_set_round_glyph_positions(context_, false);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);

    // Comes last, as addFile() needs both the configuration and the font map.
    addBundledFonts();
}

void FontLibrary::addBundledFonts() {
    std::error_code error;
    // With the error code, a bundle folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(foundation::Bundle::main().path(), error)) {
        const auto extension = entry.path().extension();
        for (const char* known : {".ttf", ".otf", ".ttc", ".TTF", ".OTF", ".TTC"})
            if (extension == known) addFile(entry.path());
    }
}

bool FontLibrary::addFile(const std::filesystem::path& file) {
    const auto* path = reinterpret_cast<const FcChar8*>(file.c_str());
    int faces = 0;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcFreeTypeQuery(path, 0, nullptr, &faces), FcPatternDestroy);
    if (!pattern || !FcConfigAppFontAddFile(config_, path)) return false;

    const std::string family = patternText(pattern.get(), FC_FAMILY, 0);
    // For a file shop.ttf of the family Shop Sans, both "shop" and "Shop Sans" lead to Shop Sans.
    familiesByName_[file.stem()] = family;
    for (const char* key : {FC_FAMILY, FC_FULLNAME, FC_POSTSCRIPT_NAME})
        for (int i = 0; !patternText(pattern.get(), key, i).empty(); ++i)
            familiesByName_[patternText(pattern.get(), key, i)] = family;
    // Pango caches what it resolved, so it is told of the change before the generation rises.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_));
    generation_.fetch_add(1, std::memory_order_release);
    return true;
}

FontLibrary::Description FontLibrary::describe(const Font& font) const {
    const auto added = familiesByName_.find(font.name);
    // The system families follow the added one, so characters it lacks can still find a glyph. An
    // unknown name leaves just the system families.
    const std::string families =
        (added == familiesByName_.end() ? "" : added->second + ",") + kSystemFamilies;

    Description description(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(description.get(), families.c_str());
    pango_font_description_set_weight(description.get(), font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is not scaled by the context's resolution. A size of 17 becomes 17 *
    // PANGO_SCALE; 0 or NaN becomes 1 * PANGO_SCALE.
    pango_font_description_set_absolute_size(
        description.get(), (font.size >= 1 ? std::min(font.size, 1000.0) : 1) * PANGO_SCALE);
    return description;
}

FontLibrary::Metrics FontLibrary::metrics(const Font& font) const {
    PangoFontMetrics* found = pango_context_get_metrics(context_, describe(font).get(), nullptr);
    const Metrics result{pango_units_to_double(pango_font_metrics_get_ascent(found)),
                         pango_units_to_double(pango_font_metrics_get_descent(found))};
    pango_font_metrics_unref(found);
    return result;
}

}  // namespace os::ui
