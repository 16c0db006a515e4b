#include "os/foundation/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace os::foundation {
namespace {

constexpr int kMaxDepth = 128;
constexpr double kSecondsFrom1970To2001 = 978307200;

using OwnedNode = std::unique_ptr<void, decltype(&plist_free)>;

template <class T>
auto adopt(T* allocation) {
    return std::unique_ptr<T, decltype(&std::free)>(allocation, &std::free);
}

template <class T>
T scalar(plist_t node, void (*get)(plist_t, T*)) {
    T value{};
    get(node, &value);
    return value;
}

/// The key checks of a binary list, which libplist leaves to an assertion: it aborts the process on a
/// key that holds a NUL character.
class BinaryKeys {
public:
    explicit BinaryKeys(std::string_view bytes) : bytes_(bytes) {}

    bool areSound() const {
        constexpr size_t kTrailer = 32;
        if (bytes_.size() < 8 + kTrailer) return false;
        const size_t trailer = bytes_.size() - kTrailer;
        offsetSize_ = byteAt(trailer + 6);
        refSize_ = byteAt(trailer + 7);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8) return false;
        end_ = bytes_.size();
        count_ = *number(trailer + 8, 8);
        table_ = *number(trailer + 24, 8);
        end_ = trailer;
        if (table_ >= end_ || count_ > (end_ - table_) / offsetSize_) return false;
        for (uint64_t object = 0; object < count_; ++object) {
            const auto start = offsetOf(object);
            if (!start) return false;
            if (byteAt(*start) >> 4 != kDictionary) continue;
            if (!dictionaryKeysAreSound(*start)) return false;
        }
        return true;
    }

private:
    static constexpr unsigned kAsciiText = 0x5, kUtf16Text = 0x6, kDictionary = 0xD;

    unsigned byteAt(size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    std::optional<uint64_t> number(size_t at, size_t size) const {
        if (at > end_ || size > end_ - at) return std::nullopt;
        uint64_t value = 0;
        for (size_t i = 0; i < size; ++i) value = value << 8 | byteAt(at + i);
        return value;
    }

    std::optional<size_t> offsetOf(uint64_t object) const {
        const auto start = number(table_ + object * offsetSize_, offsetSize_);
        if (!start || *start >= end_) return std::nullopt;
        return *start;
    }

    /// An object's element count and where its contents start.
    std::optional<std::pair<uint64_t, size_t>> lengthAt(size_t start) const {
        const unsigned small = byteAt(start) & 0xF;
        if (small != 0xF) return std::pair<uint64_t, size_t>{small, start + 1};
        if (start + 1 >= end_ || byteAt(start + 1) >> 4 != 0x1) return std::nullopt;
        const size_t width = size_t{1} << (byteAt(start + 1) & 0xF);
        if (width > 8) return std::nullopt;
        const auto length = number(start + 2, width);
        if (!length) return std::nullopt;
        return std::pair<uint64_t, size_t>{*length, start + 2 + width};
    }

    bool dictionaryKeysAreSound(size_t start) const {
        const auto length = lengthAt(start);
        if (!length) return false;
        const auto [keys, first] = *length;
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
        if (units > (end_ - first) / unitSize) return false;
        for (size_t unit = 0; unit < units; ++unit) {
            const auto value = number(first + unit * unitSize, unitSize);
            if (value == 0u) return false;
        }
        return true;
    }

    std::string_view bytes_;
    mutable size_t offsetSize_ = 0, refSize_ = 0, end_ = 0;
    mutable uint64_t count_ = 0, table_ = 0;
};

Json fromNode(plist_t node, int depth);

Json fromDictionary(plist_t node, int depth) {
    auto object = Json::object();
    const auto iterator = adopt(scalar(node, plist_dict_new_iter));
    for (;;) {
        char* key = nullptr;
        plist_t member = nullptr;
        plist_dict_next_item(node, iterator.get(), &key, &member);
        const auto ownedKey = adopt(key);
        if (!member || !key) return object;
        object[key] = fromNode(member, depth + 1);
    }
}

Json fromNode(plist_t node, int depth) {
    if (depth > kMaxDepth) return nullptr;
    uint64_t length = 0;
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
            return scalar(node, plist_get_bool_val) != 0;
        case PLIST_UINT:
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

plist_t toNode(const Json& value) {
    if (value.is_boolean()) return plist_new_bool(value.get<bool>());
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
        if (!child) continue;
        value.is_array() ? plist_array_append_item(container, child)
                         : plist_dict_set_item(container, key.c_str(), child);
    }
    return container;
}

}  // namespace

Json parsePropertyList(std::string_view bytes) {
    // Editors put a byte-order mark in front of XML; libplist does not expect one.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) return nullptr;
    if (bytes.starts_with("bplist00") && !BinaryKeys(bytes).areSound()) return nullptr;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    const OwnedNode owned(root, &plist_free);
    return root ? fromNode(root, 0) : Json();
}

std::string serializePropertyList(const Json& value, PlistFormat format) {
    const OwnedNode root(toNode(value), &plist_free);
    if (!root) return {};
    char* bytes = nullptr;
    uint32_t length = 0;
    (format == PlistFormat::xml ? plist_to_xml : plist_to_bin)(root.get(), &bytes, &length);
    const auto owned = adopt(bytes);
    return bytes ? std::string(bytes, length) : std::string();
}

}  // namespace os::foundation
