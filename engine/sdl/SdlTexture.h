#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// What a renderer's textures share with it: the SDL renderer, while it lives.
struct RenderDevice {
  SDL_Renderer* renderer = nullptr;
};

// A texture of an SDL renderer. It may outlive its renderer (a widget can
// hold one past the backend's end): it then lets go of nothing and draws nothing.
class SdlTexture : public Texture {
 public:
  // Takes ownership of `texture` (null for an empty one).
  SdlTexture(std::weak_ptr<RenderDevice> device, SDL_Texture* texture, int width, int height, std::string name);
  ~SdlTexture() override;

  // The SDL texture when it belongs to `device` and that still lives.
  SDL_Texture* HandleFor(const RenderDevice* device) const;

 protected:
  void ApplyFilter() override;

 private:
  std::weak_ptr<RenderDevice> _device;
  SDL_Texture* _texture = nullptr;
};

}  // namespace engine::sdl
