#pragma once

// Reads sprite-sheet descriptions: the text of NAME.png.meta beside a picture
// NAME.png that is cut into sprites. It is not a YAML parser. Each line is
// searched for fixed texts, so writers must keep to this layout exactly:
//
//   TextureImporter:
//     spritePixelsToUnits: 100
//     textureSettings:
//       wrapMode: 1
//     spriteSheet:
//       sprites:
//       - name: Door_0
//         spritePixelsToUnits: 100
//         rect:
//           x: 0
//           y: 64
//           width: 32
//           height: 32
//         pivot: {x: 0.5, y: 0.5}
//       - name: Door_1
//         ...
//
// - Lines end in LF or CRLF; blank lines are skipped; a rule matches a line
//   when its text occurs anywhere in it, case-sensitively.
// - "spritePixelsToUnits: " before "sprites:" is the whole picture's pixels
//   per unit (the first such line anywhere in the text is taken for it).
// - "    wrapMode: " (at least four spaces before it): 0 repeat, any other
//   whole number clamp; no line or no number means repeat.
// - "sprites:" opens the sprite list, which runs to the end of the text;
//   "sprites: []" on that line says the picture has no sprites. Put the list
//   last: below it, any line holding one of the texts below counts.
// - Each sprite: "- name: " and the name to the end of the line (trailing
//   spaces belong to it, so write none); then optionally
//   "spritePixelsToUnits: " with the sprite's pixels per unit (without it
//   the sprite gets 0); then "  x: ", "  y: ", "  width: ", "  height: " (at
//   least two spaces before each) with whole numbers of pixels, x and y being
//   the lower-left corner measured from the picture's lower-left corner, y
//   up. The height line ends the sprite, so write it last; a sprite without
//   one is dropped.
// - A value is taken by cutting the line at every character of its rule's
//   text and keeping the first piece left, so write plain decimals: no
//   exponents, quotes or units. Pivots such as {x: 0.5, y: 0.5} are ignored
//   (one space before x), as is every other line.
//
// Nothing here throws on bad input: a value that is not a number gives an
// error line in the log and the reading stops there (see each operation).

#include <optional>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/SpriteInfo.h"
#include "TovrinLib/Core/ResourcesHelpers/TextureWrapMode.h"

namespace tovrin {

class YAMLParser {
 public:
  static constexpr std::string_view spritesParseRule = "sprites:";
  static constexpr std::string_view spritesArrayParseRule = "[]";
  static constexpr std::string_view spritesNameRule = "- name: ";
  static constexpr std::string_view spritesSize = "spritePixelsToUnits: ";
  static constexpr std::string_view xParseRule = "  x: ";
  static constexpr std::string_view yParseRule = "  y: ";
  static constexpr std::string_view widthParseRule = "  width: ";
  static constexpr std::string_view heightParseRule = "  height: ";
  static constexpr std::string_view wrapModeParseRule = "    wrapMode: ";

  // What a picture without a readable pixels-per-unit setting gets.
  static constexpr float DefaultPixelsPerUnit = 100.0f;

  YAMLParser() = delete;

  // The sprites in the order given, or nothing when the picture declares an
  // empty list ("sprites: []"). A text without a sprite list gives an empty
  // list. A value that is not a whole number (or, for a size, a number) is
  // logged as an error and ends the reading: the sprites completed before it
  // are returned.
  static std::optional<std::vector<SpriteInfo>> ParseSpritesRect(std::string_view yamlText);

  static TextureWrapMode ParseWrapMode(std::string_view yamlText);

  // DefaultPixelsPerUnit when the text has no such line, or (with an error
  // line) when its value is not a number.
  static float ParseSpriteSize(std::string_view yamlText);
};

}  // namespace tovrin
