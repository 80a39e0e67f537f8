/*
 * Ties an SDL texture to its renderer's lifetime through a weak reference, which is checked before
 * the handle is destroyed, handed out or given a filter.
 */
#include "engine/sdl/SdlTexture.h"

#include <SDL.h>

namespace engine::sdl {

SdlTexture::SdlTexture(std::weak_ptr<RenderDevice> device, SDL_Texture* texture, int width, int height,
                       std::string name)
    : Texture(texture ? width : 0, texture ? height : 0, std::move(name)),
      _device(std::move(device)),
      _texture(texture) {}

SdlTexture::~SdlTexture() {
  // A destroyed SDL renderer already took its textures with it.
  if (_texture && !_device.expired()) SDL_DestroyTexture(_texture);
}

// An expired device is never compared by address, so a new one at the same address cannot match.
SDL_Texture* SdlTexture::HandleFor(const RenderDevice* device) const {
  const std::shared_ptr<RenderDevice> own = _device.lock();
  return own && own.get() == device ? _texture : nullptr;
}

void SdlTexture::ApplyFilter() {
  if (!_texture || _device.expired()) return;
  SDL_SetTextureScaleMode(_texture, Filter() == TextureFilter::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

}  // namespace engine::sdl
