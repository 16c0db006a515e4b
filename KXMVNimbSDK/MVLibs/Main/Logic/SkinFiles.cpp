#include "KXMVNimbSDK/MVLibs/Main/Logic/SkinFiles.h"

#include <algorithm>

#include "os/foundation/Bundle.h"
#include "os/security/Crypto.h"

namespace kx::skins {
namespace {

namespace fs = std::filesystem;

constexpr char kSeparator[] = "__";
constexpr size_t kMaxWordLength = 120;  // Two of them fit in a file name.

bool isPlainWord(std::string_view text) {
    return !text.empty() && text.size() <= kMaxWordLength && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

}  // namespace

std::optional<std::string> fileStem(std::string_view url, std::string_view resourceName) {
    const auto ending = kSeparator + std::string(resourceName);
    // With a second separator the file would pass for another resource's.
    if (!isPlainWord(resourceName) || ending.rfind(kSeparator) != 0) return std::nullopt;
    const auto component = url.substr(url.rfind('/') + 1);
    const auto base = component.substr(0, component.find('.'));
    return (isPlainWord(base) ? std::string(base) : os::security::md5Hex(base)) + ending;
}

namespace {

template <class Visit>
void walkDocuments(Visit visit) {
    std::error_code walkError, entryError;
    fs::recursive_directory_iterator entry(os::foundation::Bundle::main().documentsPath(),
                                           fs::directory_options::skip_permission_denied, walkError);
    for (; !walkError && entry != fs::end(entry); entry.increment(walkError)) {
        if (entry->is_regular_file(entryError)) visit(entry->path());
    }
}

}  // namespace

std::vector<fs::path> filesOf(std::string_view resourceName) {
    // The name must end with the resource's, or "img_btn" would find the picture of "img_btn_close".
    const auto ending =
        kSeparator + std::string(resourceName) + (resourceName.ends_with(".png") ? "" : ".png");
    std::vector<fs::path> files;
    walkDocuments([&](const fs::path& file) {
        if (file.filename().native().ends_with(ending)) files.push_back(file);
    });
    return files;
}

std::map<std::string, std::vector<fs::path>> allFiles() {
    std::map<std::string, std::vector<fs::path>> files;
    walkDocuments([&](const fs::path& file) {
        const auto name = file.filename().string();
        const auto separator = name.rfind(kSeparator);
        if (separator == name.npos || !name.ends_with(".png")) return;
        const auto start = separator + std::size(kSeparator) - 1;
        files[name.substr(start, name.size() - start - 4)].push_back(file);
    });
    return files;
}

}  // namespace kx::skins
