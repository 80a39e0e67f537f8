/*
 * Finds the atlas list that serves a scene object and fills it on demand. MaterialsToLoad doubles
 * as the cache, so asking again for a listed path returns the same atlas.
 */
#include "hickory/Pages/PageAtlases.h"

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/Scene/SceneAtlases.h"

namespace hickory {

namespace {
constexpr const char* kPictureExtension = ".png";
}

PageAtlases* PageAtlases::Of(engine::SceneObject& object) {
  for (engine::SceneObject* at = &object; at; at = at->Parent()) {
    if (auto* binding = at->GetComponent<PageAtlases>()) return binding;
  }
  return nullptr;
}

std::shared_ptr<toolkit::Atlas> PageAtlases::AtlasAt(std::string_view path) {
  for (const tovrin::AssetToLoad& entry : MaterialsToLoad) {
    // Paths are compared without extension: "a/b" finds the entry stored below as "a/b.png".
    if (entry.PathWithoutExtension() != path) continue;
    return entry.ObjectsToLoading.empty() ? nullptr
                                          : std::dynamic_pointer_cast<toolkit::Atlas>(entry.ObjectsToLoading.front().Material);
  }
  engine::Resources* resources = Scene().Service<engine::Resources>();
  std::shared_ptr<toolkit::Atlas> atlas = resources ? SceneAtlases::FromDescription(*resources, path) : nullptr;
  if (!atlas) return nullptr;

  // Listed only once the atlas exists, so a failed path leaves no entry and is tried again next
  // time.
  tovrin::AssetToLoad& entry = MaterialsToLoad.emplace_back();
  entry.Path = std::string(path) + kPictureExtension;
  entry.ObjectsToLoading.push_back(tovrin::ObjectToAttach{.Material = atlas});
  // A page already loaded has its pictures in place, so a late entry must fetch its own.
  if (IsLoaded()) LoadMaterialNow(entry);
  return atlas;
}

}  // namespace hickory
