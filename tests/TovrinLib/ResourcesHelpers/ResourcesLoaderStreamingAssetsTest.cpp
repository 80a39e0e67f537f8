/*
 * Exercises a loader that serves assets from bundles below StreamingAssets, where a helper
 * component in the scene decides which bundles to open. The fixture writes three bundles, each a
 * manifest plus a folder of files. AddHelper has to come before the loader is built, because the
 * loader looks for the helper then. A requested path is put in lower case, extended to a full
 * asset path and searched for in the open bundles in opening order; an asset none of them has is
 * an exception.
 */
#include <gtest/gtest.h>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderStreamingAssets.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/StreamingAssetsHelperBase.h"
#include "engine/Log.h"
#include "tests/TovrinLib/ResourcesHelpers/ResourcesLoaderFixture.h"

namespace {

namespace fs = std::filesystem;
using tovrin::ResourcesLoaderStreamingAssets;

// Stands in for an application's helper: it opens the bundles a test listed and records what the
// loader calls on it.
class OpeningHelper : public tovrin::StreamingAssetsHelperBase {
 public:
  std::vector<std::string> open;
  int initCalls = 0;
  tovrin::NavigationControllerBase* navigation = nullptr;
  // Kept apart from the pointer because the test passes a null controller, which would look the
  // same as no call at all.
  bool navigationSet = false;

  void Init(ResourcesLoaderStreamingAssets& loader) override {
    ++initCalls;
    // Works back through the loader that is calling, so list must be filled before the loader
    // exists.
    loader.LoadBundles(open, false);
  }
  void InitNavigationControllerActions(tovrin::NavigationControllerBase* controller) override {
    navigation = controller;
    navigationSet = true;
  }
};

class ResourcesLoaderStreamingAssetsTest : public loader_tests::ResourcesLoaderFixture {
 protected:
  ResourcesLoaderStreamingAssetsTest() {
    // The manifest of the folder itself lies beside those of the bundles but must not be listed as
    // a bundle.
    Write("StreamingAssets/StreamingAssets.manifest", "ManifestFileVersion: 0\n");
    // hour_10 stands before hour_1 on purpose of the lookup test: a search by prefix would meet it
    // first and return the wrong clip for "hour_1".
    Bundle("voices", {"Assets/Resources/Sounds/questions/hour_10.ogg", "Assets/Resources/Sounds/questions/hour_1.ogg"});
    Bundle("music", {"Assets/Resources/Sounds/BackgroundMusic.ogg"});
    // Holds the same sound path as "music", with another extension, so the clip's resource path
    // tells which bundle answered.
    Bundle("more", {"Assets/Resources/Sounds/BackgroundMusic.wav", "Assets/Resources/Atlases/Pantry.png",
                    "Assets/Resources/Atlases/Pantry.png.meta"});
    // Inside a bundle's folder a file lies under its full asset path, the same text as its line in
    // the manifest.
    CopyAsset("Sounds/questions/hour_10.ogg", "StreamingAssets/voices/Assets/Resources/Sounds/questions/hour_10.ogg");
    CopyAsset("Sounds/questions/hour_1.ogg", "StreamingAssets/voices/Assets/Resources/Sounds/questions/hour_1.ogg");
    CopyAsset("Sounds/VoiceOvers/intro.ogg", "StreamingAssets/music/Assets/Resources/Sounds/BackgroundMusic.ogg");
    CopyAsset("Sounds/VoiceOvers/intro.ogg", "StreamingAssets/more/Assets/Resources/Sounds/BackgroundMusic.wav");
    WritePicture("StreamingAssets/more/Assets/Resources/Atlases/Pantry.png", 32, 16);
    Write("StreamingAssets/more/Assets/Resources/Atlases/Pantry.png.meta", Description({"Shelf", "Cheese"}));
  }

  // Writes the manifest and an empty folder; the files it lists have to be put there separately.
  void Bundle(const std::string& name, const std::vector<std::string>& assets) {
    std::string manifest = "ManifestFileVersion: 0\nAssets:\n";
    for (const std::string& asset : assets) manifest += "- " + asset + "\n";
    Write("StreamingAssets/" + name + ".manifest", manifest);
    fs::create_directories(root / "StreamingAssets" / name);
  }

  // The scene owns the helper; the returned reference lets a test read the records after the
  // loader has called it.
  OpeningHelper& AddHelper(std::vector<std::string> open) {
    auto& helper = scene.CreateObject("Helper").AddComponent<OpeningHelper>();
    helper.open = std::move(open);
    return helper;
  }
};

TEST_F(ResourcesLoaderStreamingAssetsTest, FindsTheBundlesAndLetsTheHelperOpenThem) {
  OpeningHelper& helper = AddHelper({"music", "voices"});
  ResourcesLoaderStreamingAssets loader(scene);
  // The names come sorted, although the fixture wrote "voices" first.
  EXPECT_EQ(loader.AllAssetBundlesFileNames(), (std::vector<std::string>{"more", "music", "voices"}));
  EXPECT_EQ(helper.initCalls, 1);
  ASSERT_EQ(loader.GetLoadedAssetBundles().size(), 2u);
  // Open bundles keep the order of opening, which also decides where an asset is looked for first.
  EXPECT_EQ(loader.GetLoadedAssetBundles()[0]->Name(), "music");

  // "music" is open already, so "more" alone is added: two and one make three.
  loader.LoadBundles({"music", "more"}, true);
  EXPECT_EQ(loader.GetLoadedAssetBundles().size(), 3u) << "an open bundle is not opened twice";

  loader.SetNavigationController(nullptr);
  EXPECT_TRUE(helper.navigationSet);
}

TEST_F(ResourcesLoaderStreamingAssetsTest, WithoutAHelperItWarnsAndGoesOn) {
  // The capture starts before the loader is built, because the warning is written during
  // construction.
  engine::LogCapture log;
  ResourcesLoaderStreamingAssets loader(scene);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Can't find StreamingAssetsHelper."));
  loader.SetNavigationController(nullptr);
  EXPECT_TRUE(loader.GetLoadedAssetBundles().empty());
}

TEST_F(ResourcesLoaderStreamingAssetsTest, AClipComesFromTheFirstOpenedBundleThatHasItInAnyLetterCase) {
  AddHelper({"more", "music"});
  ResourcesLoaderStreamingAssets loader(scene);
  const auto clip = loader.Load<engine::AudioClip>("Sounds/BackgroundMusic");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->ResourcePath(), "assets/resources/sounds/backgroundmusic.wav") << "'more' was opened first";
  // Another letter case finds the same entry, and the second load returns the very clip of the
  // first.
  EXPECT_EQ(loader.Load<engine::AudioClip>("SOUNDS/backgroundmusic"), clip);
}

TEST_F(ResourcesLoaderStreamingAssetsTest, ANameMatchesAloneOrWithAnExtensionNeverAsAPrefix) {
  AddHelper({"voices"});
  ResourcesLoaderStreamingAssets loader(scene);
  const auto one = loader.Load<engine::AudioClip>("Sounds/questions/hour_1");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->Name(), "hour_1");
  EXPECT_EQ(loader.Load<engine::AudioClip>("Sounds/questions/hour_10")->Name(), "hour_10");
  // "hour" begins both names but equals neither, with or without an extension, so nothing matches.
  EXPECT_THROW(loader.Load<engine::AudioClip>("Sounds/questions/hour"), std::invalid_argument);
}

TEST_F(ResourcesLoaderStreamingAssetsTest, AMissingAssetIsAnArgumentErrorInLowerCase) {
  AddHelper({"voices"});
  ResourcesLoaderStreamingAssets loader(scene);
  try {
    loader.Load<engine::AudioClip>("Sounds/Nope");
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Incorrect asset name:assets/resources/sounds/nope");
  }
  // The name is in the open bundle, but as a sound; asking for another kind counts as missing and
  // throws.
  EXPECT_THROW(loader.Load<engine::Texture>("Sounds/questions/hour_1"), std::invalid_argument)
      << "a clip is no texture";
}

TEST_F(ResourcesLoaderStreamingAssetsTest, PicturesAndTheirSpritesComeFromTheBundle) {
  AddHelper({"more"});
  ResourcesLoaderStreamingAssets loader(scene);
  const auto texture = loader.Load<engine::Texture>("Atlases/Pantry");
  ASSERT_TRUE(texture);
  // The width of 32 leaves room for just the two 16-wide sprites of the description.
  EXPECT_EQ(texture->Width(), 32);
  const auto sprites = loader.ExtractSprites("Atlases/Pantry", texture);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[1].name, "Cheese");
  EXPECT_EQ(sprites[1].texture, texture);
}

TEST_F(ResourcesLoaderStreamingAssetsTest, UnloadingABundleClosesItAndLogsIt) {
  AddHelper({"music", "voices"});
  ResourcesLoaderStreamingAssets loader(scene);
  engine::LogCapture log;
  loader.UnloadBundle("music", true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Unloading Bundle music"));
  ASSERT_EQ(loader.GetLoadedAssetBundles().size(), 1u);
  // "more" has this sound as well, but it was not opened, and a closed bundle is not searched.
  EXPECT_THROW(loader.Load<engine::AudioClip>("Sounds/BackgroundMusic"), std::invalid_argument);

  // A copy of the pointer, not a reference into the list, because Unload takes the bundle out of
  // that list and its state is checked afterwards.
  const std::shared_ptr<engine::AssetBundle> voices = loader.GetLoadedAssetBundles()[0];
  loader.Unload(voices);
  EXPECT_TRUE(loader.GetLoadedAssetBundles().empty());
  EXPECT_FALSE(voices->IsOpen());
  loader.UnloadBundle("voices", false);  // no longer open: nothing

  engine::SceneObject& object = scene.CreateObject("Promo");
  loader.Unload(object);
  EXPECT_FALSE(object.IsDestroyed()) << "this loader unloads assets, not objects";
}

}  // namespace
