/*
 * Exercises the Resources class against small files written into a temporary folder that is new
 * for each test. Files go in through the fixture's helpers, a Resources object is opened on the
 * folder, and texts, clips, textures and sprites are asked for by path, mostly without an
 * extension. Much of it is about the cache: repeated loads give the same pointer, and an entry is
 * dropped or kept according to who still holds the asset. Failures are read from a LogCapture,
 * which has to exist before the call it watches.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/MemoryRenderer.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
 protected:

  void Write(const std::string& relative, const std::string& content) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary) << content;
  }
  // The stream writes chars, so the bytes are reinterpreted and written with an explicit length;
  // zero bytes inside them do not cut the file short.
  void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Encodes a real PNG whatever extension the path has.
  void WritePicture(const std::string& relative, int width, int height) {
    WriteBytes(relative, engine::EncodePng(engine::Image(width, height, engine::Color::White())));
  }
  // copy_file fails if the target already exists, so each target can be copied only once per test.
  void CopyAsset(const std::string& from, const std::string& to) {
    fs::create_directories((root / to).parent_path());
    fs::copy_file(fs::path(HICKORY_SOURCE_DIR) / "assets" / from, root / to);
  }

  // Declared before root, because members are initialised in order and root takes its path from
  // here.
  hickory::testing::TempFolder temp{"hickory-assets"};
  fs::path root = temp.Path();
  testing_support::MemoryRenderer renderer;
};

TEST_F(ResourcesTest, FindsTheRootThatWasChosenOrTheSourceTree) {
  EXPECT_EQ(Resources::FindRoot({}, root), root);
  // A chosen folder that does not exist gives an empty path and does not fall back to the source
  // tree.
  EXPECT_TRUE(Resources::FindRoot({}, root / "missing").empty());
  EXPECT_EQ(Resources::FindRoot({}), fs::path(HICKORY_SOURCE_DIR) / "assets");

  fs::create_directories(root / "bin" / "assets");
  // An "assets" folder inside the first argument is preferred to the source tree.
  EXPECT_EQ(Resources::FindRoot(root / "bin"), root / "bin" / "assets");
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheFolderAreRefused) {
  Write("secret.txt", "no");
  Write("Texts/ok.txt", "yes");
  // The root is the inner folder, so "../secret" points at a file that really exists one level up.
  // A refusal therefore cannot be mistaken for a file that is merely missing.
  Resources resources(root / "Texts");
  for (const char* path : {"../secret", "/etc/passwd", "a/../../secret", "a//b", "./ok", "a\\b", "C:/x", ""}) {
    engine::LogCapture log;
    EXPECT_FALSE(resources.LoadText(path)) << path;
    // The message matters, because a well-formed path to a missing text fails without logging
    // anything.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Incorrect resource path")) << path;
  }
  // Shows that the folder itself is readable, so the refusals above come from the paths.
  EXPECT_TRUE(resources.LoadText("ok"));
}

TEST_F(ResourcesTest, TextLoadsByExactNameOrWithATextExtension) {
  Write("Atlases/Kitchen.png.meta", "TextureImporter:\n");
  Write("Rules/ScalingRules.json", "{\"scaleCoeff\": 1}");
  Write("Notes/readme.txt", "hello");
  Resources resources(root);

  // The full file name matches as it stands; the two loads further down leave out .json and .txt
  // and have them supplied.
  const auto meta = resources.LoadText("Atlases/Kitchen.png.meta");
  ASSERT_TRUE(meta);
  EXPECT_EQ(meta->Text(), "TextureImporter:\n");
  EXPECT_EQ(meta->Name(), "Kitchen.png.meta");
  EXPECT_EQ(resources.LoadText("Rules/ScalingRules")->Text(), "{\"scaleCoeff\": 1}");
  EXPECT_EQ(resources.LoadText("Notes/readme")->Bytes().size(), 5u);

  engine::LogCapture log;
  EXPECT_FALSE(resources.LoadText("Notes/missing"));
  EXPECT_TRUE(log.Lines().empty()) << "probing for a text is silent";
}

TEST_F(ResourcesTest, ClipsLoadOnceAndAMissingOneIsNamedInAnError) {
  CopyAsset("Sounds/questions/hour_1.ogg", "Sounds/questions/hour_1.ogg");
  Resources resources(root);
  const auto clip = resources.LoadAudioClip("Sounds/questions/hour_1");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "hour_1");
  EXPECT_EQ(clip->ResourcePath(), "Sounds/questions/hour_1");
  // The same pointer shows that the clip came from the cache and was not decoded again.
  EXPECT_EQ(resources.LoadAudioClip("Sounds/questions/hour_1"), clip);

  engine::LogCapture log;
  EXPECT_FALSE(resources.LoadAudioClip("Sounds/questions/hour_13"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/questions/hour_13"));
}

TEST_F(ResourcesTest, ABrokenClipIsAnErrorAndNotCached) {
  Write("Sounds/bad.ogg", "OggS but not really");
  Resources resources(root);
  engine::LogCapture log;
  EXPECT_FALSE(resources.LoadAudioClip("Sounds/bad"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sounds/bad"));
  // A failed load leaves no entry behind, so a later request would try the file again.
  EXPECT_EQ(resources.CachedCount(), 0u);
}

TEST_F(ResourcesTest, UnloadForgetsOneAndUnloadUnusedForgetsWhatNobodyHolds) {
  Write("a.txt", "a");
  Write("b.txt", "b");
  Resources resources(root);
  auto a = resources.LoadText("a");
  // The result is thrown away, so only the cache holds "b" from here on.
  resources.LoadText("b");
  EXPECT_EQ(resources.CachedCount(), 2u);

  // Returns how many entries were dropped: "b" goes, while "a" stays because the test holds it.
  EXPECT_EQ(resources.UnloadUnused(), 1u);
  EXPECT_EQ(resources.CachedCount(), 1u);
  EXPECT_EQ(resources.LoadText("a"), a);

  // Unlike UnloadUnused, this removes the entry even though the asset is still held.
  resources.Unload(a);
  EXPECT_EQ(resources.CachedCount(), 0u);
  EXPECT_EQ(a->Text(), "a") << "an unloaded asset lives on while held";
  // The old asset is still alive, so the new one cannot share its address and the comparison is
  // reliable.
  EXPECT_NE(resources.LoadText("a"), a);
}

TEST_F(ResourcesTest, ASharedTextureIsForgottenOnlyWhenItsLastUserLetsGo) {
  WritePicture("Atlases/Shared.png", 8, 8);
  Resources resources(root);
  EXPECT_FALSE(resources.UnloadTextureIfUnheld("Atlases/Shared")) << "nothing cached";

  auto first = resources.LoadTexture("Atlases/Shared", renderer);
  auto second = resources.LoadTexture("Atlases/Shared", renderer);
  // The third holder: each sprite carries a shared pointer to its texture.
  std::vector<engine::Sprite> sprites = resources.LoadSprites("Atlases/Shared", renderer);
  ASSERT_TRUE(first);

  first.reset();
  EXPECT_FALSE(resources.UnloadTextureIfUnheld("Atlases/Shared")) << "still held by a user";
  second.reset();
  EXPECT_FALSE(resources.UnloadTextureIfUnheld("Atlases/Shared")) << "still held by a copied sprite";
  sprites.clear();
  // Only the cache's own references are left now. The cached sprites also point at the texture,
  // but they do not count as users.
  EXPECT_TRUE(resources.UnloadTextureIfUnheld("Atlases/Shared"));
  EXPECT_EQ(resources.CachedCount(), 0u) << "the sprites cut from it go too";
}

TEST_F(ResourcesTest, SeveralPicturesLoadAtOnceInTheOrderAsked) {
  WritePicture("Atlases/A.png", 40, 20);
  WritePicture("Atlases/B.png", 8, 30);
  WritePicture("Atlases/C.png", 6, 6);
  Write("Atlases/Broken.png", "\x89PNG but nothing after");
  Resources resources(root);
  const auto cached = resources.LoadTexture("Atlases/C", renderer);
  // Loading C has already made one texture, so later creations are counted from here.
  const int madeBefore = static_cast<int>(renderer.TexturesCreated());

  engine::LogCapture log;
  // Mixes new, missing, cached, broken and repeated paths, so that a result placed in the wrong
  // slot would show.
  const std::vector<std::string> paths{"Atlases/B", "Atlases/Missing", "Atlases/A", "Atlases/C", "Atlases/Broken",
                                       "Atlases/B"};
  const auto textures = resources.LoadTextures(paths, renderer);
  ASSERT_EQ(textures.size(), paths.size());
  ASSERT_TRUE(textures[0] && textures[2]);
  EXPECT_EQ(textures[0]->Width(), 8);
  EXPECT_EQ(textures[2]->Width(), 40);
  EXPECT_EQ(textures[1], nullptr);
  EXPECT_EQ(textures[3], cached) << "a cached picture is not made again";
  EXPECT_EQ(textures[4], nullptr);
  EXPECT_EQ(textures[5], textures[0]) << "a path asked twice is one texture";
  // Only B and A are created. C is cached, the second B reuses the first, and the missing and
  // broken files never become textures.
  EXPECT_EQ(static_cast<int>(renderer.TexturesCreated()) - madeBefore, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Atlases/Missing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Atlases/Broken"));
  EXPECT_EQ(resources.LoadTexture("Atlases/A", renderer), textures[2]) << "what was loaded is cached";
}

TEST_F(ResourcesTest, PicturesBecomeTexturesAndSprites) {
  WritePicture("Atlases/Page.png", 64, 32);
  Write("Atlases/Page.png.meta", "sprites");
  // The bytes are PNG despite the extension, so loading it depends on the content and not on the
  // file name.
  WritePicture("Pictures/Plain.jpg", 8, 8);
  Resources resources(root);
  // The reader receives the text of the .meta file beside the picture and turns it into regions.
  // It answers nullopt for any text but "sprites".
  resources.SetSpriteSheetReader([](std::string_view text) {
    std::vector<Resources::SpriteRegion> regions{{"left", engine::Rect(0, 0, 32, 32), 50.0f},
                                                 {"right", engine::Rect(32, 0, 32, 32), 100.0f}};
    return text == "sprites" ? std::optional(regions) : std::nullopt;
  });

  const auto texture = resources.LoadTexture("Atlases/Page", renderer);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(texture->Name(), "Page");
  EXPECT_EQ(resources.LoadTexture("Atlases/Page", renderer), texture);
  EXPECT_EQ(renderer.TexturesCreated(), 1);

  const auto sprites = resources.LoadSprites("Atlases/Page", renderer);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[1].name, "right");
  EXPECT_EQ(sprites[1].rect.x, 32.0f);
  EXPECT_EQ(sprites[0].pixelsPerUnit, 50.0f);
  // Sprites share the texture that is already cached instead of making a second one.
  EXPECT_EQ(sprites[0].texture, texture);

  // With no .meta file beside it, the picture becomes a single sprite that covers it whole, is
  // named after the file and has 100 pixels per unit.
  const auto plain = resources.LoadSprites("Pictures/Plain", renderer);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0].name, "Plain");
  EXPECT_EQ(plain[0].rect.width, 8.0f);
  EXPECT_EQ(plain[0].pixelsPerUnit, 100.0f);
}

TEST_F(ResourcesTest, ATextureStaysWhileItsSpritesAreUsed) {
  WritePicture("Atlases/Page.png", 16, 16);
  Resources resources(root);
  // A weak pointer watches the texture without keeping it alive.
  std::weak_ptr<engine::Texture> texture;
  {
    const std::vector<engine::Sprite> sprites = resources.LoadSprites("Atlases/Page", renderer);
    texture = sprites[0].texture;
    // The caller's sprites hold the texture, so it must survive this call and still be found in
    // the cache.
    resources.UnloadUnused();
    EXPECT_FALSE(texture.expired());
    EXPECT_EQ(resources.LoadTexture("Atlases/Page", renderer), texture.lock());
  }
  // The sprites went out of scope with the block, so now both the texture and the cached sprites
  // can go.
  resources.UnloadUnused();
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(resources.CachedCount(), 0u);
}

TEST_F(ResourcesTest, AMissingOrBrokenPictureIsNamedInAnError) {
  Write("Atlases/Broken.png", "not a picture");
  Resources resources(root);
  for (const char* path : {"Atlases/Missing", "Atlases/Broken"}) {
    engine::LogCapture log;
    EXPECT_FALSE(resources.LoadTexture(path, renderer)) << path;
    EXPECT_TRUE(resources.LoadSprites(path, renderer).empty()) << path;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, path)) << path;
  }
}

}  // namespace
