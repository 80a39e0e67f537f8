/*
 * Asks SDL for the per-user data path and frees SDL's string once copied.
 */
#include "engine/sdl/UserDataFolder.h"

#include <SDL.h>

namespace engine::sdl {

std::filesystem::path UserDataFolder() {
  char* path = SDL_GetPrefPath("Tovrin", "Hickory");
  if (!path) return {};
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace engine::sdl
