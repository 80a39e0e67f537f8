/*
 * Decodes image files from the resource folder into textures, cuts them into sprites by their
 * descriptions, and counts who uses each picture. Loading and cutting meet in one static map keyed
 * by the path without its picture extension, so all instances share the entries. A loaded picture
 * is only watched there through a weak pointer; Cut turns that into a real hold, which UnloadAsset
 * ends when the count reaches zero. Batches, releases and other kinds of asset are passed to an
 * inner default loader.
 */
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBytes.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace tovrin {

// The key has no picture extension, so "Pages/a" and "Pages/a.png" reach the same entry.
std::map<std::string, ResourcesLoaderBytes::Entry, std::less<>> ResourcesLoaderBytes::_texturesFromBytes;
int ResourcesLoaderBytes::_instances = 0;

namespace {

constexpr std::string_view kDescriptionExtension = ".meta";

// The engine's textures have no wrap setting of their own; the description's
// is kept beside them for as long as the texture lives.
struct WrapModeNote {
  // Weak, so that the note doesn't keep the texture alive and shows when its address no longer
  // means this texture.
  std::weak_ptr<engine::Texture> texture;
  TextureWrapMode mode = TextureWrapMode::Clamp;
};

std::unordered_map<const engine::Texture*, WrapModeNote>& WrapModes() {
  static std::unordered_map<const engine::Texture*, WrapModeNote> notes;
  return notes;
}

void NoteWrapMode(const std::shared_ptr<engine::Texture>& texture, TextureWrapMode mode) {
  auto& notes = WrapModes();
  // A new texture may get the address of a freed one, so dead notes are swept out before one is
  // added; this also keeps the table from growing.
  std::erase_if(notes, [](const auto& note) { return note.second.texture.expired(); });
  notes[texture.get()] = {texture, mode};
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

ResourcesLoaderBytes::ResourcesLoaderBytes(engine::Scene& scene) : ResourcesLoaderBase(scene), _default(scene) {
  ++_instances;
}

ResourcesLoaderBytes::~ResourcesLoaderBytes() {
  // Entries outlive a single loader, since another instance may still use them.
  if (--_instances == 0) ForgetAll();
}

std::string ResourcesLoaderBytes::PictureKey(std::string_view path) {
  // Only these exact lower-case endings are cut: "Pages/a.PNG" stays as it is. The size test keeps
  // a path that is nothing but ".png" from becoming an empty key.
  for (const std::string_view extension : kPictureExtensions) {
    if (path.size() > extension.size() && path.ends_with(extension)) {
      return std::string(path.substr(0, path.size() - extension.size()));
    }
  }
  return std::string(path);
}

TextureWrapMode ResourcesLoaderBytes::WrapModeOf(const engine::Texture& texture) {
  const auto& notes = WrapModes();
  const auto it = notes.find(&texture);
  return it == notes.end() || it->second.texture.expired() ? TextureWrapMode::Clamp : it->second.mode;
}

int ResourcesLoaderBytes::UserCount(std::string_view path) {
  const Entry* entry = LiveEntry(PictureKey(path));
  return entry ? entry->users : 0;
}

ResourcesLoaderBytes::Entry* ResourcesLoaderBytes::LiveEntry(const std::string& key) {
  const auto it = _texturesFromBytes.find(key);
  if (it == _texturesFromBytes.end()) return nullptr;
  // A cut picture is held by the entry itself; one only loaded counts as live while somebody
  // outside holds it.
  if (it->second.texture || !it->second.decoded.expired()) return &it->second;
  _texturesFromBytes.erase(it);
  return nullptr;
}

void ResourcesLoaderBytes::ForgetAll() { _texturesFromBytes.clear(); }

std::shared_ptr<void> ResourcesLoaderBytes::LoadAsset(std::string_view path, AssetKind kind) {
  if (kind != AssetKind::Texture) return _default.LoadAsset(path, kind);
  return LoadTexture(PictureKey(path));
}

std::vector<std::shared_ptr<engine::Texture>> ResourcesLoaderBytes::LoadTextures(const std::vector<std::string>& paths) {
  return _default.LoadTextures(paths);
}

void ResourcesLoaderBytes::ReleaseTexture(std::string_view path, std::shared_ptr<engine::Texture> texture) {
  // Cut here, or loaded alone, it is also one of this loader's users; its
  // sprites would otherwise keep it from the cache for good.
  if (texture) UnloadAsset(texture, AssetKind::Texture);
  // Moved, because a copy left in this parameter would still be a hold while the default loader
  // checks whether anyone else has the picture.
  _default.ReleaseTexture(path, std::move(texture));
}

std::shared_ptr<engine::TextAsset> ResourcesLoaderBytes::FindDescription(const std::string& path) const {
  engine::Resources* resources = SceneResources();
  if (!resources) return nullptr;
  for (const std::string_view extension : kPictureExtensions) {
    const std::string description = path + std::string(extension) + std::string(kDescriptionExtension);
    if (std::shared_ptr<engine::TextAsset> text = resources->LoadText(description)) {
      // The cache lets go at once; the returned pointer keeps the text alive for the caller.
      resources->Unload(text);
      return text;
    }
  }
  return nullptr;
}

std::shared_ptr<engine::Texture> ResourcesLoaderBytes::LoadTexture(const std::string& path) {
  if (Entry* entry = LiveEntry(path)) {
    if (std::shared_ptr<engine::Texture> texture = entry->decoded.lock()) {
      // Each repeated load is one more user and needs an Unload of its own.
      ++entry->users;
      return texture;
    }
  }

  engine::Resources* resources = SceneResources();
  engine::Renderer* renderer = resources ? SceneRenderer() : nullptr;
  if (!renderer) return nullptr;

  std::shared_ptr<engine::TextAsset> bytes;
  // The order of the list decides between files of the same name: with both a.png and a.jpg
  // present, a.png is taken.
  for (const std::string_view extension : kPictureExtensions) {
    bytes = resources->LoadText(path + std::string(extension));
    if (bytes) break;
  }
  // A picture that doesn't exist throws, while a scene without folder or renderer has already
  // returned null above.
  if (!bytes) throw IncorrectAssetName(path);
  // The raw bytes are needed only until they are decoded.
  resources->Unload(bytes);

  const std::shared_ptr<engine::TextAsset> description = FindDescription(path);
  const TextureWrapMode wrapMode =
      description ? YAMLParser::ParseWrapMode(description->Text()) : TextureWrapMode::Clamp;

  std::shared_ptr<engine::Texture> texture =
      resources->MakeTexture(bytes->Bytes(), path + " (" + bytes->Name() + ")", FileName(path), *renderer);
  if (texture) {
    NoteWrapMode(texture, wrapMode);
    // LiveEntry has removed any dead entry of this key, so this one is new and the load is its
    // first user.
    Entry& entry = _texturesFromBytes[path];
    entry.decoded = texture;
    entry.users = 1;
  }
  return texture;
}

std::vector<engine::Sprite> ResourcesLoaderBytes::ExtractSprites(std::string_view path,
                                                                 const std::shared_ptr<engine::Texture>& texture) {
  const std::string key = PictureKey(path);
  if (Entry* found = LiveEntry(key)) {
    Entry& entry = *found;
    // Loaded here and not cut yet: its loads are its users already.
    if (!entry.texture) Cut(entry, key, entry.decoded.lock());
    // A texture of this picture made elsewhere becomes a user once, however often it is passed in.
    // After one Load the count is 1; a batch texture cut here makes it 2, and asking again with
    // the same texture leaves it at 2.
    if (texture && texture != entry.texture &&
        std::find(entry.twins.begin(), entry.twins.end(), texture) == entry.twins.end()) {
      entry.twins.push_back(texture);
      ++entry.users;
    }
    return entry.sprites;
  }
  if (!texture) {
    engine::Log::Error("ResourcesLoaderBytes: no texture to cut the sprites of '" + key + "' from");
    return {};
  }
  Entry& entry = _texturesFromBytes[key];
  // No Load counted this picture, so the cut itself is its first user, to be released by unloading
  // the same texture.
  entry.users = 1;
  Cut(entry, key, texture);
  return entry.sprites;
}

void ResourcesLoaderBytes::Cut(Entry& entry, const std::string& key,
                               const std::shared_ptr<engine::Texture>& texture) const {
  const std::shared_ptr<engine::TextAsset> description = FindDescription(key);
  std::optional<std::vector<SpriteInfo>> infos;
  // Stays in force for a picture without a description, which is then used whole.
  float picturePixelsPerUnit = YAMLParser::DefaultPixelsPerUnit;
  if (description) {
    infos = YAMLParser::ParseSpritesRect(description->Text());
    picturePixelsPerUnit = YAMLParser::ParseSpriteSize(description->Text());
  }

  entry.decoded = texture;
  // From here on the entry keeps the picture alive, and so does each sprite through its own
  // texture pointer; only erasing the entry lets go of them together.
  entry.texture = texture;
  entry.sprites.clear();
  // A description without sprites is a picture used whole, like one that
  // declares an empty list.
  if (infos && !infos->empty()) {
    for (const SpriteInfo& info : *infos) {
      engine::Sprite sprite;
      sprite.name = info.Name;
      sprite.texture = texture;
      sprite.rect = info.Rect;
      sprite.pivot = {0.5f, 0.5f};
      // A sprite without a size of its own takes the picture's.
      sprite.pixelsPerUnit = info.Size > 0.0f ? info.Size : picturePixelsPerUnit;
      entry.sprites.push_back(std::move(sprite));
    }
  } else {
    engine::Sprite whole = engine::Sprite::WholeTexture(texture, FileName(key));
    whole.pixelsPerUnit = picturePixelsPerUnit;
    entry.sprites.push_back(std::move(whole));
  }
}

void ResourcesLoaderBytes::UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) {
  if (kind != AssetKind::Texture) {
    _default.UnloadAsset(asset, kind);
    return;
  }
  // Only the pointer is known at this point, not the path, so every entry is searched for it, as
  // its decoded picture or as one of its twins.
  for (auto it = _texturesFromBytes.begin(); it != _texturesFromBytes.end(); ++it) {
    Entry& entry = it->second;
    const auto twin = std::find_if(entry.twins.begin(), entry.twins.end(),
                                   [&](const auto& t) { return t.get() == asset.get(); });
    if (entry.decoded.lock().get() != asset.get() && twin == entry.twins.end()) continue;
    if (twin != entry.twins.end()) entry.twins.erase(twin);
    // Two loads make 2 users: the first Unload leaves 1 and the entry stays, the second erases it
    // with its sprites. The loop must end here, as the erased iterator can't be advanced.
    if (--entry.users <= 0) _texturesFromBytes.erase(it);
    return;
  }
}

}  // namespace tovrin
