// Feeds arbitrary text to the sprite-sheet description reader. Besides the
// sanitizers' checks, it holds the reader to what its callers rely on.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "engine/Log.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Bad input is logged on purpose; printing every line would only slow the run.
  engine::Log::SetEchoToStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto sprites = tovrin::YAMLParser::ParseSpritesRect(text)) {
    // Every sprite needs a height line of its own.
    Require(sprites->size() <= size / tovrin::YAMLParser::heightParseRule.size());
    for (const tovrin::SpriteInfo& sprite : *sprites) {
      // A name is the tail of one line.
      Require(sprite.Name.find_first_of("\r\n") == std::string_view::npos);
      Require(text.find(sprite.Name) != std::string_view::npos);
      // Rectangles hold whole numbers, sizes finite ones.
      for (const float value : {sprite.Rect.x, sprite.Rect.y, sprite.Rect.width, sprite.Rect.height}) {
        Require(std::trunc(value) == value);
      }
      Require(std::isfinite(sprite.Size));
    }
  }

  const tovrin::TextureWrapMode mode = tovrin::YAMLParser::ParseWrapMode(text);
  Require(mode == tovrin::TextureWrapMode::Repeat || mode == tovrin::TextureWrapMode::Clamp);

  Require(std::isfinite(tovrin::YAMLParser::ParseSpriteSize(text)));
  return 0;
}
