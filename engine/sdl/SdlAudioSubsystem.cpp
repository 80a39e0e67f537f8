/*
 * Pairs one SDL audio init with one quit: Hold takes it, the destructor returns it after success
 * only.
 */
#include "engine/sdl/SdlAudioSubsystem.h"

#include <SDL.h>

namespace engine::sdl {

std::unique_ptr<SdlAudioSubsystem> SdlAudioSubsystem::Hold() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  return std::unique_ptr<SdlAudioSubsystem>(new SdlAudioSubsystem());
}

SdlAudioSubsystem::~SdlAudioSubsystem() { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

}  // namespace engine::sdl
