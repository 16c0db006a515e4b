#pragma once

#include <filesystem>
#include <string>

namespace os::ui {

/// A font by name and size in points. A name that no added font file answers to is drawn in the system font,
/// which covers Chinese.
struct Font {
    std::string name;  ///< Family or PostScript name; empty for the system font.
    double size = 17;
    bool bold = false;

    static Font system(double size) { return {"", size, false}; }
    static Font boldSystem(double size) { return {"", size, true}; }
    static Font named(std::string name, double size) { return {std::move(name), size, false}; }

    /// Makes a font file available under its family name, its PostScript name and its file name
    /// without the extension. Font files at the top of the main bundle are added by themselves.
    /// Returns false when the file is no font.
    static bool addFile(const std::filesystem::path& file);

    double ascender() const;
    /// Negative: the depth below the baseline.
    double descender() const;
    double lineHeight() const { return ascender() - descender(); }

    bool operator==(const Font&) const = default;
};

}  // namespace os::ui
