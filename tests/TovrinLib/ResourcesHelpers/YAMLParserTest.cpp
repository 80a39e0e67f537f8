/*
 * Feeds short sprite descriptions to three separate readings of the parser: the sprite rectangles,
 * the wrap mode and the picture's size. The rectangle reading fills an open entry from its value
 * lines and stores it when a height line arrives, so the order of lines in these texts matters.
 * Bad input should come back as a default or a shortened list, with the trouble told in the log.
 * Tests that check messages create their LogCapture before they call the parser.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "engine/Log.h"

namespace {

using tovrin::SpriteInfo;
using tovrin::TextureWrapMode;
using tovrin::YAMLParser;

// The rectangle is compared as a whole, so its four numbers are streamed to show which one
// differs. Sizes are compared exactly, which works because values such as 50.5 have an exact float
// form.
void ExpectSprite(const SpriteInfo& sprite, const std::string& name, engine::Rect rect, float size) {
  EXPECT_EQ(sprite.Name, name);
  EXPECT_EQ(sprite.Rect, rect) << sprite.Rect.x << " " << sprite.Rect.y << " " << sprite.Rect.width
                               << " " << sprite.Rect.height;
  EXPECT_EQ(sprite.Size, size);
}

// A description as the importer writes it: settings before the sheet, pivots
// and borders in braces, a size per sprite, Windows line ends, blank lines.
const char* const DoorSheet =
    "fileFormatVersion: 2\r\n"
    "TextureImporter:\r\n"
    "  spritePixelsToUnits: 200\r\n"
    "  textureSettings:\r\n"
    "    serializedVersion: 2\r\n"
    "    filterMode: 1\r\n"
    "    wrapMode: 1\r\n"
    "\r\n"
    "  spriteSheet:\r\n"
    "    serializedVersion: 2\r\n"
    "    sprites:\r\n"
    "    - name: Door_0\r\n"
    "      spritePixelsToUnits: 100\r\n"
    "      rect:\r\n"
    "        serializedVersion: 2\r\n"
    "        x: 0\r\n"
    "        y: 64\r\n"
    "        width: 32\r\n"
    "        height: 48\r\n"
    "      alignment: 0\r\n"
    "      pivot: {x: 0.5, y: 0.5}\r\n"
    "      border: {x: 1, y: 2, z: 3, w: 4}\r\n"
    "\r\n"
    "    - name: Door_1\r\n"
    "      spritePixelsToUnits: 50.5\r\n"
    "      rect:\r\n"
    "        x: 32\r\n"
    "        y: 0\r\n"
    "        width: 16\r\n"
    "        height: 16\r\n"
    "      pivot: {x: 0, y: 1}\r\n";

// The 200 stands above the list and is the picture's size, while the entries carry 100 and 50.5 of
// their own. Pivot and border lines also hold "x:" and "y:" but must leave the rectangle alone:
// Door_0 keeps x 0 and y 64 although its border says 1 and 2.
TEST(YAMLParser, ReadsEverySpriteOfADescription) {
  engine::LogCapture log;
  const auto sprites = YAMLParser::ParseSpritesRect(DoorSheet);

  ASSERT_TRUE(sprites.has_value());
  ASSERT_EQ(sprites->size(), 2u);
  ExpectSprite((*sprites)[0], "Door_0", {0, 64, 32, 48}, 100.0f);
  ExpectSprite((*sprites)[1], "Door_1", {32, 0, 16, 16}, 50.5f);

  EXPECT_EQ(YAMLParser::ParseWrapMode(DoorSheet), TextureWrapMode::Clamp);
  EXPECT_EQ(YAMLParser::ParseSpriteSize(DoorSheet), 200.0f);

  EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "50.5"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Sizes belong to the entry that is open when they are read: one before the
// list reaches no entry, and none carries over past a height line.
TEST(YAMLParser, SizeGoesOnlyToTheEntryItIsReadIn) {
  // The 100 above the list must not reach tail_0, which ends with 0, and the 64 of tail_1 must be
  // gone again for tail_2. The last two entries have no "rect:" line, so the four number lines are
  // enough for a rectangle.
  const char* const text =
      "  spritePixelsToUnits: 100\n"
      "    sprites:\n"
      "    - name: tail_0\n"
      "      rect:\n"
      "        serializedVersion: 2\n"
      "        x: 0\n"
      "        y: 64\n"
      "        width: 32\n"
      "        height: 32\n"
      "    - name: tail_1\n"
      "      spritePixelsToUnits: 64\n"
      "        x: 1\n"
      "        y: 2\n"
      "        width: 3\n"
      "        height: 4\n"
      "    - name: tail_2\n"
      "        x: 5\n"
      "        y: 6\n"
      "        width: 7\n"
      "        height: 8\n";

  const auto sprites = YAMLParser::ParseSpritesRect(text);
  ASSERT_TRUE(sprites.has_value());
  ASSERT_EQ(sprites->size(), 3u);
  ExpectSprite((*sprites)[0], "tail_0", {0, 64, 32, 32}, 0.0f);
  ExpectSprite((*sprites)[1], "tail_1", {1, 2, 3, 4}, 64.0f);
  ExpectSprite((*sprites)[2], "tail_2", {5, 6, 7, 8}, 0.0f);
}

TEST(YAMLParser, EmptyListDeclaredOrNoSprites) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::size_t> count;  // nothing: the picture declares no sprites
  };
  // Brackets after "sprites:" give nullopt, even when an entry was already read, as in the case
  // with entry a. A list that is absent or has no entries gives an empty vector instead. An entry
  // is stored when its height is read, so one without a height is lost, while a height on the last
  // line needs no line end.
  const std::vector<Case> cases = {
      {"declared empty", "  spriteSheet:\n    sprites: []\n    outline: []\n", std::nullopt},
      {"list without entries", "    sprites:\n    outline: []\n", 0},
      {"empty text", "", 0},
      {"only blank lines", "\n\r\n\r\r\n\n", 0},
      {"no sprite list", "TextureImporter:\n        x: 1\n        height: 2\n", 0},
      {"empty list after entries",
       "    sprites:\n    - name: a\n      x: 1\n      y: 1\n      width: 1\n      height: 1\n"
       "  other:\n    sprites: []\n",
       std::nullopt},
      {"entry without height", "    sprites:\n    - name: a\n        x: 1\n        width: 1\n", 0},
      {"lone carriage returns", "    sprites:\r    - name: a\r  x: 1\r  y: 2\r  width: 3\r  height: 4",
       1},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto sprites = YAMLParser::ParseSpritesRect(c.text);
    ASSERT_EQ(sprites.has_value(), c.count.has_value());
    if (sprites) {
      EXPECT_EQ(sprites->size(), *c.count);
    }
  }
}

// The two spaces after "Mouse Tail" belong to the name. A name line with nothing behind it gives
// an empty name, not the previous entry's.
TEST(YAMLParser, NamesRunToTheEndOfTheLine) {
  const auto sprites = YAMLParser::ParseSpritesRect(
      "sprites:\n"
      "  - name: Mouse Tail  \n"
      "  x: 0\n  y: 0\n  width: 1\n  height: 1\n"
      "  - name: \n"
      "  x: 0\n  y: 0\n  width: 1\n  height: 1\n");

  ASSERT_TRUE(sprites.has_value());
  ASSERT_EQ(sprites->size(), 2u);
  EXPECT_EQ((*sprites)[0].Name, "Mouse Tail  ");
  EXPECT_EQ((*sprites)[1].Name, "");
}

// Each character of a rule separates pieces, and the first piece is the value.
TEST(YAMLParser, ValuesAreTheFirstPieceBetweenTheRulesCharacters) {
  struct Case {
    const char* line;
    float width;
  };
  // In "3wide" the w is a character of the width rule, so the value ends after the 3. In the last
  // case the space after 9 ends the first piece, and the second "width:" is ignored. One leading
  // sign is part of the number.
  const Case cases[] = {
      {"        width: 128", 128},   {"  width: -5", -5},   {"  width: +7", 7},
      {"  width: 12 px", 12},      {"  width:  0012", 12}, {"  width: 3wide", 3},
      {"width:9 and  width: 4", 9},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto sprites =
        YAMLParser::ParseSpritesRect(std::string("sprites:\n") + c.line + "\n  height: 1\n");
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 1u);
    EXPECT_EQ((*sprites)[0].Rect.width, c.width);
  }
}

// A bad value ends the reading where it stands: the sprites before it are
// kept, the line is named in the log, and nothing throws.
TEST(YAMLParser, BadValueStopsTheReadingWithAnErrorLine) {
  struct Case {
    const char* line;
    const char* logged;
  };
  // The bad line is number 9 because the blank line counts too: the list line, five lines of the
  // good entry, the blank one and the broken entry's name make eight. 99999999999 is all digits
  // but too large for a 32-bit int.
  const Case cases[] = {
      {"  width: 12.5", "line 9: width value \"12.5\" is not a whole number"},
      {"  x: 99999999999", "line 9: x value \"99999999999\""},
      {"  y: --1", "line 9: y value \"--1\""},
      {"  height: +-1", "line 9: height value \"+-1\""},
      {"  height: ", "line 9: height value \"\""},
      {"      spritePixelsToUnits: abc", "line 9: spritePixelsToUnits value \"abc\" is not a number"},
      // The letters of "nan" and "inf" are separators of this rule; these are not.
      {"      spritePixelsToUnits: NaN", "spritePixelsToUnits value \"NaN\""},
      {"      spritePixelsToUnits: INF", "spritePixelsToUnits value \"INF\""},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::LogCapture log;
    // The lines after the bad one are correct and would complete the broken entry, so a count of
    // one shows that reading stopped there and did not just skip a line.
    const std::string text = std::string(
                                 "    sprites:\n"
                                 "    - name: good\n"
                                 "      x: 1\n"
                                 "      y: 2\n"
                                 "      width: 3\n"
                                 "      height: 4\n"
                                 "\n"
                                 "    - name: broken\n") +
                             c.line +
                             "\n"
                             "      x: 1\n      y: 1\n      width: 1\n      height: 1\n";

    // Declared outside because ASSERT_NO_THROW runs its statement in a block of its own, and the
    // result is needed afterwards.
    std::optional<std::vector<SpriteInfo>> sprites;
    ASSERT_NO_THROW(sprites = YAMLParser::ParseSpritesRect(text));
    ASSERT_TRUE(sprites.has_value());
    ASSERT_EQ(sprites->size(), 1u);
    EXPECT_EQ((*sprites)[0].Name, "good");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
  }
}

TEST(YAMLParser, WrapModeIsClampForAnyNonZeroSetting) {
  struct Case {
    const char* text;
    TextureWrapMode mode;
  };
  // Absent or unreadable settings fall back to Repeat. The first matching line decides, so 0
  // followed by 1 is Repeat.
  const Case cases[] = {
      {"    wrapMode: 1", TextureWrapMode::Clamp},
      {"    wrapMode: 0", TextureWrapMode::Repeat},
      {"    wrapMode: 2", TextureWrapMode::Clamp},
      {"    wrapMode: -1", TextureWrapMode::Clamp},
      {"", TextureWrapMode::Repeat},
      {"    wrapMode: clamp", TextureWrapMode::Repeat},
      {"    wrapMode: ", TextureWrapMode::Repeat},
      {"  wrapMode: 1", TextureWrapMode::Repeat},  // two spaces: not the setting
      {"    wrapMode: 0\n    wrapMode: 1", TextureWrapMode::Repeat},
      {"  textureSettings:\r\n    wrapMode: 1\r\n", TextureWrapMode::Clamp},
      {"    wrapMode: \t1", TextureWrapMode::Clamp},  // whitespace around a number is allowed
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(YAMLParser::ParseWrapMode(c.text), c.mode);
  }
}

TEST(YAMLParser, PictureSizeIsTheFirstSizeLineAnywhere) {
  struct Case {
    const char* text;
    float size;
    bool error;
  };
  // An entry's own size counts too: 32 stands before the picture's 64 and is returned. Without a
  // size line the default comes quietly; with an unusable value it comes with one error.
  const Case cases[] = {
      {"  spritePixelsToUnits: 128", 128.0f, false},
      {"  spritePixelsToUnits: 0.75", 0.75f, false},
      {"sprites:\n  - name: a\n    spritePixelsToUnits: 32\n  spritePixelsToUnits: 64", 32.0f, false},
      {"TextureImporter:\n  mipmaps: 1", YAMLParser::DefaultPixelsPerUnit, false},
      {"  spritePixelsToUnits: abc", YAMLParser::DefaultPixelsPerUnit, true},
      {"  spritePixelsToUnits: ", YAMLParser::DefaultPixelsPerUnit, true},
      {"  spritePixelsToUnits: INF", YAMLParser::DefaultPixelsPerUnit, true},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture log;
    EXPECT_EQ(YAMLParser::ParseSpriteSize(c.text), c.size);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1u : 0u);
  }
}

TEST(YAMLParser, OddBytesNeverThrow) {
  // The first text holds zero bytes, so its length of 41 is passed; built from the literal alone
  // it would end at the first of them. Sixty nines are beyond the float range of about 3.4e38.
  const std::string texts[] = {
      std::string("sprites:\0\n  - name: \0x\n  x: \0\n  height: 1", 41),
      std::string(100000, ':') + "\n  x: 1",
      "sprites:\n" + std::string(5000, ' ') + "height: 1",
      "\xff\xfe sprites:\n - name: \xc3\n  width: \xe2\x82\n",
      "sprites:\n  spritePixelsToUnits: " + std::string(60, '9') + "\n",
  };
  engine::LogCapture log;
  for (const std::string& text : texts) {
    EXPECT_NO_THROW(YAMLParser::ParseSpritesRect(text));
    EXPECT_NO_THROW(YAMLParser::ParseWrapMode(text));
    EXPECT_NO_THROW(YAMLParser::ParseSpriteSize(text));
  }
}

}  // namespace
