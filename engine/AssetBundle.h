#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A bundle of assets in the streaming-assets folder: NAME.manifest lists the
// assets, and the folder NAME holds their files under the same names.
//
//   ManifestFileVersion: 0
//   Assets:
//   - Assets/Resources/Sounds/BackgroundMusic.ogg
//
// Asset names are full project paths with extensions; the bundle answers them
// in lower case, in the manifest's order. The set's own StreamingAssets.manifest
// names no bundle.
class AssetBundle {
 public:
  static constexpr std::string_view kManifestExtension = ".manifest";
  static constexpr std::string_view kSetManifestName = "StreamingAssets";

  // The bundles in `folder`: the names of its *.manifest files without the
  // extension, sorted, the set's own manifest left out.
  static std::vector<std::string> List(const std::filesystem::path& folder);

  // Opens `folder`/`name` by its manifest; null with an error line when the
  // manifest or the bundle's folder is missing.
  static std::unique_ptr<AssetBundle> Open(const std::filesystem::path& folder, std::string name);

  const std::string& Name() const { return _name; }
  const std::vector<std::string>& AssetNames() const { return _names; }

  // The bytes of one asset, by its lower-case name; nothing when the bundle
  // has no such asset or it cannot be read.
  std::optional<std::vector<std::uint8_t>> ReadAsset(std::string_view assetName) const;

  // Objects made from the bundle's assets, kept so that a second load gives
  // the same object. Keys are the caller's (asset name and type).
  std::shared_ptr<void> Cached(const std::string& key) const;
  void Remember(const std::string& key, std::shared_ptr<void> object);
  std::size_t CachedCount() const { return _loaded.size(); }

  // Closes the bundle. With `unloadAllLoadedObjects` the objects made from it
  // are forgotten too; they live on only where someone still holds them.
  void Unload(bool unloadAllLoadedObjects);
  bool IsOpen() const { return _open; }

 private:
  AssetBundle() = default;

  std::string _name;
  std::filesystem::path _folder;
  std::vector<std::string> _names;
  std::unordered_map<std::string, std::string> _files;  // lower-case name -> name as written
  std::unordered_map<std::string, std::shared_ptr<void>> _loaded;
  bool _open = false;
};

}  // namespace engine
