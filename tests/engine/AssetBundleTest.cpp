/*
 * Lists, opens and reads asset bundles made of real files in a temporary folder. A bundle is a
 * .manifest file next to a folder of the same name: the Assets list in the manifest gives the
 * names, the folder holds the files. Tests write one or both, then check the names, bytes,
 * remembered objects or number of logged errors.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;

class AssetBundleTest : public ::testing::Test {
 protected:
  void Write(const fs::path& relative, const std::string& content) {
    // An ofstream does not create folders. Binary mode on the next line keeps the \r\n endings of
    // a manifest exactly as the test wrote them.
    fs::create_directories((folder / relative).parent_path());
    std::ofstream(folder / relative, std::ios::binary) << content;
  }

  // Must come before folder, whose initialiser reads its path.
  hickory::testing::TempFolder temp{"hickory-bundles"};
  fs::path folder = temp.Path();
};

TEST_F(AssetBundleTest, ListsBundlesByManifestLeavingOutTheSetsOwn) {
  Write("StreamingAssets.manifest", "ManifestFileVersion: 0\n");
  Write("sounds.manifest", "Assets:\n");
  // art has no folder here and is listed all the same, so listing goes by the manifests alone. The
  // result is sorted, not in the order written.
  Write("art.manifest", "Assets:\n");
  Write("sounds/readme.txt", "not a manifest");
  EXPECT_EQ(AssetBundle::List(folder), (std::vector<std::string>{"art", "sounds"}));
  EXPECT_TRUE(AssetBundle::List(folder / "missing").empty());
}

TEST_F(AssetBundleTest, AnswersLowerCaseNamesInManifestOrderAndReadsTheirFiles) {
  Write("sounds.manifest",
        "ManifestFileVersion: 0\r\nCRC: 12\r\nAssets:\r\n- Assets/Resources/Sounds/BackgroundMusic.ogg\r\n"
        "- Assets/Resources/Sounds/VoiceOvers/intro.ogg\r\nDependencies: []\r\n- not/an/asset.ogg\r\n");
  // The file keeps its capitals while the name asked for is in lower case. On a case-sensitive
  // file system the bundle therefore has to go back to the manifest's spelling to find it. The
  // second listed asset gets no file on purpose.
  Write("sounds/Assets/Resources/Sounds/BackgroundMusic.ogg", "music");
  const auto bundle = AssetBundle::Open(folder, "sounds");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"assets/resources/sounds/backgroundmusic.ogg",
                                                             "assets/resources/sounds/voiceovers/intro.ogg"}));
  const auto bytes = bundle->ReadAsset("assets/resources/sounds/backgroundmusic.ogg");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "music");
  EXPECT_FALSE(bundle->ReadAsset("assets/resources/sounds/voiceovers/intro.ogg")) << "listed, but no file";

  // Even when the objects made from it are kept, an unloaded bundle reads no more assets.
  bundle->Unload(false);
  EXPECT_FALSE(bundle->ReadAsset("assets/resources/sounds/backgroundmusic.ogg"));
}

TEST_F(AssetBundleTest, NamesThatLeaveTheBundleAreRefused) {
  Write("evil.manifest", "Assets:\n- ../secret.txt\n- /etc/passwd\n- fine.txt\n");
  // This file really exists beside the evil folder, so the failed read below cannot be put down to
  // a missing file.
  Write("secret.txt", "secret");
  Write("evil/fine.txt", "fine");
  engine::LogCapture log;
  const auto bundle = AssetBundle::Open(folder, "evil");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"fine.txt"}));
  EXPECT_FALSE(bundle->ReadAsset("../secret.txt"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(AssetBundleTest, AMissingManifestOrFolderIsAnError) {
  Write("lonely.manifest", "Assets:\n");
  engine::LogCapture log;
  EXPECT_FALSE(AssetBundle::Open(folder, "nothing"));
  // Here the manifest exists but the folder does not. Each of the two calls logs one error, which
  // makes the count two.
  EXPECT_FALSE(AssetBundle::Open(folder, "lonely"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(AssetBundleTest, UnloadingAllObjectsForgetsWhatWasMadeFromIt) {
  Write("b.manifest", "Assets:\n- x.txt\n");
  Write("b/x.txt", "x");
  auto bundle = AssetBundle::Open(folder, "b");
  auto object = std::make_shared<int>(5);
  bundle->Remember("x.txt:int", object);
  EXPECT_EQ(bundle->Cached("x.txt:int"), object);
  // Drops the bundle's own reference only. The test still holds a shared_ptr, so the value can be
  // read afterwards.
  bundle->Unload(true);
  EXPECT_FALSE(bundle->Cached("x.txt:int"));
  EXPECT_EQ(*object, 5);
}

}  // namespace
