/*
 * Checks the committed assets against the code in both directions. One test gathers the clip names
 * the game can ask for, partly by running the phrase composers, and looks each up on disk. Another
 * walks the asset folder, loads what it finds and checks that described sprites lie inside their
 * pictures. The last compares the vector sources of each art page with the sprites listed in its
 * packed atlases. The tests share only the asset root, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"
#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "hickory/GameConsts.h"
#include "hickory/QuestionPhrases.h"

namespace {

namespace fs = std::filesystem;
using hickory::ClockState;
using hickory::GameConsts;
using hickory::QuestionPhrases;

// The path is built on the first call and kept for the whole run, so the returned reference stays
// valid for the callers.
const fs::path& AssetsRoot() {
  static const fs::path root = fs::path(HICKORY_SOURCE_DIR) / "assets";
  return root;
}

// A string_view cannot be joined to a string with +, so the prefix is copied into a string first.
std::string Folder(std::string_view name) { return std::string(name); }

// Every clip name below "Sounds/" that the game's code can ask for.
std::set<std::string> EveryClipTheGameNames() {
  // A set, because the same word turns up in many phrases and a clip needs looking up only once.
  std::set<std::string> clips;
  // Constants that are prefixes only, completed the way the code completes them.
  const std::set<std::string_view> prefixes{GameConsts::SoundIncorectFolder, GameConsts::SoundCorrectFolder,
                                            GameConsts::SoundQuestionsFolder, GameConsts::SoundDigitalFolder};
  // The bare prefixes are left out because they name a folder or the start of a name, and a lookup
  // for one of them alone would fail.
  for (const std::string_view constant : GameConsts::All) {
    if (!prefixes.contains(constant)) clips.emplace(constant);
  }
  for (int n = 1; n <= GameConsts::CorrectSoundsCount; ++n) clips.insert(Folder(GameConsts::SoundCorrectFolder) + std::to_string(n));
  for (int n = 1; n <= GameConsts::IncorrectSoundsCount; ++n) clips.insert(Folder(GameConsts::SoundIncorectFolder) + std::to_string(n));
  // Kind 2, for example, adds VoiceOvers/transition2 and VoiceOvers/pantry2_1, besides the digital
  // prefix followed by 2_pantry.
  for (int kind = 1; kind <= 4; ++kind) {
    clips.insert(Folder(GameConsts::SoundDigitalFolder) + std::to_string(kind) + "_pantry");
    clips.insert("VoiceOvers/transition" + std::to_string(kind));
    clips.insert("VoiceOvers/pantry" + std::to_string(kind) + "_1");
  }

  // Named directly by the pages, without a constant.
  for (const char* name : {"SoundsEffects/Act.1 lock unlocks", "SoundsEffects/Act.1 lock hits the floor",
                           "SoundsEffects/Act.1&2 cuckoo", "SoundsEffects/Act.DigitalClock clock button",
                           "SoundsEffects/Act.Menus menu button click", "SoundsEffects/Act.Pantry MouseGrabsCheese",
                           "SoundsEffects/Act.Pantry takeFrom Shelf", "VoiceOvers/emptypantry_ranout",
                           "VoiceOvers/repeat_1", "VoiceOvers/repeat_2"}) {
    clips.insert(name);
  }

  // Every form of every composer, for every task the factory can draw, and
  // every opening phrase.
  std::vector<std::vector<QuestionPhrases::Form>> all;
  // Each hour adds 15 lists of forms: one full hour, one half, two quarters and eleven five-minute
  // steps from 5 to 55, so 180 in all. The five-minute composer is also asked for 15, 30 and 45.
  for (std::uint32_t h = 1; h <= 12; ++h) {
    all.push_back(QuestionPhrases::HoursForms({h, 0}));
    all.push_back(QuestionPhrases::HalfHoursForms({h, 30}));
    all.push_back(QuestionPhrases::QuarterHoursForms({h, 15}));
    all.push_back(QuestionPhrases::QuarterHoursForms({h, 45}));
    for (std::uint32_t m = 5; m < 60; m += 5) all.push_back(QuestionPhrases::FiveMinsForms({h, m}));
  }
  for (const auto& forms : all) {
    for (const auto& form : forms) {
      // The composers answer bare words, so the questions prefix is put in front here to make the
      // names comparable with the constants.
      for (const std::string& word : form) clips.insert(Folder(GameConsts::SoundQuestionsFolder) + word);
    }
  }
  for (const std::string& intro : QuestionPhrases::DefaultIntroSounds()) {
    clips.insert(Folder(GameConsts::SoundQuestionsFolder) + intro);
  }
  return clips;
}

TEST(GameConstsTest, EveryClipTheCodeCanAskForIsCommitted) {
  engine::Resources resources(AssetsRoot());
  const std::set<std::string> clips = EveryClipTheGameNames();
  // Guards the loop below, which would pass without checking anything if the gathering came back
  // empty.
  EXPECT_GT(clips.size(), 100u);
  std::vector<std::string> missing;
  for (const std::string& clip : clips) {
    // The names carry no extension, so a clip counts as present when it exists with one of the
    // audio extensions.
    if (!resources.Exists("Sounds/" + clip, engine::Resources::kAudioExtensions)) missing.push_back(clip);
  }
  // The text after the expectation is evaluated only on failure, so front() is not reached when
  // the list is empty.
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first: " << missing.front();
  EXPECT_TRUE(resources.Exists("Sounds/BackgroundMusic", engine::Resources::kAudioExtensions));
}

TEST(GameConstsTest, EveryCommittedAssetLoads) {
  engine::Resources resources(AssetsRoot());
  int clips = 0;
  int pictures = 0;
  int descriptions = 0;
  for (const auto& entry : fs::recursive_directory_iterator(AssetsRoot())) {
    if (!entry.is_regular_file()) continue;
    const std::string relative = fs::relative(entry.path(), AssetsRoot()).generic_string();
    const std::string extension = entry.path().extension().string();
    // A new capture for each file, so that an error counted at the end of the pass is reported
    // against the file that caused it.
    engine::LogCapture log;
    if (extension == ".ogg" || extension == ".wav") {
      // Clips are loaded by a path without extension: Sounds/Other.ogg has 16 characters, less 4
      // leaves Sounds/Other.
      const std::string path = relative.substr(0, relative.size() - extension.size());
      const auto clip = resources.LoadAudioClip(path);
      ASSERT_TRUE(clip) << relative;
      EXPECT_GT(clip->Length(), 0.04f) << relative;
      resources.Unload(clip);
      ++clips;
    } else if (extension == ".png" || extension == ".jpg") {
      const auto bytes = engine::Resources::ReadFile(entry.path());
      ASSERT_TRUE(bytes) << relative;
      const engine::Image image = engine::DecodeImage(*bytes, relative);
      EXPECT_FALSE(image.Empty()) << relative;
      ++pictures;
      // A sheet's sprites lie inside its picture.
      const auto description = engine::Resources::ReadFile(entry.path().string() + ".meta");
      if (description) {
        ++descriptions;
        // The view points into the bytes just read, so description has to stay alive while the
        // text is parsed.
        const std::string_view text(reinterpret_cast<const char*>(description->data()), description->size());
        const auto sprites = tovrin::YAMLParser::ParseSpritesRect(text);
        ASSERT_TRUE(sprites) << relative;
        EXPECT_FALSE(sprites->empty()) << relative;
        std::set<std::string> names;
        for (const tovrin::SpriteInfo& sprite : *sprites) {
          // insert reports false in second when the name is already there, which is how a
          // duplicate within one sheet is caught.
          EXPECT_TRUE(names.insert(sprite.Name).second) << relative << ": " << sprite.Name << " twice";
          EXPECT_GE(sprite.Rect.x, 0.0f) << sprite.Name;
          EXPECT_GE(sprite.Rect.y, 0.0f) << sprite.Name;
          // A sprite at x 100 with width 50 needs a picture at least 150 wide; touching the edge
          // is allowed.
          EXPECT_LE(sprite.Rect.x + sprite.Rect.width, static_cast<float>(image.Width())) << sprite.Name;
          EXPECT_LE(sprite.Rect.y + sprite.Rect.height, static_cast<float>(image.Height())) << sprite.Name;
          EXPECT_GT(sprite.Size, 0.0f) << sprite.Name;
        }
      }
    } else if (extension == ".meta") {
      // The stem drops only the last extension, so Clock.png.meta leads back to Clock.png in the
      // same folder. A description whose picture was removed or renamed fails here.
      EXPECT_TRUE(fs::exists(entry.path().parent_path() / entry.path().stem())) << relative << " describes nothing";
    } else {
      EXPECT_GT(entry.file_size(), 0u) << relative;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << relative;
  }
  EXPECT_GT(clips, 100);
  EXPECT_GE(pictures, descriptions);
}

// Every page of art is packed, and its atlases hold exactly the page's
// sprites: an atlas left behind by a change to the art shows here.
TEST(GameConstsTest, AtlasesHoldEverySpriteOfTheirArt) {
  const fs::path art = fs::path(HICKORY_SOURCE_DIR) / "assets-src" / "art";
  if (!fs::exists(art)) GTEST_SKIP() << "no art sources";
  for (const auto& page : fs::directory_iterator(art)) {
    if (!page.is_directory()) continue;
    std::set<std::string> svgs;
    for (const auto& file : fs::directory_iterator(page.path())) {
      if (file.path().extension() == ".svg") svgs.insert(file.path().stem().string());
    }
    // A folder without vector sources needs no atlas. One that has sources but no atlas goes on
    // and fails the comparison, since packed stays empty.
    if (svgs.empty()) continue;
    std::string name = page.path().filename().string();
    // Atlas files start with a capital, so the folder clock is looked up as Clock. The cast is
    // needed because toupper is undefined for negative char values.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));

    std::set<std::string> packed;
    // The first atlas has no number and later ones count from 2: Clock, Clock_2, Clock_3. The
    // first number that cannot be read ends the search, so numbering must have no gaps.
    for (int n = 1;; ++n) {
      const fs::path meta = AssetsRoot() / "Atlases" / (name + (n == 1 ? "" : "_" + std::to_string(n)) + ".png.meta");
      const auto bytes = engine::Resources::ReadFile(meta);
      if (!bytes) break;
      const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
      // A description that does not parse counts as holding no sprites, so its names show up as a
      // difference below.
      for (const tovrin::SpriteInfo& sprite : tovrin::YAMLParser::ParseSpritesRect(text).value_or(std::vector<tovrin::SpriteInfo>{})) {
        packed.insert(sprite.Name);
      }
    }
    // Comparing whole sets catches both a source that was not packed and a packed sprite whose
    // source is gone.
    EXPECT_EQ(packed, svgs) << "Atlases/" << name << " (run tools/atlas/build-atlases)";
  }
}

}  // namespace
