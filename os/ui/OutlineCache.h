#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

struct _cairo;

namespace os::ui {

/// Text outlines already stroked, for the rows and frames that follow: a page shows the same outlined
/// button titles in many rows and again at every opening, and stroking them is the dearest part of
/// drawing text. An outline is held as the coverage of its pixels, keyed by its path in device space
/// up to a shift by whole pixels, and is composited with the arithmetic that cairo uses for an opaque
/// colour, so that it gives the very pixels that stroking gives. Holds the latest ones up to a
/// budget, one store per thread, and empties when a font is added, as the shared text layouts do.
class OutlineCache {
public:
    static OutlineCache& forThisThread();

    OutlineCache();
    OutlineCache(const OutlineCache&) = delete;
    OutlineCache& operator=(const OutlineCache&) = delete;

    /// Does what cairo_stroke() does with the context's path, paint and line, and clears the path.
    /// Only an opaque colour over a target clipped to whole pixels is held; anything else is stroked.
    void stroke(_cairo* cairo);

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    void clear();
    /// What the held outlines may take; an outline that does not fit is stroked as it comes.
    void setBudget(std::size_t bytes);

private:
    struct Key {
        /// Element types and points in 1/256 of a pixel, from the whole pixel under the first point.
        std::vector<std::int32_t> path;
        double lineWidth, miterLimit, tolerance;
        int join, cap;
        double xx, yx, xy, yy;  ///< The transform without its move, which shapes the line.
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        std::size_t hash;
        Key key;
        /// The covered pixels, from the whole pixel under the first point.
        int x, y, width, height;
        std::vector<std::uint8_t> coverage;
        std::size_t bytes() const;
    };

    std::list<Entry>::iterator find(const Key& key, std::size_t hash);
    void evictDownTo(std::size_t bytes, std::size_t count);

    std::list<Entry> entries_;  // the most recently drawn first
    std::unordered_multimap<std::size_t, std::list<Entry>::iterator> index_;
    std::size_t bytes_ = 0;
    std::size_t budget_;
    std::uint64_t fonts_ = 0;
};

}  // namespace os::ui
