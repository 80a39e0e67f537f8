/*
 * Turns an atlas path into a sprite atlas in two steps: the description gives the named
 * rectangles, then the picture is attached as the texture. For is the entry for parts under a page
 * and falls back to Load when the place has no PageAtlases. Load runs both steps and returns
 * either a complete atlas or null.
 */
#include "hickory/Scene/SceneAtlases.h"

#include <exception>
#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Pages/PageAtlases.h"
#include "toolkit/Atlas.h"

namespace hickory {

namespace {

constexpr const char* kDescriptionSuffix = ".png.meta";

// The part after the last slash, so "Atlases/Mouse" is named "Mouse"; a path without a slash is
// used whole.
std::string AtlasName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<engine::Texture> LoadPicture(engine::Scene& scene, std::string_view path) {
  tovrin::ResourcesLoaderBase* loader = tovrin::EntryPointBase::ResourcesLoader;
  // The shared loader serves this scene alone; for another scene the picture comes from that
  // scene's own services.
  if (loader && &loader->Scene() == &scene) {
    try {
      return loader->Load<engine::Texture>(path);
    } catch (const std::exception& error) {
      // A loader's exception becomes null here, so callers have one kind of failure to check. The
      // scene's resources are not tried after it.
      engine::Log::Error(std::string("SceneAtlases: ") + error.what());
      return nullptr;
    }
  }
  engine::Resources* resources = scene.Service<engine::Resources>();
  engine::Renderer* renderer = scene.Service<engine::Renderer>();
  return resources && renderer ? resources->LoadTexture(path, *renderer) : nullptr;
}

}  // namespace

std::shared_ptr<toolkit::Atlas> SceneAtlases::FromDescription(engine::Resources& resources, std::string_view path) {
  std::vector<tovrin::SpriteInfo> infos;
  // For "Atlases/Mouse" this reads "Atlases/Mouse.png.meta". A missing text, a failed parse and an
  // empty list all leave infos empty and share the error below.
  if (const std::shared_ptr<engine::TextAsset> description = resources.LoadText(std::string(path) + kDescriptionSuffix)) {
    infos = tovrin::YAMLParser::ParseSpritesRect(description->Text()).value_or(std::vector<tovrin::SpriteInfo>{});
    resources.Unload(description);
  }
  if (infos.empty()) {
    engine::Log::Error("SceneAtlases: no sprite description for " + std::string(path));
    return nullptr;
  }
  auto atlas = std::make_shared<toolkit::Atlas>(AtlasName(path), nullptr);
  for (const tovrin::SpriteInfo& info : infos) {
    engine::Sprite sprite;
    sprite.name = info.Name;
    sprite.rect = info.Rect;
    atlas->AddSprite(std::move(sprite));
  }
  return atlas;
}

std::shared_ptr<toolkit::Atlas> SceneAtlases::Load(engine::Scene& scene, std::string_view path) {
  engine::Resources* resources = scene.Service<engine::Resources>();
  std::shared_ptr<toolkit::Atlas> atlas = resources ? FromDescription(*resources, path) : nullptr;
  // The picture is requested after the description has been read, so a bad description costs no
  // texture load. It does log twice: once in FromDescription and once below.
  std::shared_ptr<engine::Texture> texture = atlas ? LoadPicture(scene, path) : nullptr;
  if (!texture) {
    engine::Log::Error("SceneAtlases: cannot load the atlas " + std::string(path));
    return nullptr;
  }
  atlas->SetTexture(std::move(texture));
  return atlas;
}

std::shared_ptr<toolkit::Atlas> SceneAtlases::For(engine::SceneObject& place, std::string_view path) {
  if (PageAtlases* page = PageAtlases::Of(place)) return page->AtlasAt(path);
  return Load(place.Scene(), path);
}

}  // namespace hickory
