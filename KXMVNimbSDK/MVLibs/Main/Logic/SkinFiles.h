#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How skin images are named in the Documents folder: "<base name>__<resource name>.png". The platform
/// core writes them and the props center looks them up.
namespace kx::skins {

/// The file name, without extension, for the image at `url`. Both arguments come from the server, so
/// a resource name that is not a plain word gives nothing, and such a base name is replaced by its digest.
std::optional<std::string> fileStem(std::string_view url, std::string_view resourceName);

/// The resource's files, at any depth.
std::vector<std::filesystem::path> filesOf(std::string_view resourceName);

/// Every skin file at any depth, by resource name, from one walk of the folder.
std::map<std::string, std::vector<std::filesystem::path>> allFiles();

}  // namespace kx::skins
