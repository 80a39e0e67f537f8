/*
 * Finds signs that OpenGL would be drawn by the processor, in two stages. NoGpuReason looks at
 * environment variables and device files and needs no OpenGL context. CurrentGlRendererName needs
 * a current one, and its answer can be passed to IsSoftwareGl.
 */
#include "engine/sdl/GpuProbe.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#if !defined(__ANDROID__)
#include <SDL_opengl.h>
#endif

namespace engine::sdl {

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Taking unsigned char matters, since tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Empty and "0" count as not set; any other value, even "false", counts as set.
bool Set(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value && std::string_view(value) != "0";
}

#if defined(__linux__) && !defined(__ANDROID__)
// A GPU that a desktop Linux can draw with shows as a device: a DRM node
// (every open driver) or the proprietary driver's own.
bool HasGraphicsDevice() {
  // With an error code, a missing /dev/dri gives an empty loop instead of an exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", error);
}
#endif

}  // namespace

std::optional<std::string> NoGpuReason(std::string_view videoDriver) {
  if (Set("LIBGL_ALWAYS_SOFTWARE")) return "LIBGL_ALWAYS_SOFTWARE asks for software OpenGL";
  if (const char* gallium = SDL_getenv("GALLIUM_DRIVER"); gallium && IsSoftwareGl(gallium)) {
    return std::string("GALLIUM_DRIVER asks for ") + gallium;
  }
#if defined(__linux__) && !defined(__ANDROID__)
  // Other video drivers are not judged by device files.
  if ((videoDriver == "x11" || videoDriver == "wayland") && !HasGraphicsDevice()) {
    return "no graphics device (/dev/dri) is there";
  }
#else
  (void)videoDriver;
#endif
  return std::nullopt;
}

std::string CurrentGlRendererName() {
#if defined(__ANDROID__)
  return {};
#else
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Looked up at run time through SDL, so this code needs no direct link to an OpenGL library.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
#endif
}

bool IsSoftwareGl(std::string_view rendererName) {
  const std::string name = Lower(rendererName);
  // Entries must be lower case, because they are searched for in the lowered name. A partial match
  // is enough: "llvmpipe (LLVM 15.0.6, 256 bits)" matches the first.
  constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
  return std::any_of(kSoftware.begin(), kSoftware.end(),
                     [&](std::string_view software) { return name.find(software) != std::string::npos; });
}

}  // namespace engine::sdl
