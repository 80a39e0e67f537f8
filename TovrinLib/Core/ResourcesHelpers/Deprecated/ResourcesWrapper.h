#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace tovrin {

// The older static way of loading a picture: from the resource folder, or,
// when the application loads from raw bytes, decoded from them. Textures it
// decoded itself are its own to destroy.
class ResourcesWrapper {
 public:
  // The engine's textures are RGBA and filtered bilinearly; the arguments
  // are kept for the callers that name them.
  enum class TextureFormat { RGBA32 };
  enum class FilterMode { Point, Bilinear, Trilinear };

  ResourcesWrapper() = delete;

  static std::shared_ptr<engine::Texture> Load(std::string_view path, TextureFormat format = TextureFormat::RGBA32,
                                               FilterMode filterMode = FilterMode::Bilinear);
  // The raw-bytes resource `path`, or `path` + ".png", decoded; null when neither exists.
  static std::shared_ptr<engine::Texture> LoadBytes(std::string_view path, TextureFormat format = TextureFormat::RGBA32,
                                                    FilterMode filterMode = FilterMode::Bilinear);
  // A texture LoadBytes made is forgotten here (and so freed once its holders
  // let go); any other goes back to the engine's resource cache.
  static void UnloadAsset(const std::shared_ptr<engine::Texture>& assetToUnload);

  // For tests: how many textures LoadBytes made are still held here.
  static std::size_t BytesTextureCount() { return _texturesFromBytes.size(); }

 private:
  static std::vector<std::shared_ptr<engine::Texture>> _texturesFromBytes;
};

}  // namespace tovrin
