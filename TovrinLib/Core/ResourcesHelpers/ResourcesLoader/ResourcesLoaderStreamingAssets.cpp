/*
 * Resolves asset paths against the open bundles, decodes the first match that fits the requested
 * kind and remembers the object in its bundle. The constructor hands the loader to the scene's
 * helper, which can open bundles through it; with none open, a load throws and a sprite lookup
 * comes back empty. Loads and sprite lookups share the same matching and decoding steps, so a
 * remembered picture can serve both. Open bundles and their names sit in two vectors matched by
 * index, which must change together.
 */
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderStreamingAssets.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBytes.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/StreamingAssetsHelperBase.h"
#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "engine/AudioDecoder.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Works byte by byte; the unsigned char parameter keeps bytes above 127 from reaching
  // std::tolower as negative values, which is undefined.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Gives the extension with its dot, so "pages/hour_1.png" gives ".png". A dot before the last
// slash belongs to a folder: "v1.2/readme" gives an empty string.
std::string Extension(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return name.substr(dot);
}

bool IsAudio(const std::string& extension) { return extension == ".ogg" || extension == ".wav"; }

bool IsPicture(const std::string& extension) {
  const auto& pictures = ResourcesLoaderBytes::kPictureExtensions;
  return std::find(pictures.begin(), pictures.end(), extension) != pictures.end();
}

bool Fits(const std::string& name, ResourcesLoaderBase::AssetKind kind) {
  const std::string extension = Extension(name);
  switch (kind) {
    case ResourcesLoaderBase::AssetKind::AudioClip:
      return IsAudio(extension);
    case ResourcesLoaderBase::AssetKind::Texture:
      return IsPicture(extension);
    case ResourcesLoaderBase::AssetKind::Text:
      // Text is whatever is neither sound nor picture, including a name with no extension.
      return !IsAudio(extension) && !IsPicture(extension);
    case ResourcesLoaderBase::AssetKind::AssetBundle:
      // Bundles are not found inside bundles, so asking for this kind ends in IncorrectAssetName.
      return false;
  }
  return false;
}

// The kind is part of the key so that one asset loaded as two kinds is remembered as two objects.
// Callers cast the stored void pointer back by kind, and a shared key would hand them the wrong
// type.
std::string CacheKey(const std::string& name, ResourcesLoaderBase::AssetKind kind) {
  return name + "#" + std::to_string(static_cast<int>(kind));
}

std::string Stem(const std::string& name) { return std::filesystem::path(name).stem().string(); }

}  // namespace

ResourcesLoaderStreamingAssets::ResourcesLoaderStreamingAssets(engine::Scene& scene) : ResourcesLoaderBase(scene) {
  // The list of available bundles is filled before the helper runs, because Init receives this
  // loader while the constructor is still at work and may read that list or call LoadBundles.
  if (engine::Resources* resources = SceneResources()) {
    _allAssetBundlesFileNames = engine::AssetBundle::List(resources->StreamingAssetsPath());
  }
  StreamingAssetsHelperBase* helper = scene.FindComponent<StreamingAssetsHelperBase>(true);
  if (helper) {
    _helper = helper;
    helper->Init(*this);
  } else {
    engine::Log::Warning("Can't find StreamingAssetsHelper.");
  }
}

void ResourcesLoaderStreamingAssets::SetNavigationController(NavigationControllerBase* navigationController) {
  // Without a helper there is nobody to tell.
  if (_helper) _helper->InitNavigationControllerActions(navigationController);
}

void ResourcesLoaderStreamingAssets::LoadBundles(const std::vector<std::string>& loadPaths, bool isLoadAsync) {
  engine::Resources* resources = SceneResources();
  if (!resources) return;
  for (const std::string& name : loadPaths) {
    // Names are recorded as the loop goes, so a name given twice in loadPaths is also opened once.
    if (std::find(_loadedAssetBundlesFileNames.begin(), _loadedAssetBundlesFileNames.end(), name) !=
        _loadedAssetBundlesFileNames.end()) {
      continue;
    }
    std::unique_ptr<engine::AssetBundle> bundle = engine::AssetBundle::Open(resources->StreamingAssetsPath(), name);
    // A bundle that fails to open is skipped without being recorded, so a later call tries it
    // again.
    if (!bundle) continue;
    // Name and bundle are added as a pair; the unload methods rely on both having the same index.
    _loadedAssetBundlesFileNames.push_back(name);
    _loadedAssetBundles.push_back(std::move(bundle));
  }
}

void ResourcesLoaderStreamingAssets::UnloadBundle(std::string_view name, bool isUnloadAllLoadedObjects) {
  const auto it = std::find_if(_loadedAssetBundles.begin(), _loadedAssetBundles.end(),
                               [&](const auto& bundle) { return bundle->Name() == name; });
  if (it == _loadedAssetBundles.end()) return;
  engine::Log::Info("Unloading Bundle " + (*it)->Name());
  (*it)->Unload(isUnloadAllLoadedObjects);
  // The index is taken before the erase, which invalidates the iterator, and then removes the name
  // at the same position.
  const auto index = it - _loadedAssetBundles.begin();
  _loadedAssetBundles.erase(it);
  _loadedAssetBundlesFileNames.erase(_loadedAssetBundlesFileNames.begin() + index);
}

void ResourcesLoaderStreamingAssets::UnloadAsset(const std::shared_ptr<void>& asset, AssetKind kind) {
  // The asset is compared by address with the open bundles. A texture, clip or text matches none
  // of them and goes straight to UnloadUnused.
  const auto it = std::find_if(_loadedAssetBundles.begin(), _loadedAssetBundles.end(),
                               [&](const auto& bundle) { return bundle.get() == asset.get(); });
  if (it != _loadedAssetBundles.end()) {
    (*it)->Unload(false);
    const auto index = it - _loadedAssetBundles.begin();
    _loadedAssetBundles.erase(it);
    _loadedAssetBundlesFileNames.erase(_loadedAssetBundlesFileNames.begin() + index);
  }
  UnloadUnused();
}

void ResourcesLoaderStreamingAssets::UnloadUnused() {
  if (engine::Resources* resources = Scene().Service<engine::Resources>()) resources->UnloadUnused();
}

std::shared_ptr<void> ResourcesLoaderStreamingAssets::LoadAsset(std::string_view path, AssetKind kind) {
  // "Pages/Hour_1" becomes "Assets/Resources/Pages/Hour_1" here and is put in lower case by the
  // search.
  return FindAssetByFullPath(std::string(kResourcesPrefix) + std::string(path), kind);
}

// Names are compared as the bundle gives them, so `lower` must already be in lower case. For
// "a/hour_1", the names "a/hour_1" and "a/hour_1.png" match, while "a/hour_1.png.meta" does not,
// because a second dot follows.
std::vector<std::string> ResourcesLoaderStreamingAssets::Matches(const engine::AssetBundle& bundle,
                                                                 const std::string& lower) {
  std::vector<std::string> exact;
  std::vector<std::string> withExtension;
  for (const std::string& name : bundle.AssetNames()) {
    if (name == lower) {
      exact.push_back(name);
    } else if (name.size() > lower.size() + 1 && name.starts_with(lower) && name[lower.size()] == '.' &&
               name.find_first_of("./", lower.size() + 1) == std::string::npos) {
      // Only a whole extension may follow: "hour_1" is never "hour_10".
      withExtension.push_back(name);
    }
  }
  exact.insert(exact.end(), withExtension.begin(), withExtension.end());
  return exact;
}

std::shared_ptr<void> ResourcesLoaderStreamingAssets::FindAssetByFullPath(std::string_view assetName, AssetKind kind) {
  const std::string lower = Lower(assetName);
  for (const auto& bundle : _loadedAssetBundles) {
    for (const std::string& name : Matches(*bundle, lower)) {
      // Several assets may share a name and differ by extension; with "intro.ogg" and "intro.png"
      // in a bundle, the requested kind decides which one is read.
      if (!Fits(name, kind)) continue;
      // An asset that cannot be read or decoded does not end the search: the next match, or the
      // next bundle, gets its turn.
      if (std::shared_ptr<void> object = LoadFromBundle(*bundle, name, kind)) return object;
    }
  }
  throw IncorrectAssetName(lower);
}

std::shared_ptr<void> ResourcesLoaderStreamingAssets::LoadFromBundle(engine::AssetBundle& bundle,
                                                                     const std::string& name, AssetKind kind) {
  // Only successes are remembered below, so an asset that failed is read again on the next
  // request.
  const std::string key = CacheKey(name, kind);
  if (std::shared_ptr<void> cached = bundle.Cached(key)) return cached;
  if (kind == AssetKind::Texture) {
    std::shared_ptr<engine::Texture> texture = TextureFromBundle(bundle, name);
    if (texture) bundle.Remember(key, texture);
    return texture;
  }

  std::optional<std::vector<std::uint8_t>> bytes = bundle.ReadAsset(name);
  if (!bytes) return nullptr;
  std::shared_ptr<void> object;
  if (kind == AssetKind::AudioClip) {
    engine::AudioDecoder::Result decoded = engine::AudioDecoder::Decode(*bytes);
    if (!decoded.pcm) {
      engine::Log::Error("Audio clip '" + name + "' in bundle '" + bundle.Name() + "' cannot be read: " +
                         decoded.error);
      return nullptr;
    }
    // The clip is named by the bare file name, so "sounds/click.ogg" becomes "click"; the full
    // asset name is kept as its resource path.
    auto clip = std::make_shared<engine::AudioClip>(Stem(name), decoded.pcm->sampleRate, decoded.pcm->channels,
                                                    std::move(decoded.pcm->samples));
    clip->SetResourcePath(name);
    object = clip;
  } else {
    object = std::make_shared<engine::TextAsset>(Stem(name), std::move(*bytes));
  }
  bundle.Remember(key, object);
  return object;
}

std::shared_ptr<engine::Texture> ResourcesLoaderStreamingAssets::TextureFromBundle(engine::AssetBundle& bundle,
                                                                                   const std::string& name) {
  // Making a texture needs the renderer, so without one the picture counts as not found and the
  // caller moves on.
  engine::Renderer* renderer = SceneRenderer();
  if (!renderer) return nullptr;
  const std::optional<std::vector<std::uint8_t>> bytes = bundle.ReadAsset(name);
  if (!bytes) return nullptr;
  engine::Resources* resources = SceneResources();
  if (!resources) return nullptr;
  std::shared_ptr<engine::Texture> texture = resources->MakeTexture(*bytes, name, Stem(name), *renderer);
  // An empty texture is turned into null so that it is neither remembered nor returned as a match.
  return texture && !texture->Empty() ? texture : nullptr;
}

std::vector<engine::Sprite> ResourcesLoaderStreamingAssets::ExtractSprites(std::string_view path,
                                                                           const std::shared_ptr<engine::Texture>&) {
  // The extension is dropped because Matches accepts any single extension after the name.
  // "Pages/a.png" is searched as "Pages/a", then as "Assets/Resources/Pages/a".
  const std::string stripped = WithoutExtension(path);
  std::vector<engine::Sprite> sprites = FindSpritesByFullPath(stripped);
  // Pictures that Load found live under the resources prefix; look there too.
  if (sprites.empty()) sprites = FindSpritesByFullPath(std::string(kResourcesPrefix) + stripped);
  return sprites;
}

// Follows the same search as FindAssetByFullPath, but a miss gives an empty list instead of an
// exception, which lets ExtractSprites try its second name.
std::vector<engine::Sprite> ResourcesLoaderStreamingAssets::FindSpritesByFullPath(std::string_view assetName) {
  const std::string lower = Lower(assetName);
  for (const auto& bundle : _loadedAssetBundles) {
    for (const std::string& name : Matches(*bundle, lower)) {
      if (!Fits(name, AssetKind::Texture)) continue;
      const std::shared_ptr<void> object = LoadFromBundle(*bundle, name, AssetKind::Texture);
      // The cast is valid because LoadFromBundle made this pointer from a Texture pointer for the
      // Texture kind.
      const auto texture = std::static_pointer_cast<engine::Texture>(object);
      if (!texture) continue;

      std::optional<std::vector<SpriteInfo>> infos;
      float pixelsPerUnit = YAMLParser::DefaultPixelsPerUnit;
      // The description is the asset named after the whole picture name, such as "a/b.png.meta".
      // Without it, the default pixels per unit stay in force.
      if (const auto description = bundle->ReadAsset(name + ".meta")) {
        const std::string_view text(reinterpret_cast<const char*>(description->data()), description->size());
        infos = YAMLParser::ParseSpritesRect(text);
        pixelsPerUnit = YAMLParser::ParseSpriteSize(text);
      }
      std::vector<engine::Sprite> sprites;
      if (infos && !infos->empty()) {
        for (const SpriteInfo& info : *infos) {
          engine::Sprite sprite;
          sprite.name = info.Name;
          sprite.texture = texture;
          sprite.rect = info.Rect;
          // A sprite's own size wins when it is positive; zero or less falls back to the picture's
          // value.
          sprite.pixelsPerUnit = info.Size > 0.0f ? info.Size : pixelsPerUnit;
          sprites.push_back(std::move(sprite));
        }
      } else {
        // With no description, or one that lists no sprites, the whole picture becomes one sprite
        // named after the texture.
        engine::Sprite whole = engine::Sprite::WholeTexture(texture, texture->Name());
        whole.pixelsPerUnit = pixelsPerUnit;
        sprites.push_back(std::move(whole));
      }
      if (!sprites.empty()) return sprites;
    }
  }
  return {};
}

}  // namespace tovrin
