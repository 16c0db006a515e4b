/*
 * Turns attributed text into lines with Pango and paints them with cairo. The TextLayout
 * constructor lays out the text once, drops lines that do not fit and lays the last one out again
 * with an ellipsis where the mode asks for it; measuring, hit-testing and drawing then only read
 * the finished lines. Positions are byte indices into the whole text, so a line from a layout of a
 * later part carries an offset to add. sharedLayout() puts a cache for each thread in front of the
 * constructor, and measureText() goes through it too.
 */
#include "os/ui/TextLayout.h"

#include "os/ui/Canvas.h"
#include "os/ui/FontLibrary.h"
#include "os/ui/OutlineCache.h"

#include <pango/pangocairo.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <unordered_map>

namespace os::ui {
namespace {

/// Pango's integer units overflow not far above this many points.
constexpr double kWidestBox = 1e6;
/// A box made from a measured size must hold the text it was measured for.
constexpr double kSlack = 0.01;
// Texts come from servers, and pango's time grows with the square of a text's and of a word's length.
constexpr std::size_t kMaxTextBytes = 128 << 10;
constexpr std::size_t kMaxWordLength = 500;

/// The part of a text that is laid out. It ends between two characters.
std::string_view shownPart(std::string_view text) {
    if (text.size() <= kMaxTextBytes) return text;
    // Looking back from one byte past the limit finds the last character that starts at or before
    // byte 131072. A three-byte character starting at 131071 is therefore left out whole, and the
    // part never exceeds the limit.
    return {text.data(), g_utf8_find_prev_char(text.data(), text.data() + kMaxTextBytes + 1)};
}

bool hasOverlongWord(std::string_view text) {
    // A character takes at least one byte, so so few bytes cannot hold a longer word and the
    // costly scan is spared.
    if (text.size() <= kMaxWordLength) return false;
    // Pango wants one entry per character and one for the end. The byte count is an upper bound
    // for that; count below is the exact number.
    std::vector<PangoLogAttr> positions(text.size() + 1);
    const auto count = static_cast<int>(g_utf8_strlen(text.data(), std::ssize(text))) + 1;
    pango_default_break(text.data(), static_cast<int>(text.size()), nullptr, positions.data(), count);
    // A word counts as overlong when 500 positions in a row allow no line break.
    return !std::ranges::search_n(positions.begin(), positions.begin() + count, kMaxWordLength, false, {},
                                  [](const PangoLogAttr& at) -> bool { return at.is_line_break; })
                .empty();
}

// Pango counts in 1024ths, so 12.5 points are 12800 units.
int units(double points) {
    return pango_units_from_double(points);
}
double points(int units) {
    return pango_units_to_double(units);
}

PangoAlignment pangoAlignment(TextAlignment alignment) {
    if (alignment == TextAlignment::Center) return PANGO_ALIGN_CENTER;
    return alignment == TextAlignment::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

PangoEllipsizeMode pangoEllipsis(LineBreakMode mode) {
    switch (mode) {
        case LineBreakMode::TruncateHead:
            return PANGO_ELLIPSIZE_START;
        case LineBreakMode::TruncateMiddle:
            return PANGO_ELLIPSIZE_MIDDLE;
        case LineBreakMode::TruncateTail:
            return PANGO_ELLIPSIZE_END;
        // The wrapping modes have no ellipsis, so the lines that do not fit are just dropped.
        default:
            return PANGO_ELLIPSIZE_NONE;
    }
}

// Translates the spans that touch the range into attributes counted from the start of the range.
// For the range 15 to 40, a span from 10 to 20 becomes 0 to 5. The caller owns the list and must
// unref it.
PangoAttrList* pangoAttributes(const AttributedText& text, TextRange range) {
    PangoAttrList* list = pango_attr_list_new();
    guint16 spanNumber = 0;
    for (const auto& span : text.spans()) {
        const std::size_t start = std::max(span.range.location, range.location),
                          end = std::min(span.range.end(), range.end());
        if (start >= end) continue;
        const auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(start - range.location);
            attribute->end_index = static_cast<guint>(end - range.location);
            pango_attr_list_insert(list, attribute);
        };
        // We paint the runs ourselves; a colour of its own only keeps each span a run of its own.
        add(pango_attr_foreground_new(++spanNumber, 0, 0));
        if (span.style.font)
            add(pango_attr_font_desc_new(FontLibrary::shared().describe(*span.style.font).get()));
        if (span.style.attachment) {
            const Rect& box = span.style.attachment->bounds;
            // An attachment's y points up from the baseline while Pango's points down. With y -3
            // and height 16 the shape starts at -13 and ends 3 below the baseline. A positive x
            // widens the advance, so the image shifted by it in Run::draw() does not run into the
            // next glyph.
            const PangoRectangle shape{0, units(-box.y - box.height), units(box.width + std::max(box.x, 0.0)),
                                       units(box.height)};
            add(pango_attr_shape_new(&shape, &shape));
        }
    }
    return list;
}

/// One run of glyphs in one style, with its pen position on the baseline.
struct Run {
    Canvas& canvas;
    PangoGlyphItem* glyphs;
    Point pen;

    double width() const { return points(pango_glyph_string_get_width(glyphs->glyphs)); }

    void fill(Point offset = {}) const {
        cairo_move_to(canvas.native(), pen.x + offset.x, pen.y + offset.y);
        pango_cairo_show_glyph_string(canvas.native(), glyphs->item->analysis.font, glyphs->glyphs);
        // Drops the current point that the move left behind, so that it does not become part of a
        // later path.
        cairo_new_path(canvas.native());
    }

    void outline(double lineWidth) const {
        cairo_t* cairo = canvas.native();
        cairo_move_to(cairo, pen.x, pen.y);
        pango_cairo_glyph_string_path(cairo, glyphs->item->analysis.font, glyphs->glyphs);
        cairo_set_line_width(cairo, lineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        OutlineCache::forThisThread().stroke(cairo);
    }

    void shadow(const TextShadow& shadow) const {
        // A few faint copies pass for a blur at the small radii that text uses.
        const double spread = shadow.blurRadius / 2;
        // With a blur radius of 2, five copies are drawn at 30% of the alpha: one in the middle
        // and four moved by 1 point. Where all overlap they cover about 83%. Without blur a single
        // copy has the full alpha.
        canvas.setColor(shadow.color.withAlpha(shadow.color.alpha * (spread > 0 ? 0.3 : 1)));
        fill(shadow.offset);
        if (spread <= 0) return;
        for (const Point step : {Point{spread, 0}, Point{-spread, 0}, Point{0, spread}, Point{0, -spread}})
            fill({shadow.offset.x + step.x, shadow.offset.y + step.y});
    }

    // Paints from back to front: shadow, outline, fill, underline. An attachment replaces all of
    // these.
    void draw(const TextStyle& style, const TextFormat& format) const {
        if (style.attachment) {
            const Rect& box = style.attachment->bounds;
            return canvas.drawImage(style.attachment->image,
                                    {pen.x + box.x, pen.y - box.y - box.height, box.width, box.height});
        }
        const Color color = style.color.value_or(format.color);
        const double fontSize = style.font ? style.font->size : format.font.size;
        // The width is a percentage of the font size, and its sign picks the look: positive draws
        // the outline alone, negative outline and fill, zero the fill alone. At 20 points, 3 gives
        // a line of 0.6 points; -3 gives 1.2, of which the fill then covers the inner half.
        const double stroke = style.stroke ? style.stroke->width : 0;
        if (style.shadow) shadow(*style.shadow);
        if (stroke != 0) {
            // Under a fill only the outer half of the line shows, which keeps thin glyphs legible.
            canvas.setColor(style.stroke->color);
            outline(std::abs(stroke) / 100 * fontSize * (stroke < 0 ? 2 : 1));
        }
        if (stroke <= 0) {
            if (!canvas.setPattern(style.pattern)) canvas.setColor(color);
            fill();
        }
        if (style.underline.value_or(false))
            canvas.fill({{pen.x, pen.y + fontSize / 8, width(), fontSize / 16}}, color);
    }
};

}  // namespace

TextLayout::TextLayout(AttributedText text, TextFormat format)
    : text_(std::move(text)), format_(std::move(format)) {
    // Leaves no lines and the initial size, so every method that uses the last line has to allow
    // for none.
    if (text_.empty()) return;
    // The first span with a paragraph style decides for the whole text, since a Pango layout has
    // one alignment, spacing and indent.
    const auto styled = std::ranges::find_if(
        text_.spans(), [](const auto& span) { return span.style.paragraph.has_value(); });
    if (styled != text_.spans().end()) paragraph_ = *styled->style.paragraph;

    appendLines(makeLayout({0, shownPart(text_.string()).size()}), 0, 0);
    const std::size_t allLines = lines_.size();
    // Removes lines from the end until both limits hold, but keeps the first even if it is too
    // tall. With maxLines 2, five lines lose three.
    while (lines_.size() > 1 && ((format_.maxLines > 0 && lineCount() > format_.maxLines) ||
                                 lines_.back().frame.maxY() > format_.box.height + kSlack))
        lines_.pop_back();
    if (lines_.size() < allLines && pangoEllipsis(format_.lineBreakMode) != PANGO_ELLIPSIZE_NONE)
        truncateLastLine();

    const bool leftAligned = paragraph_.alignment.value_or(format_.alignment) == TextAlignment::Left;
    for (const Line& line : lines_)
        size_.width = std::max(size_.width, leftAligned ? line.frame.maxX() : line.frame.width);
    // Lines were allowed the slack on top of the box, so a width of 200.005 in a box of 200 is
    // reported as 200.
    if (std::abs(size_.width - format_.box.width) <= kSlack) size_.width = format_.box.width;
    size_.height = lines_.back().frame.maxY();
}

// Lays out one byte range of the text with the format and paragraph style. truncateLastLine()
// calls it a second time for a piece from the middle, hence the range.
std::shared_ptr<PangoLayout> TextLayout::makeLayout(TextRange range) const {
    FontLibrary& fonts = FontLibrary::shared();
    std::shared_ptr<PangoLayout> owner(pango_layout_new(fonts.context()), g_object_unref);
    PangoLayout* layout = owner.get();
    const auto text = std::string_view(text_.string()).substr(range.location, range.length);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_font_description(layout, fonts.describe(format_.font).get());
    PangoAttrList* attributes = pangoAttributes(text_, range);
    pango_layout_set_attributes(layout, attributes);
    // The layout keeps a reference of its own; this one came from pangoAttributes().
    pango_attr_list_unref(attributes);

    // An unlimited box leaves the width unset, which to Pango means no wrapping. A negative width
    // would mean the same, so it is raised to 0.
    if (format_.box.width < kWidestBox)
        pango_layout_set_width(layout, units(std::max(format_.box.width, 0.0) + kSlack));
    const bool anywhere = format_.lineBreakMode == LineBreakMode::CharWrap || hasOverlongWord(text);
    pango_layout_set_wrap(layout, anywhere ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
    pango_layout_set_alignment(layout, pangoAlignment(paragraph_.alignment.value_or(format_.alignment)));
    pango_layout_set_spacing(layout, units(paragraph_.lineSpacing));
    // Only a range that starts a paragraph gets the indent. A wrapped line that is laid out again
    // for its ellipsis would otherwise move to the right.
    if (range.location == 0 || text_.string()[range.location - 1] == '\n')
        pango_layout_set_indent(layout, units(paragraph_.firstLineIndent));
    return owner;
}

// Adds each line of a layout, moved down by top. Every Line shares ownership of the layout because
// its line pointer belongs to that layout.
void TextLayout::appendLines(const std::shared_ptr<PangoLayout>& layout, std::size_t textOffset, double top) {
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> iter(
        pango_layout_get_iter(layout.get()), pango_layout_iter_free);
    // Even an empty layout has one line, so the body may run before the first test.
    do {
        PangoRectangle box;
        pango_layout_iter_get_line_extents(iter.get(), nullptr, &box);
        lines_.push_back({layout,
                          pango_layout_iter_get_line_readonly(iter.get()),
                          textOffset,
                          {points(box.x), top + points(box.y), points(box.width), points(box.height)},
                          top + points(pango_layout_iter_get_baseline(iter.get()))});
    } while (pango_layout_iter_next_line(iter.get()));
}

// Pango limits lines per paragraph only, so the last line is laid out again by itself.
void TextLayout::truncateLastLine() {
    // The lines so far come from the layout of the whole text, whose offset is 0, so this index
    // holds for text_ as well.
    const auto start = static_cast<std::size_t>(lines_.back().line->start_index);
    const std::string_view text = shownPart(text_.string());
    // The range runs to the end of the paragraph and not of the line: the text must be too long
    // for the box, or Pango would put in no ellipsis.
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const double top = lines_.back().frame.y;
    const std::size_t count = lines_.size();
    const auto layout = makeLayout({start, end - start});
    pango_layout_set_ellipsize(layout.get(), pangoEllipsis(format_.lineBreakMode));
    lines_.pop_back();
    appendLines(layout, start, top);
    // Restores the earlier count should Pango split the range further, as it does at a Unicode
    // paragraph separator, which the search above does not look for.
    lines_.resize(count);
}

std::optional<std::size_t> TextLayout::characterAt(Point point) const {
    for (const Line& line : lines_) {
        // Half the line spacing is added above and below, so a point in the gap between two lines
        // still hits one. Beside the text of a line there is no hit.
        if (!line.frame.inset(0, -paragraph_.lineSpacing / 2).contains(point)) continue;
        int index = 0;
        pango_layout_line_x_to_index(line.line, units(point.x - line.frame.x), &index, nullptr);
        return line.textOffset + static_cast<std::size_t>(index);
    }
    return std::nullopt;
}

std::optional<Point> TextLayout::centerOfCharacter(std::size_t index) const {
    for (const Line& line : lines_) {
        const int local = static_cast<int>(index) - static_cast<int>(line.textOffset);
        // A line's length excludes its line break, so a break has no centre, and neither has a
        // character on a dropped line.
        if (local < line.line->start_index || local >= line.line->start_index + line.line->length) continue;
        int leading = 0, trailing = 0;
        pango_layout_line_index_to_x(line.line, local, false, &leading);
        pango_layout_line_index_to_x(line.line, local, true, &trailing);
        // The mean of both edges holds for either writing direction: edges at 10 and 16 give 13.
        return Point{line.frame.x + points(leading + trailing) / 2, line.frame.center().y};
    }
    return std::nullopt;
}

Rect TextLayout::endCaret() const {
    // Without lines the font alone gives the caret its height.
    if (lines_.empty()) return {0, 0, 1, format_.font.lineHeight()};
    const Rect& last = lines_.back().frame;
    return {last.maxX(), last.y, 1, last.height};
}

// Takes the largest reach of any span. At 20 points with a stroke of 5, a shadow moved by (3, 4)
// and a blur of 2, it is 20 * 0.3 + 5 + 2 = 13.
double TextLayout::overhang() const {
    double reach = 0;
    for (const auto& [range, style] : text_.spans()) {
        double own = (style.font ? style.font->size : format_.font.size) *
                     (0.25 + (style.stroke ? std::abs(style.stroke->width) / 100 : 0));
        if (style.shadow)
            own += std::hypot(style.shadow->offset.x, style.shadow->offset.y) + style.shadow->blurRadius;
        if (style.attachment) own += std::abs(style.attachment->bounds.x);
        reach = std::max(reach, own);
    }
    return reach;
}

void TextLayout::draw(Canvas& canvas, Point origin) const {
    // Lines outside the clip are skipped. The margin keeps those whose shadow or outline still
    // reaches into it.
    const Rect visible = canvas.clipBounds().inset(0, -overhang());
    for (const Line& line : lines_)
        if (origin.y + line.frame.maxY() >= visible.y && origin.y + line.frame.y <= visible.maxY())
            drawLine(canvas, line, origin);
}

void TextLayout::drawLine(Canvas& canvas, const Line& line, Point origin) const {
    Point pen{origin.x + line.frame.x, origin.y + line.baseline};
    for (GSList* node = line.line->runs; node; node = node->next) {
        const Run run{canvas, static_cast<PangoGlyphItem*>(node->data), pen};
        // The first byte of a run is enough to find its style, because pangoAttributes() keeps
        // runs from crossing spans. The pen advances even when no span is found.
        if (const auto* span =
                text_.spanAt(line.textOffset + static_cast<std::size_t>(run.glyphs->item->offset)))
            run.draw(span->style, format_);
        pen.x += run.width();
    }
}

namespace {

/// The layouts drawn or measured last on one thread, the latest first. Pango's layouts are left to
/// the thread that made them.
class LayoutCache {
public:
    std::shared_ptr<const TextLayout> find(const AttributedText& text, const TextFormat& format) {
        // A long text is rarely shown twice, and would hold much.
        if (text.string().size() > kMaxCachedBytes) return std::make_shared<const TextLayout>(text, format);
        // Layouts made with an earlier set of fonts may no longer be right, so a new generation
        // empties the cache.
        if (const auto fonts = FontLibrary::shared().generation(); fonts != fonts_) {
            clear();
            fonts_ = fonts;
        }
        const std::size_t key = hash(text, format);
        const auto [first, last] = index_.equal_range(key);
        for (auto at = first; at != last; ++at) {
            const TextLayout& held = *at->second->layout;
            // The hash only narrows the search; equality decides.
            if (held.format() == format && held.text() == text) {
                // Moving a list node leaves iterators to it valid, so index_ needs no change.
                entries_.splice(entries_.begin(), entries_, at->second);
                return at->second->layout;
            }
        }
        entries_.push_front({key, std::make_shared<const TextLayout>(text, format)});
        index_.emplace(key, entries_.begin());
        // The new entry is at the front and the oldest at the back, so the one returned below
        // stays. Callers that hold the dropped layout keep it alive.
        if (entries_.size() > kMostEntries) dropOldest();
        return entries_.front().layout;
    }

private:
    static constexpr std::size_t kMostEntries = 512;
    static constexpr std::size_t kMaxCachedBytes = 4 << 10;

    struct Entry {
        std::size_t key;
        std::shared_ptr<const TextLayout> layout;
    };

    // Leaves out the font's other traits, the colours and the span styles. Texts that differ only
    // in these share a key and are told apart in find().
    static std::size_t hash(const AttributedText& text, const TextFormat& format) {
        std::size_t seed = std::hash<std::string>{}(text.string());
        const auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2); };
        for (const double value : {format.box.width, format.box.height, format.font.size})
            mix(std::hash<double>{}(value));
        mix(static_cast<std::size_t>(format.maxLines));
        mix(static_cast<std::size_t>(format.lineBreakMode) << 4 | static_cast<std::size_t>(format.alignment));
        mix(text.spans().size());
        return seed;
    }

    void dropOldest() {
        const auto oldest = std::prev(entries_.end());
        const auto [first, last] = index_.equal_range(oldest->key);
        // Several entries may have the same key, so the iterator is compared. The index entry has
        // to go before the list node it points to.
        for (auto at = first; at != last; ++at)
            if (at->second == oldest) {
                index_.erase(at);
                break;
            }
        entries_.pop_back();
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    std::list<Entry> entries_;
    std::unordered_multimap<std::size_t, std::list<Entry>::iterator> index_;
    std::uint64_t fonts_ = 0;
};

}  // namespace

std::shared_ptr<const TextLayout> sharedLayout(const AttributedText& text, const TextFormat& format) {
    // One cache for each thread needs no lock.
    thread_local LayoutCache cache;
    return cache.find(text, format);
}

Size measureText(std::string_view text, const Font& font, Size box, LineBreakMode mode) {
    return measureText(AttributedText(text), font, box, mode);
}

Size measureText(const AttributedText& text, const Font& font, Size box, LineBreakMode mode) {
    return sharedLayout(text, {.font = font, .lineBreakMode = mode, .box = box})->size();
}

}  // namespace os::ui
