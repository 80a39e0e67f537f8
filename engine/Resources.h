#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/TextAsset.h"
#include "engine/Texture.h"

namespace engine {

class PicturePrefetch;
class Renderer;

// The game's resource folder, assets/. Resources are named by a path relative
// to it, with '/' between folders and without extension
// ("Sounds/BackgroundMusic"); each kind of resource looks for its own file
// extensions. Loaded resources are cached and shared until they are unloaded.
//
// A path that could leave the folder (absolute, "..", backslashes) is refused
// with an error line, whatever asks for it.
class Resources {
 public:
  static constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".json", ".bytes"};
  static constexpr std::array<std::string_view, 2> kAudioExtensions{".ogg", ".wav"};
  static constexpr std::array<std::string_view, 3> kPictureExtensions{".png", ".jpg", ".jpeg"};
  static constexpr std::string_view kDescriptionExtension = ".meta";
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // One sprite as a sprite-sheet description gives it.
  struct SpriteRegion {
    std::string name;
    Rect rect;  // picture pixels, lower-left corner, y up
    float pixelsPerUnit = kDefaultPixelsPerUnit;
  };
  // Reads a picture's description (the text of NAME.png.meta): its sprites,
  // or nothing when it declares none. The library above the engine knows the
  // format and hands its reader in.
  using SpriteSheetReader = std::function<std::optional<std::vector<SpriteRegion>>(std::string_view text)>;
  static constexpr std::string_view kStreamingAssetsFolder = "StreamingAssets";

  explicit Resources(std::filesystem::path root);
  ~Resources();

  // Where the resources are: `chosen` when given (--assets DIR), else an
  // assets/ folder beside the executable, else the source tree's. Empty when
  // none of them exists.
  static std::filesystem::path FindRoot(const std::filesystem::path& executableFolder,
                                        const std::filesystem::path& chosen = {});

  const std::filesystem::path& Root() const { return _root; }
  std::filesystem::path StreamingAssetsPath() const { return _root / kStreamingAssetsFolder; }

  // The path as a safe relative path, or nothing.
  static std::optional<std::string> CheckPath(std::string_view path);

  // The file of `path` with the first of `extensions` that exists; with no
  // extensions, the file of that exact name.
  std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                std::span<const std::string_view> extensions = {}) const;
  bool Exists(std::string_view path, std::span<const std::string_view> extensions = {}) const {
    return FindFile(path, extensions).has_value();
  }

  // A file as bytes: the exact name first ("Atlases/Kitchen.png",
  // "Atlases/Kitchen.png.meta"), then with a text extension. Null, without a
  // log line, when there is none: callers probe.
  std::shared_ptr<TextAsset> LoadText(std::string_view path);

  // An .ogg or .wav clip, named by its path. A missing or unreadable clip is
  // an error line that names it, and null.
  std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

  // A .png, .jpg or .jpeg picture decoded into memory. A missing or broken
  // picture is an error line that names it, and an empty image.
  Image LoadImage(std::string_view path);

  // The picture as a texture of `renderer`, named by its file name without
  // extension. Null, with an error line, when the picture is missing or broken.
  // It is decoded at the detail TextureDetail() says, and answers the
  // picture's own size whatever it stores.
  std::shared_ptr<Texture> LoadTexture(std::string_view path, Renderer& renderer);

  // The factor the pictures of textures loaded from now on are reduced by
  // while they are decoded: 1 keeps every pixel; on a screen that shows the
  // art at 0.7 of its size, 0.75 costs 56% of the memory and looks the same.
  // Clamped to [kMinTextureDetail, 1] (not a number: 1). Textures already
  // cached keep their detail until they are unloaded; LoadImage always gives
  // every pixel.
  static constexpr int kMaxTextureHalvings = 3;
  static constexpr float kMinTextureDetail = 1.0f / (1 << kMaxTextureHalvings);
  void SetTextureDetail(float scale);
  float TextureDetail() const { return _textureDetail; }
  // The same in halvings: n is a detail of 2^-n, clamped to
  // 0..kMaxTextureHalvings. Read back, the most halvings that keep at least
  // the detail set (0.75 reads as 0).
  void SetTextureHalvings(int halvings);
  int TextureHalvings() const;

  // LoadTexture for several pictures at once, as a page shows them: those not
  // cached yet are decoded side by side, one thread each up to the machine's
  // cores. The answers are in the order of `paths` (null where LoadTexture's is).
  std::vector<std::shared_ptr<Texture>> LoadTextures(std::span<const std::string> paths, Renderer& renderer);

  // Begins decoding pictures that will soon be asked for (those of the page
  // shown first) on threads of their own, at the present detail, so that
  // LoadTextures finds them decoded or waits only for what is left of them;
  // they come out exactly as LoadTextures would decode them. Pictures
  // already cached, missing or refused are left to LoadTextures. Those never
  // asked for go at the next UnloadUnused, or at the next call.
  void PrefetchTextures(std::span<const std::string> paths);

  // A texture of picture bytes that came from elsewhere (a loader of its own,
  // an asset bundle), at the same detail as LoadTexture's; not cached. An
  // empty texture, with an error line naming `name`, when they do not decode.
  std::shared_ptr<Texture> MakeTexture(std::span<const std::uint8_t> bytes, std::string_view name,
                                       std::string_view textureName, Renderer& renderer) const;

  // The sprites cut from the picture at `path` by its description
  // (NAME.png.meta beside NAME.png), through the reader handed in; a picture
  // without a description, or one that declares no sprites, is one sprite of
  // the whole picture, 100 pixels a unit. Empty when the picture is missing.
  std::vector<Sprite> LoadSprites(std::string_view path, Renderer& renderer);
  void SetSpriteSheetReader(SpriteSheetReader reader) { _spriteSheetReader = std::move(reader); }

  // Forgets one cached resource; it lives on while someone still holds it.
  template <typename T>
  void Unload(const std::shared_ptr<T>& asset) {
    UnloadPointer(asset.get());
  }
  // Forgets the texture cached for `path` (and the sprites cut from it) when
  // nothing outside the cache holds it any more: what several users share
  // stays loaded until the last of them lets go. Answers whether it was forgotten.
  bool UnloadTextureIfUnheld(std::string_view path);
  // Forgets every cached resource that nothing else holds; answers how many.
  std::size_t UnloadUnused();
  std::size_t CachedCount() const { return _texts.size() + _clips.size() + _textures.size() + _sprites.size(); }

  // Reads a whole file; nothing when it cannot.
  static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);

 private:
  void UnloadPointer(const void* asset);

  std::filesystem::path _root;
  std::unordered_map<std::string, std::shared_ptr<TextAsset>> _texts;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> _clips;
  std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
  // Sprite lists hold their texture, so they count as users of it.
  std::unordered_map<std::string, std::shared_ptr<std::vector<Sprite>>> _sprites;
  SpriteSheetReader _spriteSheetReader;
  float _textureDetail = 1.0f;
  std::unique_ptr<PicturePrefetch> _prefetch;
};

}  // namespace engine
