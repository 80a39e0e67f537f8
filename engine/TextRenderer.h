#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/Font.h"

namespace engine {

// Opens fonts. The backend registers one as a scene service
// (scene.Service<TextRenderer>()); headless runs have one too, so text
// looks the same in tests.
class TextRenderer {
 public:
  virtual ~TextRenderer() = default;

  // A TrueType/OpenType font file at `pixelSize`; the same file and size
  // give the same font. Null, with an error line, when it cannot be opened.
  virtual std::shared_ptr<Font> OpenFont(const std::filesystem::path& file, int pixelSize) = 0;

  // The same from the font file's bytes (copied), `name` naming it in the log.
  virtual std::shared_ptr<Font> OpenFont(std::span<const std::uint8_t> bytes, int pixelSize,
                                         std::string_view name) = 0;
};

}  // namespace engine
