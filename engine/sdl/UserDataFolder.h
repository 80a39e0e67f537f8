#pragma once

#include <filesystem>

namespace engine::sdl {

// The per-user folder where the game keeps its data (created if missing);
// empty when the system offers none.
std::filesystem::path UserDataFolder();

}  // namespace engine::sdl
