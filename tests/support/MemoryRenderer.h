#pragma once

#include <memory>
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

  std::shared_ptr<engine::Texture> CreateTexture(const engine::Image& image, std::string_view name) override {
    ++_texturesCreated;
    return std::make_shared<MemoryTexture>(image.Width(), image.Height(), std::string(name));
  }
  void Submit(const engine::DrawList&) override {}
  int OutputWidth() const override { return 0; }
  int OutputHeight() const override { return 0; }
};

}  // namespace testing_support
