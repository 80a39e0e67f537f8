/*
 * Derives the loader's path from a file path: "Pages\Menu\bg.png" becomes "Pages/Menu/bg", and
 * "bg.png" becomes "bg".
 */
#include "TovrinLib/Core/ResourcesHelpers/AssetToLoad.h"

#include <algorithm>
#include <filesystem>

namespace tovrin {

std::string AssetToLoad::PathWithoutExtension() const {
  std::string path = Path;
  // Needed before parsing, as std::filesystem does not split at backslashes on every platform.
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::filesystem::path file(path);
  const std::string folder = file.parent_path().generic_string();
  const std::string stem = file.stem().generic_string();
  return folder.empty() ? stem : folder + "/" + stem;
}

}  // namespace tovrin
