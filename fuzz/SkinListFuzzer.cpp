// Names the files of arbitrary skin lists, as the two image lists bring them, stores them and finds them
// again by resource name.

#include <algorithm>

#include "KXMVNimbSDK/MVLibs/Main/Logic/SkinFiles.h"
#include "fuzz/Require.h"
#include "fuzz/Scratch.h"
#include "os/foundation/Bundle.h"
#include "os/foundation/Value.h"

using fuzz::require;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto answer = os::parseJson({reinterpret_cast<const char*>(data), size});
    const auto& listed = os::field(answer, "data");
    // The menu list is the data itself, the active one sits under "imgObject".
    const auto& entries = listed.is_array() ? listed : os::field(listed, "imgObject");
    if (!entries.is_array()) return 0;

    // Each call empties the folder, so it is called once per input, before the first file is
    // written; a later call would delete the files that the lookups need.
    const auto& folder = fuzz::scratchFolder();
    os::foundation::Bundle::main().setDataPath(folder);
    const auto documents = os::foundation::Bundle::main().documentsPath();
    fs::create_directories(documents);

    std::map<fs::path, std::string> owners;
    for (const auto& entry : entries) {
        const auto resourceName = os::textOf(entry, "resourceName");
        const auto stem = kx::skins::fileStem(os::textOf(entry, "resourcePath"), resourceName);
        if (!stem) continue;
        const fs::path name(*stem + ".png");
        // A slash in the name would make the two sides differ: for "a/b.png" filename() gives
        // "b.png".
        require(name.filename() == name && *stem != "." && *stem != "..",
                "a skin's name stays in its folder");
        require(stem->ends_with("__" + resourceName), "a skin's name ends with its resource's");
        // Entries with the same stem share one file, so the later entry takes over as its owner,
        // just as its write replaces the content.
        owners[documents / name] = resourceName;
        fuzz::writeFile(documents / name, "png");
    }

    // Read after the last write, so it has to list each file that the loop above stored.
    const auto all = kx::skins::allFiles();
    for (const auto& [file, resourceName] : owners) {
        const auto found = kx::skins::filesOf(resourceName);
        require(std::ranges::find(found, file) != found.end(), "a stored skin is found by its resource");
        require(all.contains(resourceName) && all.at(resourceName) == found, "both lookups agree");
    }
    // The reverse direction: the loop above starts from the stored files and would miss a
    // stranger, or a file listed under a second resource as well.
    for (const auto& [resourceName, files] : all) {
        for (const auto& file : files)
            require(owners.contains(file) && owners.at(file) == resourceName,
                    "a skin belongs to one resource");
    }
    return 0;
}
