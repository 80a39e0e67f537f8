/*
 * Loads a texture, or an atlas built from a sprite sheet, by resource path and puts it on the
 * target widget. UpdatePathForLoad derives that path from FullPath and has to run before Load
 * unless PathForLoading is set by hand. The loaded object is also kept here, so Unload must drop
 * both the widget's hold and this one before the memory can go.
 */
#include "TovrinLib/Toolkit/ResourcesHelpers/Deprecated/ResourcesLoaderDeprecated.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/Deprecated/ResourcesWrapper.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

namespace {
constexpr const char* kResourcesFolder = "Resources";
}

std::string ResourcesLoaderDeprecated::Prefix() const { return "ResourcesLoaderDeprecated on " + Object().Name(); }

void ResourcesLoaderDeprecated::Load() {
  TypeOfResource = TargetSprite ? ResourceType::Atlas : TargetTexture ? ResourceType::Texture : ResourceType::None;
  if (!TargetTexture && !TargetSprite) {
    engine::Log::Error(Prefix() + ": set TargetTexture or TargetSprite.");
    return;
  }
  if (PathForLoading.empty()) {
    engine::Log::Error(Prefix() + ": get correct PathForLoading.");
    return;
  }
  if (toolkit::TextureWidget* widget = TargetTexture.Get()) {
    _loadedTexture = ResourcesWrapper::Load(PathForLoading);
    if (_loadedTexture) {
      // Reached only on success, so a failed load leaves the widget's present texture in place.
      widget->SetMainTexture(_loadedTexture);
    } else {
      engine::Log::Error(Prefix() + ": Can not load Texture. Get correct PathForLoading.");
    }
    return;
  }
  engine::Resources* resources = Scene().Service<engine::Resources>();
  engine::Renderer* renderer = Scene().Service<engine::Renderer>();
  std::vector<engine::Sprite> sprites;
  if (resources && renderer) sprites = resources->LoadSprites(PathForLoading, *renderer);
  if (sprites.empty() || !sprites.front().texture) {
    engine::Log::Error(Prefix() + ": Can not load the atlas's template. Get correct PathForLoading.");
    return;
  }
  // The atlas takes its texture from the first sprite, so the sprites at one path are expected to
  // share a single texture.
  _loadedPrefab = std::make_shared<toolkit::Atlas>(PathForLoading, sprites.front().texture);
  for (engine::Sprite& sprite : sprites) _loadedPrefab->AddSprite(std::move(sprite));
  TargetSprite->SetAtlas(_loadedPrefab);
}

void ResourcesLoaderDeprecated::Unload() {
  if (toolkit::TextureWidget* widget = TargetTexture.Get()) {
    widget->SetMainTexture(nullptr);
  } else if (toolkit::SpriteWidget* sprite = TargetSprite.Get()) {
    sprite->SetAtlas(nullptr);
  }
  // The order matters: the widget has let go above, the references here go next, and only then can
  // UnloadUnused find the resources unheld.
  if (_loadedTexture) ResourcesWrapper::UnloadAsset(_loadedTexture);
  _loadedTexture.reset();
  _loadedPrefab.reset();
  // As much memory back as can be had: what nothing holds any more goes.
  if (engine::Resources* resources = Scene().Service<engine::Resources>()) resources->UnloadUnused();
}

void ResourcesLoaderDeprecated::UpdatePathForLoad() {
  const std::filesystem::path file(FullPath);
  std::vector<std::string> folders;
  // The generic form separates folders with '/' on every platform, which the split below depends
  // on.
  std::stringstream parts(file.parent_path().generic_string());
  for (std::string part; std::getline(parts, part, '/');) folders.push_back(part);
  // The first matching folder counts: "Assets/Resources/Art/Resources/star.png" gives
  // "Art/Resources/star", without the extension.
  const auto resources = std::find(folders.begin(), folders.end(), kResourcesFolder);
  if (resources == folders.end()) {
    engine::Log::Error(Prefix() + " Please place the file " + file.filename().string() + " inside the 'Resources' folder");
    // Clearing the old path makes a later Load stop with an error instead of loading the previous
    // file.
    PathForLoading.clear();
    CurrentPathStatus = PathStatus::OutsideOfResources;
    return;
  }
  std::string path;
  for (auto it = resources + 1; it != folders.end(); ++it) path += *it + "/";
  PathForLoading = path + file.stem().string();
  CurrentPathStatus = PathStatus::CorrectPath;
}

// Clears the widgets alone; what Load stored stays held until Unload or another load replaces it.
void ResourcesLoaderDeprecated::RemoveResourceFromInspector() {
  if (toolkit::TextureWidget* widget = TargetTexture.Get()) widget->SetMainTexture(nullptr);
  if (toolkit::SpriteWidget* sprite = TargetSprite.Get()) sprite->SetAtlas(nullptr);
}

// The texture is not remembered here, so Unload takes it off the widget but does not pass it to
// UnloadAsset.
void ResourcesLoaderDeprecated::SetResource(const std::shared_ptr<engine::Texture>& texture) {
  if (toolkit::TextureWidget* widget = TargetTexture.Get()) widget->SetMainTexture(texture);
}

void ResourcesLoaderDeprecated::SetResource(const std::shared_ptr<toolkit::Atlas>& atlas) {
  if (toolkit::SpriteWidget* sprite = TargetSprite.Get()) sprite->SetAtlas(atlas);
}

}  // namespace tovrin
