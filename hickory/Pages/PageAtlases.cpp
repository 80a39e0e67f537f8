#include "hickory/Pages/PageAtlases.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Scene/SceneAtlases.h"

namespace hickory {

PageAtlases* PageAtlases::Of(engine::SceneObject& object) {
  for (engine::SceneObject* at = &object; at; at = at->Parent()) {
    if (auto* binding = at->GetComponent<PageAtlases>()) return binding;
  }
  return nullptr;
}

std::shared_ptr<toolkit::Atlas> PageAtlases::AtlasAt(std::string_view path) {
  for (const Entry& entry : _entries) {
    if (entry.path == path) return entry.atlas;
  }
  engine::Resources* resources = Scene().Service<engine::Resources>();
  std::shared_ptr<toolkit::Atlas> atlas = resources ? SceneAtlases::FromDescription(*resources, path) : nullptr;
  // A page that is already shown gets its picture at once.
  if (atlas && _bound) {
    if (engine::Renderer* renderer = Scene().Service<engine::Renderer>()) {
      atlas->SetTexture(resources->LoadTexture(path, *renderer));
    }
  }
  _entries.push_back(Entry{std::string(path), atlas});
  return atlas;
}

void PageAtlases::Bind() {
  if (_bound) return;
  _bound = true;
  engine::Resources* resources = Scene().Service<engine::Resources>();
  engine::Renderer* renderer = Scene().Service<engine::Renderer>();
  if (!resources || !renderer) return;
  // All of the page's pictures at once: they decode side by side.
  std::vector<const Entry*> shown;
  std::vector<std::string> paths;
  for (const Entry& entry : _entries) {
    if (!entry.atlas) continue;
    shown.push_back(&entry);
    paths.push_back(entry.path);
  }
  const std::vector<std::shared_ptr<engine::Texture>> textures = resources->LoadTextures(paths, *renderer);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (!textures[i]) engine::Log::Error(Describe() + ": cannot load the atlas " + shown[i]->path);
    shown[i]->atlas->SetTexture(textures[i]);
  }
}

void PageAtlases::Release() {
  if (!_bound) return;
  _bound = false;
  engine::Resources* resources = Scene().Service<engine::Resources>();
  for (const Entry& entry : _entries) {
    if (!entry.atlas || !entry.atlas->IsLoaded()) continue;
    entry.atlas->SetTexture(nullptr);
    // Another page that shows the same atlas keeps it; else the cache lets go of it too.
    if (resources) resources->UnloadTextureIfUnheld(entry.path);
  }
}

}  // namespace hickory
