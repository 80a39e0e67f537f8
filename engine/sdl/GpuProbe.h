#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::sdl {

// Whether a window should draw on the GPU. Where a display has none, SDL
// still offers OpenGL, drawn on the processor by a driver that costs tens
// of megabytes and more time than the engine's own software renderer: such
// a display is told apart first without loading any driver, then by the
// name the OpenGL driver gives itself.

// Why this system has no GPU to draw with, told without loading a driver:
// software OpenGL asked for in the environment, or (on a desktop Linux) no
// graphics device at all. Empty when there may be a GPU.
std::optional<std::string> NoGpuReason(std::string_view videoDriver);

// The name the current OpenGL context's driver gives ("llvmpipe (LLVM
// 15.0.6, 256 bits)"); empty without one.
std::string CurrentGlRendererName();

// Whether an OpenGL driver of that name draws on the processor.
bool IsSoftwareGl(std::string_view rendererName);

}  // namespace engine::sdl
