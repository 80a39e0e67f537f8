/*
 * Loads assets by handing each request to the scene's engine resource folder, which does the
 * caching. The constructor teaches that folder to read sprite descriptions through YAMLParser, so
 * it has to run before ExtractSprites asks for sprites. When the folder, or for pictures the
 * renderer, is absent, the calls give null or empty results, with the error line coming from the
 * base class.
 */
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"

#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

ResourcesLoaderDefault::ResourcesLoaderDefault(engine::Scene& scene) : ResourcesLoaderBase(scene) {
  if (engine::Resources* resources = scene.Service<engine::Resources>()) InstallSpriteSheetReader(*resources);
}

// The reader captures nothing, so it stays valid in the folder after the loader that installed it
// is gone.
void ResourcesLoaderDefault::InstallSpriteSheetReader(engine::Resources& resources) {
  resources.SetSpriteSheetReader([](std::string_view text) -> std::optional<std::vector<engine::Resources::SpriteRegion>> {
    const std::optional<std::vector<SpriteInfo>> infos = YAMLParser::ParseSpritesRect(text);
    // Text that yields no sprite list is reported as such, kept apart from a list that is merely
    // empty.
    if (!infos) return std::nullopt;
    std::vector<engine::Resources::SpriteRegion> regions;
    regions.reserve(infos->size());
    for (const SpriteInfo& info : *infos) regions.push_back({info.Name, info.Rect, info.Size});
    return regions;
  });
}

std::shared_ptr<void> ResourcesLoaderDefault::LoadAsset(std::string_view path, AssetKind kind) {
  engine::Resources* resources = SceneResources();
  if (!resources) return nullptr;
  switch (kind) {
    case AssetKind::AudioClip:
      return resources->LoadAudioClip(path);
    case AssetKind::Text:
      return resources->LoadText(path);
    case AssetKind::Texture:
      // The renderer is asked for only here, so clips and texts still load in a scene without one.
      if (engine::Renderer* renderer = SceneRenderer()) return resources->LoadTexture(path, *renderer);
      return nullptr;
    case AssetKind::AssetBundle:
      return nullptr;
  }
  return nullptr;
}

std::vector<std::shared_ptr<engine::Texture>> ResourcesLoaderDefault::LoadTextures(const std::vector<std::string>& paths) {
  engine::Resources* resources = SceneResources();
  engine::Renderer* renderer = resources ? SceneRenderer() : nullptr;
  // One null for each path, so callers can still match results to paths by index.
  if (!renderer) return std::vector<std::shared_ptr<engine::Texture>>(paths.size());
  return resources->LoadTextures(paths, *renderer);
}

void ResourcesLoaderDefault::ReleaseTexture(std::string_view path, std::shared_ptr<engine::Texture> texture) {
  // The caller's hold goes first, so that only others' holds keep the picture.
  texture.reset();
  // The folder is asked by path, as the pointer is already given up.
  if (engine::Resources* resources = SceneResources()) resources->UnloadTextureIfUnheld(path);
}

void ResourcesLoaderDefault::UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) {
  if (engine::Resources* resources = SceneResources()) resources->Unload(asset);
}

std::vector<engine::Sprite> ResourcesLoaderDefault::ExtractSprites(std::string_view path,
                                                                   const std::shared_ptr<engine::Texture>&) {
  engine::Resources* resources = SceneResources();
  engine::Renderer* renderer = resources ? SceneRenderer() : nullptr;
  if (!renderer) return {};
  // The sprites are looked up by the path without its extension: "Pages/a.png" asks for "Pages/a".
  // The caller's texture plays no part.
  return resources->LoadSprites(WithoutExtension(path), *renderer);
}

}  // namespace tovrin
