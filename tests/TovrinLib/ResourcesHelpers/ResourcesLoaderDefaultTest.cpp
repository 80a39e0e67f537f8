/*
 * Covers two loaders that read the resource folder. The default one answers null or an empty list
 * for what is missing and destroys scene objects it is asked to unload. The other, for a module
 * running inside a host, refuses to look up full paths, keeps the bundles it is given until they
 * are unloaded, and leaves scene objects alone. Each test builds its own loader on the fixture's
 * scene.
 */
#include <gtest/gtest.h>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderDefault.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderFromAssetBundle.h"
#include "engine/Log.h"
#include "tests/TovrinLib/ResourcesHelpers/ResourcesLoaderFixture.h"

namespace {

namespace fs = std::filesystem;
using tovrin::ResourcesLoaderDefault;
using tovrin::ResourcesLoaderFromAssetBundle;

class ResourcesLoaderDefaultTest : public loader_tests::ResourcesLoaderFixture {};

TEST_F(ResourcesLoaderDefaultTest, LoadsEveryKindAndCutsSpritesByTheLibrarysReader) {
  ResourcesLoaderDefault loader(scene);
  WritePicture("Atlases/Menu.png", 48, 16);
  Write("Atlases/Menu.png.meta", Description({"Play", "Music", "Shop"}));
  CopyAsset("Sounds/questions/word_9.ogg", "Sounds/questions/word_9.ogg");
  Write("Texts/AppsData.json", "[]");

  const auto texture = loader.Load<engine::Texture>("Atlases/Menu");
  ASSERT_TRUE(texture);
  // The picture was loaded without its extension and is cut with it; both forms lead to the same
  // description.
  const auto sprites = loader.ExtractSprites("Atlases/Menu.png", texture);
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[1].name, "Music");
  EXPECT_TRUE(loader.Load<engine::AudioClip>("Sounds/questions/word_9"));
  EXPECT_EQ(loader.Load<engine::TextAsset>("Texts/AppsData")->Text(), "[]");
}

TEST_F(ResourcesLoaderDefaultTest, MissingResourcesGiveNothing) {
  ResourcesLoaderDefault loader(scene);
  engine::LogCapture log;
  EXPECT_FALSE(loader.Load<engine::AudioClip>("Sounds/none"));
  EXPECT_FALSE(loader.Load<engine::Texture>("Atlases/none"));
  EXPECT_FALSE(loader.Load<engine::TextAsset>("Texts/none"));
  // No file and no texture give an empty list, not one sprite for a whole picture.
  EXPECT_TRUE(loader.ExtractSprites("Atlases/none", nullptr).empty());
}

TEST_F(ResourcesLoaderDefaultTest, UnloadDestroysObjectsAndReleasesAssets) {
  ResourcesLoaderDefault loader(scene);
  Write("Texts/a.txt", "a");
  const auto text = loader.Load<engine::TextAsset>("Texts/a");
  loader.Unload(text);
  // The old text is still held, so its address cannot be reused; a different pointer proves that
  // Unload made the loader read the file again.
  EXPECT_NE(loader.Load<engine::TextAsset>("Texts/a"), text);

  engine::SceneObject& object = scene.CreateObject("Promo");
  loader.Unload(object);
  EXPECT_TRUE(object.IsDestroyed());
}

TEST_F(ResourcesLoaderDefaultTest, TheModuleLoaderReadsTheFoldersAndNeverFindsByFullPath) {
  ResourcesLoaderFromAssetBundle loader(scene);
  Write("Texts/a.txt", "a");
  EXPECT_EQ(loader.Load<engine::TextAsset>("Texts/a")->Text(), "a");
  try {
    // The same text was just loaded as "Texts/a", so it is the full path that is refused, not a
    // missing file. The message gives the path in lower case.
    loader.FindAssetByFullPath("Assets/Resources/Texts/A");
    FAIL();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Incorrect asset name:assets/resources/texts/a");
  }
  EXPECT_THROW(loader.FindAssetsByFullPath("x"), std::invalid_argument);

  // A bundle is a manifest and a folder of the same name side by side, so both are made before
  // Open. This one lists no assets.
  Write("StreamingAssets/host.manifest", "Assets:\n");
  fs::create_directories(root / "StreamingAssets/host");
  std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::Open(root / "StreamingAssets", "host");
  loader.SetAssetBundles({bundle});
  EXPECT_TRUE(loader.IsAssetBundleLoaded("host"));
  // Bundle names are compared with their letter case, unlike asset paths in a bundle.
  EXPECT_FALSE(loader.IsAssetBundleLoaded("Host"));
  loader.UnloadAllAssetBundles();
  EXPECT_FALSE(loader.IsAssetBundleLoaded("host"));
  // Unloading closes the bundle itself, even though the test still holds a pointer to it.
  EXPECT_FALSE(bundle->IsOpen());

  engine::SceneObject& object = scene.CreateObject("HostsObject");
  loader.Unload(object);
  EXPECT_FALSE(object.IsDestroyed()) << "the host's objects are its own";
}

}  // namespace
