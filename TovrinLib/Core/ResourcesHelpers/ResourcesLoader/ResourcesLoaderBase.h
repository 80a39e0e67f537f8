#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/AssetBundle.h"
#include "engine/AudioClip.h"
#include "engine/Sprite.h"
#include "engine/TextAsset.h"
#include "engine/Texture.h"

namespace engine {
class Component;
class Renderer;
class Resources;
class Scene;
class SceneObject;
}  // namespace engine

namespace tovrin {

class NavigationControllerBase;

// The one way the game's code loads what it names by path ("Sounds/
// BackgroundMusic"): the subclasses decide where the data comes from.
//
// Load<T> is generic over the kinds of object the game loads: audio clips,
// textures and text assets (raw bytes). Objects are shared; Unload releases
// this loader's hold on one.
class ResourcesLoaderBase {
 public:
  enum class AssetKind { AudioClip, Texture, Text, AssetBundle };

  // The loaders' one error: a resource that must exist does not.
  static std::invalid_argument IncorrectAssetName(std::string_view name) {
    return std::invalid_argument("Incorrect asset name:" + std::string(name));
  }

  explicit ResourcesLoaderBase(engine::Scene& scene) : _scene(scene) {}
  virtual ~ResourcesLoaderBase() = default;
  ResourcesLoaderBase(const ResourcesLoaderBase&) = delete;
  ResourcesLoaderBase& operator=(const ResourcesLoaderBase&) = delete;

  template <typename T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAsset(path, KindOf<T>()));
  }

  template <typename T>
  void Unload(const std::shared_ptr<T>& asset) {
    if (!asset) return;
    UnloadAsset(std::const_pointer_cast<void>(std::static_pointer_cast<const void>(asset)),
                KindOf<std::remove_const_t<T>>());
  }
  // The textures of several pictures at once, in the order asked (null for
  // one that is missing); loaders that can decode side by side do.
  virtual std::vector<std::shared_ptr<engine::Texture>> LoadTextures(const std::vector<std::string>& paths);
  // Hands back a texture loaded for `path`, the caller's last hold on it: it
  // goes when nothing else holds it any more.
  virtual void ReleaseTexture(std::string_view path, std::shared_ptr<engine::Texture> texture);

  // Objects and components are destroyed, by the loaders that unload them.
  virtual void Unload(engine::SceneObject& object);
  virtual void Unload(engine::Component& component);

  // The sprites of the picture at `path`, whose texture was loaded with Load.
  virtual std::vector<engine::Sprite> ExtractSprites(std::string_view path,
                                                     const std::shared_ptr<engine::Texture>& texture) = 0;

  virtual void SetNavigationController(NavigationControllerBase* navigationController) = 0;

  template <typename T>
  static constexpr AssetKind KindOf() {
    if constexpr (std::is_same_v<T, engine::AudioClip>) {
      return AssetKind::AudioClip;
    } else if constexpr (std::is_base_of_v<engine::Texture, T>) {
      return AssetKind::Texture;
    } else if constexpr (std::is_same_v<T, engine::TextAsset>) {
      return AssetKind::Text;
    } else {
      static_assert(std::is_same_v<T, engine::AssetBundle>, "loaders load clips, textures, texts and bundles");
      return AssetKind::AssetBundle;
    }
  }

  engine::Scene& Scene() const { return _scene; }

 protected:
  // What Load<T> asks of the subclass; null when there is nothing.
  virtual std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) = 0;
  virtual void UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) = 0;

  // The scene's resource folder and renderer; null, with an error line, when
  // the scene has none.
  engine::Resources* SceneResources() const;
  engine::Renderer* SceneRenderer() const;

  // "Sounds/Praise3" from "Sounds/Praise3.png": directory and file name
  // without its extension.
  static std::string WithoutExtension(std::string_view path);

 private:
  engine::Scene& _scene;
};

}  // namespace tovrin
