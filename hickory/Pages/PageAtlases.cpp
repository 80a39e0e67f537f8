#include "hickory/Pages/PageAtlases.h"

#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "TovrinLib/Toolkit/Pages/Buttons/UIImageButtonSimple.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace hickory {

namespace {

constexpr const char* kDescriptionSuffix = ".png.meta";

std::string AtlasName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<engine::Sprite> Regions(engine::Resources& resources, std::string_view path) {
  const std::shared_ptr<engine::TextAsset> description = resources.LoadText(std::string(path) + kDescriptionSuffix);
  if (!description) return {};
  std::vector<engine::Sprite> sprites;
  for (const tovrin::SpriteInfo& info :
       tovrin::YAMLParser::ParseSpritesRect(description->Text()).value_or(std::vector<tovrin::SpriteInfo>{})) {
    engine::Sprite sprite;
    sprite.name = info.Name;
    sprite.rect = info.Rect;
    sprites.push_back(std::move(sprite));
  }
  resources.Unload(description);
  return sprites;
}

}  // namespace

std::shared_ptr<toolkit::Atlas> PageAtlases::Outline(engine::Scene& scene, std::string_view path) {
  engine::Resources* resources = scene.Service<engine::Resources>();
  std::vector<engine::Sprite> sprites = resources ? Regions(*resources, path) : std::vector<engine::Sprite>{};
  if (sprites.empty()) {
    engine::Log::Error("PageAtlases: no sprite description for " + std::string(path));
    return nullptr;
  }
  auto atlas = std::make_shared<toolkit::Atlas>(AtlasName(path), nullptr);
  for (engine::Sprite& sprite : sprites) atlas->AddSprite(std::move(sprite));
  return atlas;
}

PageAtlases* PageAtlases::Of(engine::SceneObject& object) {
  for (engine::SceneObject* at = &object; at; at = at->Parent()) {
    if (auto* binding = at->GetComponent<PageAtlases>()) return binding;
  }
  return nullptr;
}

PageAtlases::Entry* PageAtlases::Find(const std::string& path) {
  for (Entry& entry : _entries) {
    if (entry.path == path) return &entry;
  }
  return nullptr;
}

PageAtlases::Entry& PageAtlases::EntryFor(const std::string& path) {
  if (Entry* entry = Find(path)) return *entry;
  return _entries.emplace_back(Entry{path, Outline(Scene(), path), nullptr, {}, {}});
}

std::shared_ptr<toolkit::Atlas> PageAtlases::OutlineOf(const std::string& path) { return EntryFor(path).outline; }

std::shared_ptr<toolkit::Atlas> PageAtlases::Current(const std::string& path) {
  Entry& entry = EntryFor(path);
  return entry.loaded ? entry.loaded : entry.outline;
}

void PageAtlases::Add(const std::string& path, const std::shared_ptr<toolkit::Atlas>& outline,
                      toolkit::SpriteWidget& widget) {
  Entry* entry = Find(path);
  if (!entry) entry = &_entries.emplace_back(Entry{path, outline, nullptr, {}, {}});
  entry->widgets.emplace_back(widget);
  if (entry->loaded) widget.SetAtlas(entry->loaded);
}

void PageAtlases::Follow(const std::string& path, engine::Component& owner, AtlasSetter set) {
  Entry& entry = EntryFor(path);
  set(entry.loaded ? entry.loaded : entry.outline);
  entry.followers.emplace_back(engine::Ref<engine::Component>(owner), std::move(set));
}

void PageAtlases::Show(Entry& entry, const std::shared_ptr<toolkit::Atlas>& atlas) {
  for (const auto& widget : entry.widgets) {
    if (!widget) continue;
    widget->SetAtlas(atlas);
    // An image button keeps its widget's atlas; it must not keep the picture.
    if (auto* button = widget->Object().GetComponent<tovrin::UIImageButtonSimple>()) button->Atlas = atlas;
    // Rebuilt now, so that a hidden widget does not keep the old picture in its quads.
    widget->Geometry();
  }
  for (const auto& [owner, set] : entry.followers) {
    if (owner) set(atlas);
  }
}

void PageAtlases::Bind() {
  if (_bound) return;
  _bound = true;
  engine::Resources* resources = Scene().Service<engine::Resources>();
  engine::Renderer* renderer = Scene().Service<engine::Renderer>();
  if (!resources || !renderer) return;
  // All of the page's pictures at once: they decode side by side.
  std::vector<std::string> paths;
  for (const Entry& entry : _entries) paths.push_back(entry.path);
  const std::vector<std::shared_ptr<engine::Texture>> textures = resources->LoadTextures(paths, *renderer);
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry& entry = _entries[i];
    const std::shared_ptr<engine::Texture>& texture = textures[i];
    if (!texture) {
      engine::Log::Error(Describe() + ": cannot load the atlas " + entry.path);
      continue;
    }
    auto atlas = std::make_shared<toolkit::Atlas>(AtlasName(entry.path), texture);
    if (entry.outline) {
      for (engine::Sprite sprite : entry.outline->Sprites()) {
        sprite.texture = texture;
        atlas->AddSprite(std::move(sprite));
      }
    }
    entry.loaded = atlas;
    Show(entry, atlas);
  }
}

void PageAtlases::Release() {
  if (!_bound) return;
  _bound = false;
  engine::Resources* resources = Scene().Service<engine::Resources>();
  for (Entry& entry : _entries) {
    if (!entry.loaded) continue;
    Show(entry, entry.outline);
    entry.loaded.reset();
    // Another page that shows the same atlas keeps it; else the cache lets go of it too.
    if (resources) resources->UnloadTextureIfUnheld(entry.path);
  }
}

}  // namespace hickory
