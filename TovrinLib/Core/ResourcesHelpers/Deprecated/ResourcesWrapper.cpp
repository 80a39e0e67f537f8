/*
 * Loads a picture either through the engine's resource cache or by decoding its raw bytes, as the
 * running application's LoadType decides. Both ways take the resource folder and the renderer from
 * the current entry point's scene and give null when either is absent. Decoded textures are also
 * kept in a static list, which UnloadAsset searches first to tell them from cached ones.
 */
#include "TovrinLib/Core/ResourcesHelpers/Deprecated/ResourcesWrapper.h"

#include <algorithm>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace tovrin {

std::vector<std::shared_ptr<engine::Texture>> ResourcesWrapper::_texturesFromBytes;

namespace {

struct SceneParts {
  engine::Resources* resources = nullptr;
  engine::Renderer* renderer = nullptr;
};

// Both pointers stay null when no application is running, so callers test the pointers and not the
// entry point.
SceneParts Parts() {
  if (!EntryPointBase::Current) return {};
  engine::Scene& scene = EntryPointBase::Current->Scene();
  return {scene.Service<engine::Resources>(), scene.Service<engine::Renderer>()};
}

}  // namespace

std::shared_ptr<engine::Texture> ResourcesWrapper::Load(std::string_view path, TextureFormat format,
                                                        FilterMode filterMode) {
  if (EntryPointBase::Current && EntryPointBase::Current->LoadType == EntryPointBase::ResourcesLoadType::Bytes) {
    return LoadBytes(path, format, filterMode);
  }
  const SceneParts parts = Parts();
  if (!parts.resources || !parts.renderer) return nullptr;
  return parts.resources->LoadTexture(path, *parts.renderer);
}

std::shared_ptr<engine::Texture> ResourcesWrapper::LoadBytes(std::string_view path, TextureFormat, FilterMode) {
  const SceneParts parts = Parts();
  if (!parts.resources || !parts.renderer) return nullptr;
  std::shared_ptr<engine::TextAsset> bytes = parts.resources->LoadText(path);
  // A path without its extension gets a second try: "Pages/a" is then read as "Pages/a.png".
  if (!bytes) bytes = parts.resources->LoadText(std::string(path) + ".png");
  if (!bytes) return nullptr;
  // The raw bytes are needed only until they are decoded.
  parts.resources->Unload(bytes);
  std::shared_ptr<engine::Texture> texture =
      parts.resources->MakeTexture(bytes->Bytes(), std::string(path), std::string(path), *parts.renderer);
  // Held so that UnloadAsset can recognise it later; a failed decode adds nothing.
  if (texture) _texturesFromBytes.push_back(texture);
  return texture;
}

void ResourcesWrapper::UnloadAsset(const std::shared_ptr<engine::Texture>& assetToUnload) {
  if (!assetToUnload) return;
  const auto made = std::find(_texturesFromBytes.begin(), _texturesFromBytes.end(), assetToUnload);
  if (made != _texturesFromBytes.end()) {
    // Drops this list's hold only; the texture lives on while a caller still has it.
    _texturesFromBytes.erase(made);
    return;
  }
  if (engine::Resources* resources = Parts().resources) resources->Unload(assetToUnload);
}

}  // namespace tovrin
