/*
 * Passes loads and sprite extraction to an inner default loader built on the same scene. The
 * bundles it is given form a separate list that loads do not consult; it serves the is-loaded
 * question and the final unload.
 */
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderFromAssetBundle.h"

#include <algorithm>
#include <cctype>

namespace tovrin {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

ResourcesLoaderFromAssetBundle::ResourcesLoaderFromAssetBundle(engine::Scene& scene)
    : ResourcesLoaderBase(scene), _default(scene) {}

std::shared_ptr<void> ResourcesLoaderFromAssetBundle::LoadAsset(std::string_view path, AssetKind kind) {
  return _default.LoadAsset(path, kind);
}

std::vector<engine::Sprite> ResourcesLoaderFromAssetBundle::ExtractSprites(
    std::string_view path, const std::shared_ptr<engine::Texture>& texture) {
  return _default.ExtractSprites(path, texture);
}

void ResourcesLoaderFromAssetBundle::FindAssetByFullPath(std::string_view assetName) const {
  throw IncorrectAssetName(Lower(assetName));
}

void ResourcesLoaderFromAssetBundle::FindAssetsByFullPath(std::string_view assetName) const {
  throw IncorrectAssetName(Lower(assetName));
}

void ResourcesLoaderFromAssetBundle::UnloadAllAssetBundles() {
  for (const auto& bundle : _assetBundles) {
    // With true the objects made from the bundle go as well, so nothing may still be using them.
    if (bundle) bundle->Unload(true);
  }
  // Once the list is empty, a second call does nothing and IsAssetBundleLoaded answers false.
  _assetBundles.clear();
}

bool ResourcesLoaderFromAssetBundle::IsAssetBundleLoaded(std::string_view assetBundleName) const {
  return std::any_of(_assetBundles.begin(), _assetBundles.end(),
                     [&](const auto& bundle) { return bundle && bundle->Name() == assetBundleName; });
}

}  // namespace tovrin
