#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"

namespace tovrin {

// For a host that runs the game as a module: loads like the default loader
// and keeps the bundles the host has opened, to close them when asked.
class ResourcesLoaderFromAssetBundle : public ResourcesLoaderBase {
 public:
  explicit ResourcesLoaderFromAssetBundle(engine::Scene& scene);

  void SetAssetBundles(std::vector<std::shared_ptr<engine::AssetBundle>> assetBundles) {
    _assetBundles = std::move(assetBundles);
  }
  void SetAppName(std::string appName) { _appName = std::move(appName); }
  const std::string& AppName() const { return _appName; }

  // Objects are the host's to destroy: unloading does nothing here.
  void Unload(engine::SceneObject& object) override {}
  void Unload(engine::Component& component) override {}
  using ResourcesLoaderBase::Unload;

  std::vector<engine::Sprite> ExtractSprites(std::string_view path,
                                             const std::shared_ptr<engine::Texture>& texture) override;
  void SetNavigationController(NavigationControllerBase* navigationController) override {}

  // The module never looks into the host's bundles by name: both always fail.
  [[noreturn]] void FindAssetByFullPath(std::string_view assetName) const;
  [[noreturn]] void FindAssetsByFullPath(std::string_view assetName) const;

  void UnloadAllAssetBundles();
  bool IsAssetBundleLoaded(std::string_view assetBundleName) const;

 protected:
  std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) override;
  void UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) override {}

 private:
  std::vector<std::shared_ptr<engine::AssetBundle>> _assetBundles;
  std::string _appName;
  ResourcesLoaderDefault _default;
};

}  // namespace tovrin
