#pragma once

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"

namespace tovrin {

// Loads from the resource folder as the engine finds things there: pictures
// are decoded by the engine, and their sprites cut by the description beside
// them. Missing resources give nothing (the engine's error line names them).
class ResourcesLoaderDefault : public ResourcesLoaderBase {
 public:
  explicit ResourcesLoaderDefault(engine::Scene& scene);

  using ResourcesLoaderBase::Unload;

  // The sprites the resource folder holds for the picture at `path`;
  // `texture` is not used.
  std::vector<engine::Sprite> ExtractSprites(std::string_view path,
                                             const std::shared_ptr<engine::Texture>& texture) override;
  void SetNavigationController(NavigationControllerBase* navigationController) override {}
  // Decoded side by side, at the resources' picture detail.
  std::vector<std::shared_ptr<engine::Texture>> LoadTextures(const std::vector<std::string>& paths) override;
  // The cached picture stays while anything (another page) still holds it.
  void ReleaseTexture(std::string_view path, std::shared_ptr<engine::Texture> texture) override;

  // Hands the library's sprite-sheet reader to the engine's resource folder.
  static void InstallSpriteSheetReader(engine::Resources& resources);

  // Open to the loaders that load "as the default loader does".
  std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) override;
  void UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) override;
};

}  // namespace tovrin
