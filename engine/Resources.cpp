/*
 * Turns resource paths into files under one root folder, decodes them and keeps the results in a
 * map for each kind, keyed by the path as asked for. The caching loaders look in their map first,
 * then go through FindFile, which refuses unsafe paths, and ReadFile; failures are not stored, so
 * a later call tries again. Textures take a longer way: PrefetchTextures may start decoding early,
 * and LoadTextures collects that work, decodes the rest on several threads and creates the
 * textures on the calling thread. Sprite lists hold their texture, so unloading has to consider
 * those two maps together.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/AudioDecoder.h"
#include "engine/Cores.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/PicturePrefetch.h"
#include "engine/Renderer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAssetsFolder = "assets";

bool IsFolder(const fs::path& path) {
  // The error_code overload reports a missing or unreachable path as false instead of throwing.
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// The bytes of a picture resource; nothing, with an error line, when it is
// missing or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadPicture(const Resources& resources, std::string_view path) {
  const std::optional<fs::path> file = resources.FindFile(path, Resources::kPictureExtensions);
  if (!file) {
    // FindFile has already logged a refused path, so only a well-formed one gets this line.
    if (Resources::CheckPath(path)) {
      Log::Error("No picture '" + std::string(path) + "' (looked for .png, .jpg and .jpeg)");
    }
    return std::nullopt;
  }
  std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadFile(*file);
  if (!bytes) Log::Error("Picture '" + std::string(path) + "' cannot be read from " + file->string());
  return bytes;
}

template <typename Map>
std::size_t DropUnheld(Map& map) {
  std::size_t dropped = 0;
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.use_count() == 1) {
      it = map.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

template <typename Map>
void DropPointer(Map& map, const void* asset) {
  std::erase_if(map, [asset](const auto& entry) { return entry.second.get() == asset; });
}

}  // namespace

Resources::Resources(fs::path root) : _root(std::move(root)) {}

Resources::~Resources() = default;

fs::path Resources::FindRoot(const fs::path& executableFolder, const fs::path& chosen) {
  // A chosen folder that does not exist gives an empty path; the other places are not tried in its
  // stead.
  if (!chosen.empty()) return IsFolder(chosen) ? chosen : fs::path();
  if (!executableFolder.empty()) {
    const fs::path beside = executableFolder / kAssetsFolder;
    if (IsFolder(beside)) return beside;
  }
  const fs::path source = fs::path(HICKORY_SOURCE_DIR) / kAssetsFolder;
  return IsFolder(source) ? source : fs::path();
}

std::optional<std::string> Resources::CheckPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) {
    return std::nullopt;
  }
  std::size_t start = 0;
  // The bound is <= so that a trailing slash is seen: for "a/" the second turn starts at 2, the
  // path's size, finds an empty part and refuses the path.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    start = end + 1;
  }
  return std::string(path);
}

std::optional<fs::path> Resources::FindFile(std::string_view path, std::span<const std::string_view> extensions) const {
  const std::optional<std::string> checked = CheckPath(path);
  if (!checked) {
    Log::Error("Incorrect resource path '" + std::string(path) + "'");
    return std::nullopt;
  }
  if (extensions.empty()) {
    const fs::path file = _root / *checked;
    return IsFile(file) ? std::optional<fs::path>(file) : std::nullopt;
  }
  for (const std::string_view extension : extensions) {
    // The extension is appended rather than replaced, so a name with a dot keeps it: "Level1.5"
    // becomes "Level1.5.png". The first extension that exists wins.
    const fs::path file = _root / (*checked + std::string(extension));
    if (IsFile(file)) return file;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file does not set bad(), so an empty file gives an empty vector and
  // only a read error gives nothing.
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
  const std::string key(path);
  if (const auto cached = _texts.find(key); cached != _texts.end()) return cached->second;

  std::optional<fs::path> file = FindFile(path);
  // Checking the path again keeps a refused one from being logged twice by a second FindFile.
  if (!file && CheckPath(path)) file = FindFile(path, kTextExtensions);
  if (!file) return nullptr;
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(*file);
  if (!bytes) {
    Log::Error("Resource '" + key + "' cannot be read from " + file->string());
    return nullptr;
  }
  auto asset = std::make_shared<TextAsset>(fs::path(key).filename().string(), std::move(*bytes));
  // The key is the path as asked for, so "Menu" and "Menu.txt" are cached as two separate assets
  // even when they name one file.
  _texts.emplace(key, asset);
  return asset;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
  const std::string key(path);
  if (const auto cached = _clips.find(key); cached != _clips.end()) return cached->second;

  const std::optional<fs::path> file = FindFile(path, kAudioExtensions);
  if (!file) {
    if (CheckPath(path)) Log::Error("No audio clip '" + key + "' (looked for .ogg and .wav)");
    return nullptr;
  }
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(*file);
  if (!bytes) {
    Log::Error("Audio clip '" + key + "' cannot be read from " + file->string());
    return nullptr;
  }
  AudioDecoder::Result decoded = AudioDecoder::Decode(*bytes);
  if (!decoded.pcm) {
    Log::Error("Audio clip '" + key + "' cannot be read: " + decoded.error);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(fs::path(key).filename().string(), decoded.pcm->sampleRate,
                                          decoded.pcm->channels, std::move(decoded.pcm->samples));
  clip->SetResourcePath(key);
  _clips.emplace(key, clip);
  return clip;
}

Image Resources::LoadImage(std::string_view path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadPicture(*this, path);
  if (!bytes) return {};
  return DecodeImage(*bytes, path);
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path, Renderer& renderer) {
  const std::string key(path);
  // LoadTextures answers one entry for each path, null on failure, so front() always has something
  // to read.
  return LoadTextures(std::span(&key, 1), renderer).front();
}

std::vector<std::shared_ptr<Texture>> Resources::LoadTextures(std::span<const std::string> paths, Renderer& renderer) {
  // The pictures not cached yet are read here and decoded side by side; the
  // renderer makes their textures here, on the thread that draws.
  struct Pending {
    std::size_t index;
    std::vector<std::uint8_t> bytes;
    Image image;
    std::string error;
    std::optional<PictureSize> size;
    bool prefetched = false;
    bool unread = false;
  };
  // Prefetched pictures are asked for by path and detail, so Holds, Take and the decoding here
  // must use the same value.
  const float detail = _textureDetail;
  std::vector<Pending> pending;
  std::vector<std::size_t> toDecode;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (_textures.contains(paths[i])) continue;
    const bool repeated = std::any_of(pending.begin(), pending.end(), [&](const Pending& p) { return paths[p.index] == paths[i]; });
    if (repeated) continue;
    if (_prefetch && _prefetch->Holds(paths[i], detail)) {
      pending.push_back({i, {}, {}, {}, {}, true, false});
    } else if (std::optional<std::vector<std::uint8_t>> bytes = ReadPicture(*this, paths[i])) {
      const std::optional<PictureSize> size = PictureSizeOf(*bytes);
      // An index is kept instead of a pointer because pending may reallocate as it grows.
      toDecode.push_back(pending.size());
      pending.push_back({i, std::move(*bytes), {}, {}, size, false, false});
    }
  }

  const auto decode = [&pending, &toDecode, detail](std::size_t first, std::size_t step) {
    // Each thread takes every step-th picture from its own start: with 5 pictures and 2 threads,
    // one decodes 0, 2 and 4 and the other 1 and 3. No element is shared, and neither vector
    // changes size meanwhile, so no lock is needed.
    for (std::size_t k = first; k < toDecode.size(); k += step) {
      Pending& p = pending[toDecode[k]];
      p.image = DecodeOffThread(p.bytes, detail, p.error);
    }
  };
  const std::size_t threads =
      std::min<std::size_t>(toDecode.size(), std::max(1u, AvailableCores()));
  std::vector<std::thread> helpers;
  for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(decode, t, threads);
  // The calling thread takes the first share. With nothing to decode, threads is 0, no helper
  // starts and this loop ends at once.
  decode(0, std::max<std::size_t>(threads, 1));
  // The helpers write into pending, so all must finish before it is read.
  for (std::thread& helper : helpers) helper.join();

  for (Pending& p : pending) {
    if (!p.prefetched) continue;
    if (std::optional<PicturePrefetch::Picture> picture = _prefetch->Take(paths[p.index], detail)) {
      p.image = std::move(picture->image);
      p.size = picture->size;
    } else if (std::optional<std::vector<std::uint8_t>> bytes = ReadPicture(*this, paths[p.index])) {
      // It did not decode ahead: this time it says why.
      p.size = PictureSizeOf(*bytes);
      p.image = DecodeOffThread(*bytes, detail, p.error);
    } else {
      p.unread = true;
    }
  }
  if (_prefetch && _prefetch->AllTaken()) _prefetch.reset();

  for (Pending& p : pending) {
    const std::string& key = paths[p.index];
    if (p.image.Empty()) {
      // A picture that could not be read has said so already.
      if (!p.unread) Log::Error("Cannot decode " + key + ": " + p.error);
      continue;
    }
    std::shared_ptr<Texture> texture =
        renderer.CreateTexture(std::move(p.image), fs::path(key).filename().string(), p.size);
    // An empty texture is not cached, so the answer below is null and the next call tries the
    // picture again.
    if (texture && !texture->Empty()) _textures.emplace(key, std::move(texture));
    // Each picture's bytes go as soon as its texture is made.
    std::vector<std::uint8_t>().swap(p.bytes);
  }

  std::vector<std::shared_ptr<Texture>> textures;
  textures.reserve(paths.size());
  for (const std::string& path : paths) {
    const auto cached = _textures.find(path);
    textures.push_back(cached == _textures.end() ? nullptr : cached->second);
  }
  return textures;
}

void Resources::PrefetchTextures(std::span<const std::string> paths) {
  std::vector<PicturePrefetch::File> files;
  for (const std::string& path : paths) {
    // CheckPath comes before FindFile so that a refused path stays silent here and is logged only
    // when it is really loaded.
    if (_textures.contains(path) || !CheckPath(path)) continue;
    const bool repeated = std::any_of(files.begin(), files.end(), [&](const auto& file) { return file.key == path; });
    if (repeated) continue;
    if (std::optional<fs::path> file = FindFile(path, kPictureExtensions)) files.push_back({path, std::move(*file)});
  }
  _prefetch.reset();
  if (files.empty()) return;
  // One thread a core, although the main thread goes on starting the game
  // meanwhile: where the cores are few, the pictures are what it waits for.
  _prefetch = std::make_unique<PicturePrefetch>(std::move(files), _textureDetail, AvailableCores());
}

std::shared_ptr<Texture> Resources::MakeTexture(std::span<const std::uint8_t> bytes, std::string_view name,
                                                std::string_view textureName, Renderer& renderer) const {
  Image image = DecodeImage(bytes, name, _textureDetail);
  // The size comes from the encoded bytes, not from the image, which may have been reduced; the
  // texture thus answers the full picture size.
  return renderer.CreateTexture(std::move(image), textureName, PictureSizeOf(bytes));
}

void Resources::SetTextureDetail(float scale) {
  // NaN is tested first because clamp would let it through: its comparisons are all false.
  _textureDetail = std::isnan(scale) ? 1.0f : std::clamp(scale, kMinTextureDetail, 1.0f);
}

void Resources::SetTextureHalvings(int halvings) {
  SetTextureDetail(std::ldexp(1.0f, -std::clamp(halvings, 0, kMaxTextureHalvings)));
}

int Resources::TextureHalvings() const {
  // For a detail of 0.3 the first step passes (0.5 >= 0.3) and the second fails (0.25 < 0.3), so
  // the answer is 1.
  int halvings = 0;
  while (halvings < kMaxTextureHalvings && std::ldexp(1.0f, -(halvings + 1)) >= _textureDetail) ++halvings;
  return halvings;
}

std::vector<Sprite> Resources::LoadSprites(std::string_view path, Renderer& renderer) {
  const std::string key(path);
  // The caller gets a copy of the list, so changing it leaves the cached one as it was.
  if (const auto cached = _sprites.find(key); cached != _sprites.end()) return *cached->second;

  const std::shared_ptr<Texture> texture = LoadTexture(path, renderer);
  if (!texture) return {};

  std::optional<std::vector<SpriteRegion>> regions;
  if (_spriteSheetReader) {
    for (const std::string_view extension : kPictureExtensions) {
      // For "Atlases/Kitchen" this tries "Atlases/Kitchen.png.meta" first; the first description
      // found ends the search, even if the reader gets no sprites from it.
      const std::string description = key + std::string(extension) + std::string(kDescriptionExtension);
      if (const std::shared_ptr<TextAsset> text = LoadText(description)) {
        regions = _spriteSheetReader(text->Text());
        // The text is needed only for this reading, so it does not stay in the cache.
        Unload(text);
        break;
      }
    }
  }

  auto sprites = std::make_shared<std::vector<Sprite>>();
  if (regions && !regions->empty()) {
    for (const SpriteRegion& region : *regions) {
      Sprite sprite;
      sprite.name = region.name;
      sprite.texture = texture;
      sprite.rect = region.rect;
      sprite.pixelsPerUnit = region.pixelsPerUnit;
      sprites->push_back(std::move(sprite));
    }
  } else {
    Sprite whole = Sprite::WholeTexture(texture, texture->Name());
    whole.pixelsPerUnit = kDefaultPixelsPerUnit;
    sprites->push_back(std::move(whole));
  }
  _sprites.emplace(key, sprites);
  return *sprites;
}

void Resources::UnloadPointer(const void* asset) {
  if (!asset) return;
  DropPointer(_texts, asset);
  DropPointer(_clips, asset);
  DropPointer(_textures, asset);
  // A texture's sprites go with it.
  std::erase_if(_sprites, [asset](const auto& entry) {
    // Looking at the first sprite is enough, since LoadSprites gives one texture to the whole
    // list.
    return entry.second.get() == asset || (!entry.second->empty() && entry.second->front().texture.get() == asset);
  });
}

bool Resources::UnloadTextureIfUnheld(std::string_view path) {
  const std::string key(path);
  const auto texture = _textures.find(key);
  if (texture == _textures.end()) return false;
  const auto sprites = _sprites.find(key);
  // The cache's own sprite list counts once per sprite as a holder of the texture.
  const bool spritesUnheld = sprites == _sprites.end() || sprites->second.use_count() == 1;
  const long cacheHolders = 1 + (sprites == _sprites.end() ? 0 : static_cast<long>(sprites->second->size()));
  // A sheet of 4 sprites gives 5 cache holders, so a use count of 6 means somebody outside has the
  // texture. Sprites handed out by LoadSprites are copies: they raise this count, not that of the
  // list.
  if (!spritesUnheld || texture->second.use_count() > cacheHolders) return false;
  if (sprites != _sprites.end()) _sprites.erase(sprites);
  _textures.erase(texture);
  return true;
}

std::size_t Resources::UnloadUnused() {
  // Pictures decoded ahead but never asked for are released too, and are not part of the answer.
  _prefetch.reset();
  // Sprite lists first: they are what keeps a texture in use.
  return DropUnheld(_sprites) + DropUnheld(_textures) + DropUnheld(_texts) + DropUnheld(_clips);
}

}  // namespace engine
