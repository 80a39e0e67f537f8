#pragma once

#include <filesystem>

namespace engine::sdl {

// The folder the game's executable lies in; empty when the system cannot say.
std::filesystem::path ExecutableFolder();

}  // namespace engine::sdl
