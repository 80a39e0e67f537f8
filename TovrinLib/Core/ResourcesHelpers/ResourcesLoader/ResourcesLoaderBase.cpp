/*
 * Holds what the loaders share: access to the scene's services with an error line when one is
 * absent, destruction of objects through the scene, path trimming, and plain one-by-one versions
 * of the batch load and the release. Subclasses override the last two when they can do better.
 */
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

void ResourcesLoaderBase::Unload(engine::SceneObject& object) { _scene.Destroy(object); }

void ResourcesLoaderBase::Unload(engine::Component& component) { _scene.Destroy(component); }

engine::Resources* ResourcesLoaderBase::SceneResources() const {
  engine::Resources* resources = _scene.Service<engine::Resources>();
  if (!resources) engine::Log::Error("ResourcesLoader: the scene has no resource folder");
  return resources;
}

engine::Renderer* ResourcesLoaderBase::SceneRenderer() const {
  engine::Renderer* renderer = _scene.Service<engine::Renderer>();
  if (!renderer) engine::Log::Error("ResourcesLoader: the scene has no renderer to make textures with");
  return renderer;
}

std::string ResourcesLoaderBase::WithoutExtension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // "Sounds/Praise3.png" has its slash at 6 and its dot at 14, so the first 14 characters remain.
  // A dot in a directory ("a.b/c") or one that opens the file name ("a/.png") is no extension, and
  // the path stays whole.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash) ||
      dot == (slash == std::string_view::npos ? 0 : slash + 1)) {
    return std::string(path);
  }
  return std::string(path.substr(0, dot));
}

std::vector<std::shared_ptr<engine::Texture>> ResourcesLoaderBase::LoadTextures(const std::vector<std::string>& paths) {
  std::vector<std::shared_ptr<engine::Texture>> textures;
  textures.reserve(paths.size());
  // A null is stored too, so result i always belongs to path i.
  for (const std::string& path : paths) textures.push_back(Load<engine::Texture>(path));
  return textures;
}

void ResourcesLoaderBase::ReleaseTexture(std::string_view, std::shared_ptr<engine::Texture> texture) { Unload(texture); }

}  // namespace tovrin
