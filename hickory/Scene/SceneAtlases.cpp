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
#include "toolkit/Atlas.h"

namespace hickory {

namespace {

std::string AtlasName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Without the game's loader: the picture and its description from the resources.
std::vector<engine::Sprite> SpritesFromResources(engine::Scene& scene, std::string_view path,
                                                 std::shared_ptr<engine::Texture>& texture) {
  engine::Resources* resources = scene.Service<engine::Resources>();
  engine::Renderer* renderer = scene.Service<engine::Renderer>();
  if (!resources || !renderer) return {};
  texture = resources->LoadTexture(path, *renderer);
  const std::shared_ptr<engine::TextAsset> description = resources->LoadText(std::string(path) + ".png.meta");
  if (!texture || !description) return {};

  std::vector<engine::Sprite> sprites;
  for (const tovrin::SpriteInfo& info :
       tovrin::YAMLParser::ParseSpritesRect(description->Text()).value_or(std::vector<tovrin::SpriteInfo>{})) {
    engine::Sprite sprite;
    sprite.name = info.Name;
    sprite.rect = info.Rect;
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}

}  // namespace

std::shared_ptr<toolkit::Atlas> SceneAtlases::Load(engine::Scene& scene, std::string_view path) {
  std::shared_ptr<engine::Texture> texture;
  std::vector<engine::Sprite> sprites;
  tovrin::ResourcesLoaderBase* loader = tovrin::EntryPointBase::ResourcesLoader;
  if (loader && &loader->Scene() == &scene) {
    try {
      texture = loader->Load<engine::Texture>(path);
      if (texture) sprites = loader->ExtractSprites(path, texture);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("SceneAtlases: ") + error.what());
    }
  } else {
    sprites = SpritesFromResources(scene, path, texture);
  }
  if (!texture || sprites.empty()) {
    engine::Log::Error("SceneAtlases: cannot load the atlas " + std::string(path));
    return nullptr;
  }

  auto atlas = std::make_shared<toolkit::Atlas>(AtlasName(path), texture);
  for (engine::Sprite& sprite : sprites) atlas->AddSprite(std::move(sprite));
  return atlas;
}

}  // namespace hickory
