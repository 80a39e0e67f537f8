/*
 * Finds bundles by their manifest files, reads a manifest into an asset index and serves the
 * listed files as bytes. Open fills a map from lower-case name to name as written, and ReadAsset
 * looks names up there before it reads from the bundle's folder. The cache beside it is filled and
 * asked by callers through Remember and Cached; ReadAsset neither consults nor fills it. Once
 * Unload has run, reads and new cache entries are refused, yet Cached still answers with whatever
 * was kept.
 */
#include "engine/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The result is a view into the caller's text, so it must be copied before that buffer changes.
// Stripping '\r' at the end lets manifests with CRLF line ends parse.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

}  // namespace

std::vector<std::string> AssetBundle::List(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // An error ends the walk without throwing, so a missing folder gives an empty list.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& file = it->path();
    if (file.extension() != kManifestExtension) continue;
    std::string name = file.stem().string();
    if (name != kSetManifestName) names.push_back(std::move(name));
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::unique_ptr<AssetBundle> AssetBundle::Open(const fs::path& folder, std::string name) {
  const fs::path manifest = folder / (name + std::string(kManifestExtension));
  const std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadFile(manifest);
  if (!bytes) {
    Log::Error("Asset bundle '" + name + "' has no manifest at " + manifest.string());
    return nullptr;
  }
  std::error_code error;
  if (!fs::is_directory(folder / name, error)) {
    Log::Error("Asset bundle '" + name + "' has no folder at " + (folder / name).string());
    return nullptr;
  }

  std::unique_ptr<AssetBundle> bundle(new AssetBundle());
  bundle->_name = std::move(name);
  // This reads _name because `name` has just been moved from.
  bundle->_folder = folder / bundle->_name;
  std::istringstream lines(std::string(bytes->begin(), bytes->end()));
  std::string line;
  bool inAssets = false;
  while (std::getline(lines, line)) {
    const std::string_view text = Trim(line);
    if (text.empty()) continue;
    // Any other key ends the asset list.
    if (!text.starts_with("- ")) {
      inAssets = text == "Assets:";
      continue;
    }
    if (!inAssets) continue;
    const std::string_view written = Trim(text.substr(2));
    // A name is a path inside the bundle's folder and must stay inside it.
    if (!Resources::CheckPath(written)) {
      Log::Error("Asset bundle '" + bundle->_name + "' lists an unsafe asset name '" + std::string(written) + "'");
      continue;
    }
    std::string lower = Lower(written);
    // The first spelling wins: if "A.ogg" is followed by "a.ogg", the second emplace fails and
    // _names gets no duplicate.
    if (bundle->_files.emplace(lower, std::string(written)).second) bundle->_names.push_back(std::move(lower));
  }
  bundle->_open = true;
  return bundle;
}

std::optional<std::vector<std::uint8_t>> AssetBundle::ReadAsset(std::string_view assetName) const {
  if (!_open) return std::nullopt;
  const auto it = _files.find(Lower(assetName));
  if (it == _files.end()) return std::nullopt;
  // The name as written is used for the path, since a case-sensitive file system would not find
  // the lower-case one.
  return Resources::ReadFile(_folder / it->second);
}

std::shared_ptr<void> AssetBundle::Cached(const std::string& key) const {
  const auto it = _loaded.find(key);
  return it == _loaded.end() ? nullptr : it->second;
}

void AssetBundle::Remember(const std::string& key, std::shared_ptr<void> object) {
  if (_open) _loaded[key] = std::move(object);
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  _open = false;
  if (unloadAllLoadedObjects) _loaded.clear();
}

}  // namespace engine
