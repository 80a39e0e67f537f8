/*
 * Drives a settings component that loads the listed pictures when its page becomes active, hands
 * them to widgets, materials and named fields, and empties those slots when the page goes
 * inactive. The fixture publishes a counting loader through the static
 * EntryPointBase::ResourcesLoader and registers the fields by name. Tests fill the entry lists
 * while the page is off, then switch the page to trigger load and reset, and compare the slots
 * with the loader's records. The last two tests check the scaling coefficient, first read from
 * rules text and then fetched through the same static loader.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/Deprecated/GraphicCoefficient.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"
#include "TovrinLib/Toolkit/ResourcesHelpers/ResourcesLoaderSettingsPanelkit.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TextureWidget.h"

namespace {

using tovrin::AssetToLoad;
using tovrin::GraphicCoefficient;
using tovrin::ObjectToAttach;
using tovrin::ResourcesLoaderSettingsPanelkit;

class Picture : public engine::Texture {
 public:
  explicit Picture(std::string name) : Texture(8, 8, std::move(name)) {}
};

// Pictures by resource path, each with one sprite "Star"; it counts what it was asked for and handed back.
class PictureLoader : public tovrin::ResourcesLoaderBase {
 public:
  // Nothing is read from disk: LoadAsset below answers from memory, so the scene needs no resource
  // folder here.
  explicit PictureLoader(engine::Scene& scene) : ResourcesLoaderBase(scene) {}

  // Paths of the pictures really made, in the order they were asked for; a refused path leaves no
  // trace here.
  std::vector<std::string> loads;
  std::vector<std::string> releases;
  // Calls to LoadTextures, however many paths each one carries.
  int batches = 0;
  std::map<std::string, std::shared_ptr<engine::TextAsset>> texts;

  // Counts the call, then lets the base class do the work, which comes back through LoadAsset for
  // the pictures. Two pictures in one call give batches 1 and two entries in loads.
  std::vector<std::shared_ptr<engine::Texture>> LoadTextures(const std::vector<std::string>& paths) override {
    ++batches;
    return ResourcesLoaderBase::LoadTextures(paths);
  }
  // The texture is taken by value and dropped on return, so this loader keeps no reference to it.
  void ReleaseTexture(std::string_view path, std::shared_ptr<engine::Texture>) override { releases.emplace_back(path); }
  // The sprite shares the texture it was given, so a test can compare pointers to see whether a
  // sprite and a widget came from one load.
  std::vector<engine::Sprite> ExtractSprites(std::string_view, const std::shared_ptr<engine::Texture>& texture) override {
    engine::Sprite star;
    star.name = "Star";
    star.texture = texture;
    star.rect = {0, 0, 4, 4};
    return {star};
  }
  void SetNavigationController(tovrin::NavigationControllerBase*) override {}

 protected:
  // Each texture request makes a new Picture, even for a path seen before. Equal pointers in two
  // targets therefore prove a single load.
  std::shared_ptr<void> LoadAsset(std::string_view path, AssetKind kind) override {
    if (kind == AssetKind::Text) {
      const auto it = texts.find(std::string(path));
      return it == texts.end() ? nullptr : it->second;
    }
    // The refusal comes before the record below, so other kinds and "Missing" are not counted as
    // loads.
    if (kind != AssetKind::Texture || path == "Missing") return nullptr;
    loads.emplace_back(path);
    return std::make_shared<Picture>(std::string(path));
  }
  void UnloadAsset(const std::shared_ptr<void>&, AssetKind) override {}
};

// A component whose pictures are reached by field name only.
class Gallery : public engine::Component {
 public:
  std::shared_ptr<engine::Texture> poster;
  engine::Sprite badge;
  std::vector<std::shared_ptr<engine::Texture>> frames;
  // The size is part of the type: a binding can write into these five slots but cannot swap in a
  // longer list, as it can with frames.
  std::array<engine::Sprite, 5> stickers{};
};

// Member order matters: the loader, the page and the components are all built from the scene, so
// it is declared first, and parts must follow page, its parent.
class ResourcesBindingTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  PictureLoader loader{scene};
  engine::SceneObject& page = scene.CreateObject("Page");
  engine::SceneObject& parts = scene.CreateObject("Parts", &page);
  ResourcesLoaderSettingsPanelkit* settings = nullptr;
  toolkit::TextureWidget& widget = parts.AddComponent<toolkit::TextureWidget>();
  Gallery& gallery = parts.AddComponent<Gallery>();
  engine::LogCapture log;

  void SetUp() override {
    tovrin::EntryPointBase::ResourcesLoader = &loader;
    // These names are the ones tests pass to Field(); the settings find the members through this
    // registration, with separate calls for a single value, a vector and a fixed array.
    tovrin::NamedFields::Register<Gallery>("poster", &Gallery::poster);
    tovrin::NamedFields::Register<Gallery>("badge", &Gallery::badge);
    tovrin::NamedFields::RegisterList<Gallery>("frames", &Gallery::frames);
    tovrin::NamedFields::RegisterArray<Gallery>("stickers", &Gallery::stickers);
    // The page goes off before the settings are added, so nothing loads while the lists are still
    // empty. SetActive(true) in a test is then a real change that starts the load.
    page.SetActive(false);
    settings = &page.AddComponent<ResourcesLoaderSettingsPanelkit>();
  }
  // The pointer is static and outlives the fixture, while the loader is its member; left set, it
  // would dangle after the test.
  void TearDown() override { tovrin::EntryPointBase::ResourcesLoader = nullptr; }

  AssetToLoad& Image(const std::string& path, std::vector<ObjectToAttach> targets) {
    AssetToLoad& entry = settings->ImagesToLoad.emplace_back();
    entry.Path = path;
    entry.ObjectsToLoading = std::move(targets);
    return entry;
  }
  // The positions are flags by index: {false, true, true} selects elements 1 and 2 of a
  // collection. They stay empty for a single field. The sprite name matches the one sprite
  // PictureLoader cuts.
  ObjectToAttach Field(const std::string& name, std::vector<bool> positions = {}) {
    ObjectToAttach target;
    target.Component = gallery;
    target.FieldName = name;
    target.PositionsInCollection = std::move(positions);
    target.SpriteName = "Star";
    return target;
  }
  // Without a field name the target is the component's own slot, such as the main texture of a
  // texture widget.
  ObjectToAttach Slot(engine::Component& component) {
    ObjectToAttach target;
    target.Component = component;
    return target;
  }
};

TEST_F(ResourcesBindingTest, OnePictureFeedsAWidgetAndASpriteFieldAndOneResetEmptiesBoth) {
  Image("Art/Sun.png", {Slot(widget), Field("badge")});
  page.SetActive(true);
  // Two targets, one load; the extension is dropped on the way, so "Art/Sun.png" is asked for as
  // "Art/Sun".
  EXPECT_EQ(loader.loads, (std::vector<std::string>{"Art/Sun"}));
  ASSERT_NE(widget.MainTexture(), nullptr);
  EXPECT_EQ(gallery.badge.name, "Star");
  EXPECT_EQ(gallery.badge.texture, widget.MainTexture()) << "both from one load";

  page.SetActive(false);
  EXPECT_EQ(widget.MainTexture(), nullptr);
  EXPECT_EQ(gallery.badge.texture, nullptr);
  // The picture is handed back once, not once per target.
  EXPECT_EQ(loader.releases, (std::vector<std::string>{"Art/Sun"}));
  // The entry gives up its own reference too; otherwise the settings would keep the picture alive
  // after the reset.
  EXPECT_EQ(settings->ImagesToLoad.front().LoadedTexture, nullptr);
}

TEST_F(ResourcesBindingTest, ListsTooShortAreReplacedAndArraysFillInPlace) {
  const auto old = std::make_shared<Picture>("old");
  gallery.frames = {old, old};
  engine::Sprite kept;
  kept.name = "kept";
  gallery.stickers.fill(kept);
  // The flags for frames reach index 2, but the list holds two elements, so a new list of three
  // takes its place. The two flags for stickers fit into the five slots, so that array is written
  // where it stands.
  Image("Art/Sun.png", {Field("frames", {false, true, true}), Field("stickers", {true, false})});
  page.SetActive(true);

  ASSERT_EQ(gallery.frames.size(), 3u);
  EXPECT_EQ(gallery.frames[0], nullptr) << "the old contents are dropped";
  EXPECT_NE(gallery.frames[1], nullptr);
  EXPECT_EQ(gallery.frames[1], gallery.frames[2]);
  EXPECT_EQ(gallery.stickers[0].name, "Star");
  // Slot 1 has a false flag and slots 2 to 4 lie beyond the flags; both cases leave the old sprite
  // untouched.
  for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(gallery.stickers[i].name, "kept") << i;

  page.SetActive(false);
  EXPECT_EQ(gallery.frames[1], nullptr);
  EXPECT_EQ(gallery.stickers[0].texture, nullptr);
  // The reset follows the same flags as the load, so a slot that was not selected keeps its
  // contents.
  EXPECT_EQ(gallery.stickers[1].name, "kept");
}

TEST_F(ResourcesBindingTest, EntriesWithoutAPathOrTargetsAreSkippedAndAllPicturesAreAskedForTogether) {
  // Has a target but no path, so the widget must still be empty after the load.
  Image("", {Slot(widget)});
  // Has a path but no targets, so "Art/Moon" must not appear among the loads.
  Image("Art/Moon.png", {});
  Image("Art/Sun.png", {Field("poster")});
  AssetToLoad& material = settings->MaterialsToLoad.emplace_back();
  material.Path = "Atlases/Room.png";
  auto atlas = std::make_shared<toolkit::Atlas>("Room", nullptr);
  material.ObjectsToLoading.push_back(ObjectToAttach{.Material = atlas});
  page.SetActive(true);

  // Materials come before images, although the image entry was added first.
  EXPECT_EQ(loader.loads, (std::vector<std::string>{"Atlases/Room", "Art/Sun"}));
  // Both lists go to the loader in a single LoadTextures call.
  EXPECT_EQ(loader.batches, 1);
  EXPECT_NE(atlas->Texture(), nullptr);
  EXPECT_NE(gallery.poster, nullptr);
  EXPECT_EQ(widget.MainTexture(), nullptr);

  page.SetActive(false);
  EXPECT_EQ(atlas->Texture(), nullptr);
  EXPECT_EQ(loader.releases, (std::vector<std::string>{"Atlases/Room", "Art/Sun"}));
}

TEST_F(ResourcesBindingTest, AMissingMaterialIsReportedAndTheOthersAreStillServed) {
  AssetToLoad& material = settings->MaterialsToLoad.emplace_back();
  material.Path = "Atlases/Room.png";
  auto atlas = std::make_shared<toolkit::Atlas>("Room", nullptr);
  // The empty target stands first, so the filled atlas below proves that the work went on past the
  // error.
  material.ObjectsToLoading.push_back(ObjectToAttach{});
  material.ObjectsToLoading.push_back(ObjectToAttach{.Material = atlas});
  page.SetActive(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing material! Atlases/Room.png"));
  EXPECT_NE(atlas->Texture(), nullptr);
}

TEST_F(ResourcesBindingTest, AResetLeavesASlotItNeverFilledAlone) {
  // A sprite widget's slot is its atlas, which a load never writes: the reset must not take it.
  auto& sprite = parts.AddComponent<toolkit::SpriteWidget>();
  auto atlas = std::make_shared<toolkit::Atlas>("Room", nullptr);
  sprite.SetAtlas(atlas);
  // The poster shares the entry with the sprite widget; seeing it emptied at the end proves that
  // the reset did run.
  Image("Art/Sun.png", {Slot(sprite), Field("poster")});
  page.SetActive(true);
  page.SetActive(false);
  EXPECT_EQ(sprite.GetAtlas(), atlas);
  EXPECT_EQ(gallery.poster, nullptr);
}

TEST_F(ResourcesBindingTest, EventsComeInOrderAndThePageLoadsWhenTheSwitchesAreOff) {
  std::vector<std::string> events;
  settings->LoadStarted.Add([&] { events.push_back("load started"); });
  settings->LoadFinished.Add([&] { events.push_back("load finished"); });
  settings->UnloadStarted.Add([&] { events.push_back("unload started"); });
  settings->UnloadFinished.Add([&] { events.push_back("unload finished"); });
  Image("Art/Sun.png", {Field("poster")});
  settings->LoadOnEnable = false;
  settings->UnloadOnDisable = false;
  page.SetActive(true);
  EXPECT_TRUE(events.empty()) << "with the switches off the settings wait for the page";
  // Called directly, the two methods work whatever the switches say, and each raises its started
  // and finished events before it returns.
  settings->LoadAssets();
  settings->UnloadAssets();
  EXPECT_EQ(events, (std::vector<std::string>{"load started", "load finished", "unload started", "unload finished"}));
  // Each path gives two lines, the picture and its .meta file. The newline comes before each line,
  // so the text starts with an empty one.
  EXPECT_EQ(settings->GetLoadUnloadRules(), "\nAssets/Resources/Art/Sun.png\nAssets/Resources/Art/Sun.png.meta");
}

TEST(GraphicCoefficientTest, TheScalingRulesGiveTheCoefficient) {
  struct Case {
    std::string rules;
    float expected;
    bool error;
  };
  // The value must be a JSON string with a comma as the decimal sign: "1,25" gives 1.25, while in
  // "1.25" the point is passed over and the result is 125. A bare number, a word, a missing key or
  // text that is no JSON gives 1 and one error line.
  const std::vector<Case> cases = {
      {R"({"scaleCoeff": "1,25"})", 1.25f, false}, {R"({"scaleCoeff": "1.25"})", 125.0f, false},
      {R"({"scaleCoeff": "2"})", 2.0f, false},     {R"({"scaleCoeff": "big"})", 1.0f, true},
      {R"({"scaleCoeff": 2})", 1.0f, true},        {R"({"other": "2"})", 1.0f, true},
      {"not json", 1.0f, true},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the errors of one out of the count of the next.
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(GraphicCoefficient::FromRules(c.rules), c.expected) << c.rules;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.error ? 1u : 0u) << c.rules;
  }
}

TEST(GraphicCoefficientTest, WithoutTheRulesTheCoefficientIsOne) {
  engine::Scene scene{1};
  PictureLoader loader(scene);
  tovrin::EntryPointBase::ResourcesLoader = &loader;
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(GraphicCoefficient::GetCoefficient(), 1.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a missing resource is not an error";
  // An unfound path passed by the caller is reported, unlike the built-in one above; both fall
  // back to 1.
  EXPECT_FLOAT_EQ(GraphicCoefficient::GetCoefficient("Assets/ScalingRules.json"), 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GraphicCoefficient.GetCoefficient:Insert correct path for jsonPath."));

  const std::string rules = R"({"scaleCoeff": "1,5"})";
  // "ScalingRules" is the path the call without an argument asks for. The earlier fallback to 1
  // was not remembered, so the rules are picked up now.
  loader.texts["ScalingRules"] = std::make_shared<engine::TextAsset>("ScalingRules", std::vector<std::uint8_t>(rules.begin(), rules.end()));
  EXPECT_FLOAT_EQ(GraphicCoefficient::GetCoefficient(), 1.5f);
  // There is no fixture here to clear the pointer, and the loader is a local about to go. The
  // EXPECT checks above do not leave the test early, so a failed one still reaches this line.
  tovrin::EntryPointBase::ResourcesLoader = nullptr;
}

}  // namespace
