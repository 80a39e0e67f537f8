/*
 * Creates textures without keeping any pixels: the inherited TextureSize settles the dimensions,
 * and the caller gets a shared object holding those and the name.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace testing_support {

// A renderer whose textures are only their size and name: enough for tests of
// loading, which never draw.
class MemoryRenderer : public engine::Renderer {
 public:
  class MemoryTexture : public engine::Texture {
   public:
    MemoryTexture(int width, int height, std::string name) : Texture(width, height, std::move(name)) {}
  };

  using engine::Renderer::CreateTexture;
  std::shared_ptr<engine::Texture> CreateTexture(const engine::Image& image, std::string_view name,
                                                 std::optional<engine::PictureSize> sourceSize) override {
    ++_texturesCreated;
    // The optional source size has its say here, so the dimensions are not simply read off the
    // image.
    const engine::PictureSize size = TextureSize(image, sourceSize);
    return std::make_shared<MemoryTexture>(size.width, size.height, std::string(name));
  }
  int OutputWidth() const override { return 0; }
  int OutputHeight() const override { return 0; }

 protected:
  // Answers false for every texture and leaves the shared pointer argument untouched.
  bool Draws(const engine::Texture&, std::shared_ptr<const void>&) const override { return false; }
};

}  // namespace testing_support
