#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/TextRenderer.h"

namespace engine::sdl {

// Fonts through SDL_ttf. Fonts may outlive their text renderer: the
// library stays open until the last of them is gone.
class SdlTextRenderer : public TextRenderer {
 public:
  SdlTextRenderer();
  ~SdlTextRenderer() override;

  std::shared_ptr<Font> OpenFont(const std::filesystem::path& file, int pixelSize) override;
  std::shared_ptr<Font> OpenFont(std::span<const std::uint8_t> bytes, int pixelSize,
                                 std::string_view name) override;

  // The library could not be started: every font fails to open.
  bool Failed() const { return !_library; }

 private:
  struct Library;

  std::shared_ptr<Font> Cached(const std::string& key, int pixelSize) const;

  std::shared_ptr<Library> _library;
  std::map<std::pair<std::string, int>, std::weak_ptr<Font>> _fonts;
};

}  // namespace engine::sdl
