#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"
#include "TovrinLib/Core/ResourcesHelpers/TextureWrapMode.h"

namespace tovrin {

// Pictures are raw image files in the resource folder, decoded here, and cut
// into sprites by the description beside each (P.png with P.png.meta, read by
// YAMLParser). Everything else loads as with the default loader.
//
// Decoded pictures are shared by everyone who loads the same path, and
// counted: each Load is one user, and so is an ExtractSprites of a picture no
// Load decoded; each Unload of that texture lets one go. A picture that is
// only loaded lives as long as anyone holds it, as any texture does; once cut,
// the loader holds the texture and its sprites itself, until the last user
// unloads them, so two pages that show the same picture never pull it from
// under each other.
class ResourcesLoaderBytes : public ResourcesLoaderBase {
 public:
  static constexpr std::array<std::string_view, 7> kPictureExtensions{".png", ".jpg", ".jpeg", ".bmp",
                                                                      ".tif", ".tga", ".psd"};

  explicit ResourcesLoaderBytes(engine::Scene& scene);
  // The last loader to go takes the decoded pictures with it: they belong to
  // a renderer that goes with the scene.
  ~ResourcesLoaderBytes() override;

  using ResourcesLoaderBase::Unload;

  std::vector<engine::Sprite> ExtractSprites(std::string_view path,
                                             const std::shared_ptr<engine::Texture>& texture) override;
  void SetNavigationController(NavigationControllerBase* navigationController) override {}
  // A page's pictures, asked for together, are the same files decoded side by
  // side by the resource cache, which also knows when another page still
  // shows one; they are counted here only once cut, and a release lets go of
  // that count too.
  std::vector<std::shared_ptr<engine::Texture>> LoadTextures(const std::vector<std::string>& paths) override;
  void ReleaseTexture(std::string_view path, std::shared_ptr<engine::Texture> texture) override;

  // The wrap mode the picture's description asked for (the engine's textures
  // clamp; the setting is kept for whoever tiles).
  static TextureWrapMode WrapModeOf(const engine::Texture& texture);

  // How many users hold the picture decoded for `path`; 0 when it is not held.
  static int UserCount(std::string_view path);
  // Drops every decoded picture; for a scene that ends, and for tests.
  static void ForgetAll();

 protected:
  std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) override;
  void UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) override;

 private:
  struct Entry {
    // The picture as decoded; held here only once it is cut.
    std::weak_ptr<engine::Texture> decoded;
    std::shared_ptr<engine::Texture> texture;
    std::vector<engine::Sprite> sprites;
    int users = 0;
    // Textures of the same picture that came from elsewhere (a page's batch)
    // and were cut here: they count as users of this entry.
    std::vector<std::shared_ptr<engine::Texture>> twins;
  };

  std::shared_ptr<engine::Texture> LoadTexture(const std::string& path);
  // The entry of `key` whose picture still lives; an entry that every holder
  // dropped without unloading it goes.
  static Entry* LiveEntry(const std::string& key);
  // Holds `texture` in `entry` with the sprites its description cuts it into.
  void Cut(Entry& entry, const std::string& key, const std::shared_ptr<engine::Texture>& texture) const;
  // The first description path + extension + ".meta" that exists.
  std::shared_ptr<engine::TextAsset> FindDescription(const std::string& path) const;
  static std::string PictureKey(std::string_view path);

  // Shared by every instance: the pictures decoded and cut into sprites.
  static std::map<std::string, Entry, std::less<>> _texturesFromBytes;
  static int _instances;

  ResourcesLoaderDefault _default;
};

}  // namespace tovrin
