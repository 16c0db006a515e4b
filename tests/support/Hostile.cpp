#include "tests/support/Hostile.h"

#include <malloc.h>

#include <cstdint>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocators stand in for malloc's, and count for themselves.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kx::test {
namespace {

void appendNumber(std::string& bytes, uint64_t value, size_t size) {
    for (size_t i = size; i-- > 0;) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::string nestedXmlPlist(size_t levels) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    text.reserve(text.size() + levels * 15 + 16);
    for (size_t level = 0; level < levels; ++level) text += "<array>";
    for (size_t level = 0; level < levels; ++level) text += "</array>";
    return text + "</plist>";
}

std::string nestedBinaryPlist(size_t levels, size_t references) {
    // Object 0 is the innermost, empty array; each later one holds the one before; the last is the top.
    std::string bytes = "bplist00";
    std::vector<uint64_t> offsets;
    for (size_t object = 0; object < levels; ++object) {
        offsets.push_back(bytes.size());
        const size_t count = object == 0 ? 0 : references;
        bytes += static_cast<char>(0xA0 | count);
        for (size_t i = 0; i < count; ++i) appendNumber(bytes, object - 1, 4);
    }
    const uint64_t table = bytes.size();
    for (const auto offset : offsets) appendNumber(bytes, offset, 8);
    bytes.append(6, '\0');
    bytes += '\x08';  // offset size
    bytes += '\x04';  // reference size
    appendNumber(bytes, levels, 8);
    appendNumber(bytes, levels - 1, 8);
    appendNumber(bytes, table, 8);
    return bytes;
}

}  // namespace kx::test
