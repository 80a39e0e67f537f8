#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Ref.h"

namespace tovrin {

class StreamingAssetsHelperBase;

// Everything comes from the asset bundles in the streaming-assets folder
// (assets/StreamingAssets/NAME with NAME.manifest). A resource path P is the
// asset "Assets/Resources/P" plus its extension, in any letter case; the
// opened bundles are searched in the order they were opened.
class ResourcesLoaderStreamingAssets : public ResourcesLoaderBase {
 public:
  static constexpr std::string_view kResourcesPrefix = "Assets/Resources/";

  explicit ResourcesLoaderStreamingAssets(engine::Scene& scene);

  // Objects are left alone; what nothing holds any more is unloaded.
  void Unload(engine::SceneObject& object) override { UnloadUnused(); }
  void Unload(engine::Component& component) override { UnloadUnused(); }
  using ResourcesLoaderBase::Unload;

  std::vector<engine::Sprite> ExtractSprites(std::string_view path,
                                             const std::shared_ptr<engine::Texture>& texture) override;
  void SetNavigationController(NavigationControllerBase* navigationController) override;

  // Opens the named bundles that are not open yet, in order. Bundles open at
  // once either way: reading a folder needs no waiting.
  void LoadBundles(const std::vector<std::string>& loadPaths, bool isLoadAsync);
  void UnloadBundle(std::string_view name, bool isUnloadAllLoadedObjects);

  const std::vector<std::shared_ptr<engine::AssetBundle>>& GetLoadedAssetBundles() const { return _loadedAssetBundles; }
  const std::vector<std::string>& AllAssetBundlesFileNames() const { return _allAssetBundlesFileNames; }

 protected:
  std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) override;
  // A bundle is closed (the objects made from it stay); then everything that
  // nothing holds any more is unloaded.
  void UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) override;

 private:
  // The first asset, over the open bundles in order, whose name is `assetName`
  // (any case) alone or with an extension, and which loads as `kind`; an
  // "Incorrect asset name:" error when none does.
  std::shared_ptr<void> FindAssetByFullPath(std::string_view assetName, AssetKind kind);
  // The sprites of the first matching picture; empty when there is none.
  std::vector<engine::Sprite> FindSpritesByFullPath(std::string_view assetName);

  // Names of `bundle` that match `lower`: the exact name first, then the
  // names that add an extension to it, in the bundle's order.
  static std::vector<std::string> Matches(const engine::AssetBundle& bundle, const std::string& lower);
  std::shared_ptr<void> LoadFromBundle(engine::AssetBundle& bundle, const std::string& name, AssetKind kind);
  std::shared_ptr<engine::Texture> TextureFromBundle(engine::AssetBundle& bundle, const std::string& name);
  void UnloadUnused();

  std::vector<std::shared_ptr<engine::AssetBundle>> _loadedAssetBundles;
  std::vector<std::string> _loadedAssetBundlesFileNames;
  std::vector<std::string> _allAssetBundlesFileNames;
  engine::Ref<StreamingAssetsHelperBase> _helper;
};

}  // namespace tovrin
