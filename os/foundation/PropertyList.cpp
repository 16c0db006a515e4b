/*
 * Converts property lists to Json and back, with libplist doing the parsing and the writing. On
 * the way in, BinaryShape or xmlIsShallow checks the structure of the bytes first, then libplist
 * builds a tree of nodes and fromNode copies it into Json. On the way out, toNode builds such a
 * tree and libplist turns it into bytes. The root of a tree owns the nodes below it, so freeing
 * the root is enough in both directions, while keys and buffers that libplist allocates go through
 * adopt.
 */
#include "os/foundation/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace os::foundation {
namespace {

/// Values nest at most this deep; the top one is at depth 0.
constexpr size_t kMaxDepth = 128;
/// What a binary list's values may come to once every reference is a value of its own.
constexpr uint64_t kMaxValues = 1 << 18;
// Property list dates count from the start of 2001: 31 years with 8 leap days are 11323 days of
// 86400 seconds.
constexpr double kSecondsFrom1970To2001 = 978307200;

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;

// Takes over memory that libplist allocated with malloc. A null pointer is fine: the deleter is
// not run for it.
template <class T>
auto adopt(T* allocation) {
    return std::unique_ptr<T, decltype(&std::free)>(allocation, &std::free);
}

// Turns a libplist getter with an out parameter into a plain return value. T follows from the
// getter, and the result is zero if the getter writes nothing.
template <class T>
T scalar(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

/// What libplist leaves unchecked in a binary list. Its parser follows references by recursion and
/// copies an object for every reference to it, so the nesting is bounded here, and so is the number of
/// values the copies come to: a few hundred bytes of arrays that each hold the one before twice would
/// come to billions. It also asserts, and so aborts the process, on a key that holds a NUL character.
class BinaryShape {
public:
    explicit BinaryShape(std::string_view bytes) : bytes_(bytes) {}

    bool isSound() {
        constexpr size_t kTrailer = 32;
        if (bytes_.size() < 8 + kTrailer) return false;
        const size_t trailer = bytes_.size() - kTrailer;
        // The 32 bytes at the end describe the rest: the width of a table entry, the width of a
        // reference, then the object count, the top object and the table's position as 8-byte
        // numbers.
        offsetSize_ = byteAt(trailer + 6);
        refSize_ = byteAt(trailer + 7);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
        // number() checks against end_, so it spans the whole input while the trailer is read and
        // then shrinks, so that no object can reach into the trailer.
        end_ = bytes_.size();
        count_ = *number(trailer + 8, 8);
        const auto top = *number(trailer + 16, 8);
        table_ = *number(trailer + 24, 8);
        end_ = trailer;
        // Dividing the room avoids the overflow that count_ * offsetSize_ could have. It also
        // keeps count_ below the size of the input, which bounds the vectors that valuesAreBounded
        // allocates.
        if (table_ >= end_ || count_ > (end_ - table_) / offsetSize_ || top >= count_) return false;
        // This covers the objects that the top one does not reach as well.
        for (uint64_t object = 0; object < count_; ++object) {
            const auto start = offsetOf(object);
            if (!start) return false;
            if (byteAt(*start) >> 4 != kDictionary) continue;
            if (!dictionaryKeysAreSound(*start)) return false;
        }
        return valuesAreBounded(top);
    }

private:
    static constexpr unsigned kAsciiText = 0x5, kUtf16Text = 0x6, kArray = 0xA, kSet = 0xC, kDictionary = 0xD;
    static constexpr uint8_t kUnseen = 0, kOnPath = 1, kDone = 2;

    struct Children {
        uint64_t count = 0;
        size_t first = 0;
    };

    // Unchecked: the caller must know that the position lies within the bytes.
    unsigned byteAt(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    // Reads a big-endian number of at most 8 bytes, so 01 02 gives 258. Nothing when it would pass
    // end_; the comparison subtracts rather than adds, because at + size could wrap around.
    std::optional<uint64_t> number(size_t at, size_t size) const {
        if (at > end_ || size > end_ - at) return std::nullopt;
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) value = value << 8 | byteAt(at + i);
        return value;
    }

    // The object must be below count_, which keeps its table entry within the table. The offset
    // found there is input too and is checked against end_.
    std::optional<size_t> offsetOf(uint64_t object) const {
        const auto start = number(table_ + object * offsetSize_, offsetSize_);
        if (!start || *start >= end_) return std::nullopt;
        return *start;
    }

    /// An object's element count and where its contents start.
    std::optional<std::pair<uint64_t, size_t>> lengthAt(size_t start) const {
        // The low half of the first byte is the length, up to 14. 15 means that an integer object
        // follows with the real one: for 5F 10 14 the width is 1 byte, the length 20, and the
        // contents start 3 bytes after the start.
        const unsigned small = byteAt(start) & 0xF;
        if (small != 0xF) return std::pair<uint64_t, size_t>{small, start + 1};
        if (start + 1 >= end_ || byteAt(start + 1) >> 4 != 0x1) return std::nullopt;
        const size_t width = size_t{1} << (byteAt(start + 1) & 0xF);
        if (width > 8) return std::nullopt;
        const auto length = number(start + 2, width);
        if (!length) return std::nullopt;
        // The contents start at end_ at the latest, so callers can subtract this position from
        // end_ without wrapping.
        return std::pair<uint64_t, size_t>{*length, start + 2 + width};
    }

    bool dictionaryKeysAreSound(size_t start) const {
        const auto length = lengthAt(start);
        if (!length) return false;
        const auto [keys, first] = *length;
        // A dictionary stores all its key references first and then as many value references,
        // hence room for two per entry.
        if (keys > (end_ - first) / (2 * refSize_)) return false;
        for (uint64_t key = 0; key < keys; ++key) {
            const auto object = number(first + key * refSize_, refSize_);
            if (!object || *object >= count_ || !isTextWithoutNul(*object)) return false;
        }
        return true;
    }

    bool isTextWithoutNul(uint64_t object) const {
        const auto start = offsetOf(object);
        if (!start) return false;
        const unsigned type = byteAt(*start) >> 4;
        const auto length = lengthAt(*start);
        if ((type != kAsciiText && type != kUtf16Text) || !length) return false;
        const auto [units, first] = *length;
        const size_t unitSize = type == kUtf16Text ? 2 : 1;
        // Once the units are known to fit, number() below cannot come back empty, so the loop is
        // bounded by the input.
        if (units > (end_ - first) / unitSize) return false;
        for (size_t unit = 0; unit < units; ++unit) {
            // UTF-16 is compared by whole units, since the letter A is 00 41 and a single zero
            // byte means nothing there.
            const auto value = number(first + unit * unitSize, unitSize);
            if (value == 0u) return false;
        }
        return true;
    }

    /// The references an object holds: none unless it is a container.
    std::optional<Children> childrenOf(uint64_t object) const {
        const auto start = offsetOf(object);
        if (!start) return std::nullopt;
        const unsigned type = byteAt(*start) >> 4;
        if (type != kArray && type != kSet && type != kDictionary) return Children{};
        const auto length = lengthAt(*start);
        if (!length) return std::nullopt;
        const auto [elements, first] = *length;
        const uint64_t room = (end_ - first) / refSize_;
        // Checked before the doubling below, which could otherwise overflow and pass as a small
        // number.
        if (elements > room) return std::nullopt;
        const uint64_t references = type == kDictionary ? 2 * elements : elements;
        if (references > room) return std::nullopt;
        // The keys of a dictionary count as children like its values, since they are references
        // that get copied too.
        return Children{references, first};
    }

    /// Walks the values from the top object, depth first, each object once, with a stack of its own:
    /// how deep each object's values go and how many values it comes to once copied.
    bool valuesAreBounded(uint64_t top) {
        struct Visit {
            uint64_t object;
            Children children;
            uint64_t next = 0;
        };
        std::vector<uint8_t> state(count_, kUnseen);
        std::vector<uint16_t> height(count_, 0);
        // Values an object comes to, itself included. With one number at the bottom and arrays
        // that each hold the one before twice, the counts run 1, 3, 7 and so on: the 17th array
        // comes to 262143 and passes, the 18th to 524287 and is refused.
        std::vector<uint32_t> values(count_, 0);
        std::vector<Visit> path;
        const auto enter = [&](uint64_t object) {
            const auto children = childrenOf(object);
            // The path's length before the push is the depth of the new object: 0 for the top one,
            // and 128 is the last that passes.
            if (!children || path.size() > kMaxDepth) return false;
            state[object] = kOnPath;
            path.push_back({object, *children});
            return true;
        };
        if (!enter(top)) return false;
        while (!path.empty()) {
            auto& visit = path.back();
            // All children are done by now, so their counts and heights are final, and their
            // references were read once already, which is why number() can be dereferenced.
            if (visit.next == visit.children.count) {
                uint64_t total = 1, deepest = 0;
                for (uint64_t i = 0; i < visit.children.count; ++i) {
                    const auto child = *number(visit.children.first + i * refSize_, refSize_);
                    total += values[child];
                    deepest = std::max<uint64_t>(deepest, height[child] + 1);
                }
                // Refusing here keeps each stored count within 32 bits and the 64-bit sum of the
                // parents far from overflow.
                if (total > kMaxValues) return false;
                values[visit.object] = static_cast<uint32_t>(total);
                height[visit.object] = static_cast<uint16_t>(deepest);
                state[visit.object] = kDone;
                path.pop_back();
                continue;
            }
            // next moves on before enter() is called, because that may reallocate path and leave
            // visit dangling.
            const auto child = number(visit.children.first + visit.next++ * refSize_, refSize_);
            // A child that is still on the path contains itself, and following it would never end.
            if (!child || *child >= count_ || state[*child] == kOnPath) return false;
            if (state[*child] == kDone) {
                // A shared object is not walked again, but it may now sit deeper than at first.
                // The path's length is its depth here: at depth 100, a height of 28 passes and 29
                // does not.
                if (path.size() + height[*child] > kMaxDepth) return false;
                continue;
            }
            if (!enter(*child)) return false;
        }
        return true;
    }

    std::string_view bytes_;
    size_t offsetSize_ = 0, refSize_ = 0, end_ = 0;
    uint64_t count_ = 0, table_ = 0;
};

/// Whether an XML list nests its elements no deeper than the values may go, counted before libplist,
/// whose parser goes down by recursion, sees them. Comments, CDATA sections, processing instructions
/// and the document type hold no elements; a closing tag must close the element that is open.
bool xmlIsShallow(std::string_view text) {
    // The list's own element comes on top of the values'.
    constexpr size_t kMaxElements = kMaxDepth + 2;
    // Names of the elements open at this point, outermost first. They are views into text, so
    // nothing is copied.
    std::vector<std::string_view> open;
    const auto skipPast = [&](size_t& at, std::string_view end) {
        const auto found = text.find(end, at);
        if (found == std::string_view::npos) return false;
        at = found + end.size();
        return true;
    };
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const auto rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            if (!skipPast(at, "-->")) return false;
        } else if (rest.starts_with("<![CDATA[")) {
            if (!skipPast(at, "]]>")) return false;
        } else if (rest.starts_with("<?")) {
            if (!skipPast(at, "?>")) return false;
        } else if (rest.starts_with("<!")) {
            // A document type with an internal subset has declarations with a ">" of their own, so
            // its end is "]>" rather than the first ">".
            const auto close = rest.find('>'), subset = rest.find('[');
            if (!skipPast(at, subset < close ? "]>" : ">")) return false;
        } else {
            const bool closing = rest.starts_with("</");
            const size_t nameStart = at + (closing ? 2 : 1);
            size_t end = nameStart;
            while (end < text.size() && !std::strchr(" \t\r\n/>", text[end])) ++end;
            const auto name = text.substr(nameStart, end - nameStart);
            char quote = 0;
            // A ">" inside a quoted attribute value does not end the tag.
            for (; end < text.size() && (quote || text[end] != '>'); ++end) {
                if (quote && text[end] == quote) quote = 0;
                else if (!quote && (text[end] == '"' || text[end] == '\'')) quote = text[end];
            }
            if (end == text.size()) return false;
            if (closing) {
                if (open.empty() || open.back() != name) return false;
                open.pop_back();
            } else if (text[end - 1] != '/') {
                // An element that closes itself, such as <true/>, never gets here and adds no
                // depth.
                open.push_back(name);
                if (open.size() > kMaxElements) return false;
            }
            at = end + 1;
        }
    }
    // Elements still open at the end are no reason to refuse: only the depth is decided here.
    return true;
}

Json fromNode(plist_t node, int depth);

Json fromDictionary(plist_t node, int depth) {
    auto object = Json::object();
    const auto iterator = adopt(scalar(node, plist_dict_new_iter));
    for (;;) {
        char* key = nullptr;
        plist_t member = nullptr;
        // The key is a copy that the caller must free, while the member still belongs to the
        // dictionary. A null member marks the end.
        plist_dict_next_item(node, iterator.get(), &key, &member);
        // Owned before the return below and before the recursion, so the key is freed on each way
        // out of the round.
        const auto ownedKey = adopt(key);
        if (!member || !key) return object;
        object[key] = fromNode(member, depth + 1);
    }
}

// Copies a node and what is below it; the node stays with its owner. Kinds without a counterpart
// in Json become null.
Json fromNode(plist_t node, int depth) {
    if (depth > static_cast<int>(kMaxDepth)) return nullptr;
    uint64_t length = 0;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
            return scalar(node, plist_get_bool_val) != 0;
        case PLIST_UINT:
            // The 64 bits are taken as signed, so 2^64 - 1 becomes -1.
            return static_cast<int64_t>(scalar(node, plist_get_uint_val));
        case PLIST_REAL:
            return scalar(node, plist_get_real_val);
        case PLIST_STRING: {
            const char* text = plist_get_string_ptr(node, &length);
            return text ? text : "";
        }
        case PLIST_DATA: {
            const char* bytes = plist_get_data_ptr(node, &length);
            return Json::binary(std::vector<uint8_t>(bytes, bytes + length));
        }
        case PLIST_DATE: {
            int32_t seconds = 0, microseconds = 0;
            plist_get_date_val(node, &seconds, &microseconds);
            // Half a second after the start of 2001 gives 978307200.5.
            return kSecondsFrom1970To2001 + seconds + microseconds / 1e6;
        }
        case PLIST_ARRAY: {
            auto array = Json::array();
            for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
                array.push_back(fromNode(plist_array_get_item(node, i), depth + 1));
            }
            return array;
        }
        case PLIST_DICT:
            return fromDictionary(node, depth);
        default:
            return nullptr;
    }
}

// Builds a tree that the caller owns, or gives null for a value that a property list cannot hold.
plist_t toNode(const Json& value) {
    if (value.is_boolean()) return plist_new_bool(value.get<bool>());
    // Must come before is_number(), which holds for floating-point values as well.
    if (value.is_number_float()) return plist_new_real(value.get<double>());
    if (value.is_number()) return plist_new_uint(integerOf(value));
    if (value.is_string()) return plist_new_string(value.get_ref<const std::string&>().c_str());
    if (value.is_binary()) {
        const std::string bytes(value.get_binary().begin(), value.get_binary().end());
        return plist_new_data(bytes.data(), bytes.size());
    }
    if (!value.is_structured()) return nullptr;

    const auto container = value.is_array() ? plist_new_array() : plist_new_dict();
    for (const auto& [key, member] : value.items()) {
        const auto child = toNode(member);
        // Leaving out an element moves those after it forward: [1, null, 2] is written as two
        // elements.
        if (!child) continue;
        // The container takes over the child, so the child must not be freed separately.
        value.is_array() ? plist_array_append_item(container, child)
                         : plist_dict_set_item(container, key.c_str(), child);
    }
    return container;
}

}  // namespace

Json parsePropertyList(std::string_view bytes) {
    // Editors put a byte-order mark in front of XML; libplist does not expect one.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // libplist takes the length as 32 bits; a longer input would be cut by the cast below.
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return nullptr;
    if (bytes.starts_with("bplist00") ? !BinaryShape(bytes).isSound() : !xmlIsShallow(bytes)) return nullptr;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    // Frees the tree after the copy, also when the copying throws.
    const OwnedNode owned(root, &plist_free);
    return root ? fromNode(root, 0) : Json();
}

std::string serializePropertyList(const Json& value, PlistFormat format) {
    const OwnedNode root(toNode(value), &plist_free);
    // A top value of null has no node, and the result is an empty string, the same as when
    // libplist produces no bytes.
    if (!root) return {};
    char* bytes = nullptr;
    uint32_t length = 0;
    (format == PlistFormat::xml ? plist_to_xml : plist_to_bin)(root.get(), &bytes, &length);
    const auto owned = adopt(bytes);
    return bytes ? std::string(bytes, length) : std::string();
}

}  // namespace os::foundation
