/*
 * Exercises a loader that decodes pictures from the resource folder, cuts them into sprites by the
 * .meta description beside them, and shares the result through a cache common to all its
 * instances. Tests write a picture, load it, cut it under the same path and unload it. UserCount
 * shows how many loads are still outstanding, and the renderer's TexturesCreated shows whether a
 * picture was decoded again. The cache is static, so the fixture empties it before and after each
 * test.
 */
#include <gtest/gtest.h>

#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBytes.h"
#include "engine/Log.h"
#include "tests/TovrinLib/ResourcesHelpers/ResourcesLoaderFixture.h"

namespace {

namespace fs = std::filesystem;
using tovrin::ResourcesLoaderBytes;
using tovrin::TextureWrapMode;

class ResourcesLoaderBytesTest : public loader_tests::ResourcesLoaderFixture {
 protected:
  // Entries are keyed by path and outlive a test's folder, so a leftover "Atlases/Page" from
  // another test would be served instead of the new file.
  ResourcesLoaderBytesTest() : loader(scene) { ResourcesLoaderBytes::ForgetAll(); }
  // Runs before the loader member and the base fixture are destroyed, so cached textures go while
  // the renderer still exists.
  ~ResourcesLoaderBytesTest() override { ResourcesLoaderBytes::ForgetAll(); }

  ResourcesLoaderBytes loader;
};

TEST_F(ResourcesLoaderBytesTest, CutsAPictureByItsDescription) {
  WritePicture("Atlases/Kitchen.png", 64, 16);
  // Wrap mode 0 replaces the helper's default of 1 and reads back as Repeat. The sprites are 16
  // wide and stand side by side at x 0, 16 and 32, so "Key", the third, starts at 32.
  Write("Atlases/Kitchen.png.meta", Description({"Door_0", "Door_1", "Key"}, 0));

  const auto texture = loader.Load<engine::Texture>("Atlases/Kitchen");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Name(), "Kitchen");
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(ResourcesLoaderBytes::WrapModeOf(*texture), TextureWrapMode::Repeat);

  const auto sprites = loader.ExtractSprites("Atlases/Kitchen", texture);
  ASSERT_EQ(sprites.size(), 3u);
  EXPECT_EQ(sprites[2].name, "Key");
  EXPECT_EQ(sprites[2].rect.x, 32.0f);
  EXPECT_EQ(sprites[2].rect.width, 16.0f);
  EXPECT_EQ(sprites[2].pivot.x, 0.5f);
  EXPECT_EQ(sprites[2].pixelsPerUnit, 100.0f) << "no size line of its own: the picture's";
  EXPECT_EQ(sprites[0].texture, texture);
}

TEST_F(ResourcesLoaderBytesTest, AJpegAloneIsFoundAndAPngDescriptionStillDecidesTheWrapMode) {
  // Picture bytes under the .jpg name; the decoder goes by content.
  WritePicture("Pictures/P.jpg", 8, 8);
  // The description is named after a .png although the picture is a .jpg. Without any description
  // the mode would be Clamp, so Repeat proves that this file was read.
  Write("Pictures/P.png.meta", "TextureImporter:\n    wrapMode: 0\n");
  const auto texture = loader.Load<engine::Texture>("Pictures/P");
  ASSERT_TRUE(texture);
  EXPECT_EQ(ResourcesLoaderBytes::WrapModeOf(*texture), TextureWrapMode::Repeat);
}

TEST_F(ResourcesLoaderBytesTest, WithoutADescriptionOrWithNoSpritesTheWholePictureIsOneSprite) {
  WritePicture("Pictures/Plain.png", 10, 20);
  WritePicture("Pictures/Empty.png", 12, 12);
  // An empty sprite list with 50 pixels per unit: the list adds no cuts, but the size must still
  // reach the whole-picture sprite.
  Write("Pictures/Empty.png.meta", Description({}, 1, 50.0f));

  const auto plain = loader.Load<engine::Texture>("Pictures/Plain");
  // Clamp is what a picture gets when it has no description.
  EXPECT_EQ(ResourcesLoaderBytes::WrapModeOf(*plain), TextureWrapMode::Clamp);
  const auto sprites = loader.ExtractSprites("Pictures/Plain", plain);
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].name, "Plain");
  EXPECT_EQ(sprites[0].rect.width, 10.0f);
  EXPECT_EQ(sprites[0].rect.height, 20.0f);
  EXPECT_EQ(sprites[0].pixelsPerUnit, 100.0f);

  const auto empty = loader.Load<engine::Texture>("Pictures/Empty");
  const auto whole = loader.ExtractSprites("Pictures/Empty", empty);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].rect.width, 12.0f);
  EXPECT_EQ(whole[0].pixelsPerUnit, 50.0f);
}

TEST_F(ResourcesLoaderBytesTest, APathWithItsExtensionFindsTheSameDescriptionAndEntry) {
  WritePicture("Atlases/Hall.png", 32, 16);
  Write("Atlases/Hall.png.meta", Description({"Lift", "Battery"}));
  const auto texture = loader.Load<engine::Texture>("Atlases/Hall.png");
  ASSERT_TRUE(texture);
  const auto sprites = loader.ExtractSprites("Atlases/Hall.png", texture);
  ASSERT_EQ(sprites.size(), 2u) << "Hall.png.meta, not Hall.png.png.meta";
  // The null texture shows that the sprites come from the entry cached above, found here without
  // the extension.
  EXPECT_EQ(loader.ExtractSprites("Atlases/Hall", nullptr)[1].name, "Battery");
  // One Load makes one user; neither of the two cuts adds another.
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Hall"), 1);
}

TEST_F(ResourcesLoaderBytesTest, ASecondExtractIsServedFromTheCacheUntilTheTextureIsUnloaded) {
  WritePicture("Atlases/Page.png", 32, 16);
  Write("Atlases/Page.png.meta", Description({"A", "B"}));
  const auto texture = loader.Load<engine::Texture>("Atlases/Page");
  const auto first = loader.ExtractSprites("Atlases/Page", texture);
  // With the description gone, a fresh cut would give one sprite of the whole picture; getting two
  // proves that the cache answered.
  fs::remove(root / "Atlases/Page.png.meta");
  const auto second = loader.ExtractSprites("Atlases/Page", texture);
  ASSERT_EQ(second.size(), 2u) << "nothing was read again";
  EXPECT_EQ(second[0].texture, first[0].texture);
  EXPECT_EQ(renderer.TexturesCreated(), 1);

  // The only user leaves, so the entry goes with its sprites. The test still holds the old
  // texture, yet the next Load decodes a second one.
  loader.Unload(texture);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Page"), 0);
  const auto again = loader.Load<engine::Texture>("Atlases/Page");
  EXPECT_EQ(loader.ExtractSprites("Atlases/Page", again).size(), 1u) << "cut again, now without a description";
  EXPECT_EQ(renderer.TexturesCreated(), 2);
}

TEST_F(ResourcesLoaderBytesTest, TwoPagesSharingAPictureKeepItUntilBothHaveUnloadedIt) {
  WritePicture("Atlases/Common.png", 32, 16);
  Write("Atlases/Common.png.meta", Description({"Home", "Repeat"}));

  // The first page loads and cuts; the second finds it decoded.
  const auto pageA = loader.Load<engine::Texture>("Atlases/Common");
  const auto spritesA = loader.ExtractSprites("Atlases/Common", pageA);
  const auto pageB = loader.Load<engine::Texture>("Atlases/Common");
  const auto spritesB = loader.ExtractSprites("Atlases/Common", pageB);
  EXPECT_EQ(pageA, pageB);
  // Each Load counts as a user, even when it returns a texture already decoded; cutting does not
  // count.
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Common"), 2);

  std::weak_ptr<engine::Texture> watch = pageA;
  loader.Unload(pageA);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Common"), 1);
  // One user is left, so the entry must still answer with the same texture and without a new
  // decode.
  const auto stillThere = loader.ExtractSprites("Atlases/Common", pageB);
  ASSERT_EQ(stillThere.size(), 2u);
  EXPECT_EQ(stillThere[0].texture, pageB);
  EXPECT_EQ(renderer.TexturesCreated(), 1);

  loader.Unload(pageB);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Common"), 0);
}

TEST_F(ResourcesLoaderBytesTest, TwoEarlyLoadsOfOnePictureEachCountAsAUser) {
  WritePicture("Atlases/Twice.png", 16, 16);
  const auto first = loader.Load<engine::Texture>("Atlases/Twice");
  const auto second = loader.Load<engine::Texture>("Atlases/Twice");
  // Both loads came before the first cut. The cut must carry their count of two over; starting
  // again at one would let the first Unload drop sprites still in use.
  loader.ExtractSprites("Atlases/Twice", first);
  const auto sprites = loader.ExtractSprites("Atlases/Twice", second);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Twice"), 2);
  loader.Unload(first);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Twice"), 1) << "the sprites in use are kept";
  loader.Unload(second);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Twice"), 0);
}

TEST_F(ResourcesLoaderBytesTest, APictureOnlyLoadedIsDecodedOnceAndLivesOnlyWhileHeld) {
  // A material's picture: loaded by two pages, never cut into sprites.
  WritePicture("Atlases/Wall.png", 16, 16);
  const auto pageA = loader.Load<engine::Texture>("Atlases/Wall");
  const auto pageB = loader.Load<engine::Texture>("Atlases/Wall");
  // The picture is shared before any cut, as long as somebody holds it.
  EXPECT_EQ(pageA, pageB);
  EXPECT_EQ(renderer.TexturesCreated(), 1);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Wall"), 2);
  loader.Unload(pageA);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Wall"), 1);
  // Cut later, it keeps counting the loads that came before.
  EXPECT_EQ(loader.ExtractSprites("Atlases/Wall", pageB).size(), 1u);
  // The cut comes after one of two loads was unloaded, and the count stays at the one that
  // remains.
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Wall"), 1);
  loader.Unload(pageB);
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Wall"), 0);

  // The loader does not keep a picture that nobody cut: dropped without an
  // Unload, it goes, and the next load decodes it again.
  const std::weak_ptr<engine::Texture> watch = loader.Load<engine::Texture>("Atlases/Wall");
  EXPECT_EQ(renderer.TexturesCreated(), 2) << "unloaded by every user: decoded anew";
  // The pointer Load returned was a temporary and died with its statement, leaving the weak one
  // with nothing to point at.
  EXPECT_TRUE(watch.expired());
  // No Unload was called, yet the count is zero: users of an uncut picture vanish with the
  // picture.
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Wall"), 0);
  EXPECT_TRUE(loader.Load<engine::Texture>("Atlases/Wall"));
  // One decode for the two pages, one for the temporary above and one for the line before this.
  EXPECT_EQ(renderer.TexturesCreated(), 3);
}

TEST_F(ResourcesLoaderBytesTest, APagesPictureCutIntoSpritesGoesWhenThePageHandsItBack) {
  // A page's batch, with a sprite widget's sprites cut from it; the widget let go.
  WritePicture("Atlases/Page.png", 32, 16);
  Write("Atlases/Page.png.meta", Description({"A", "B"}));
  std::shared_ptr<engine::Texture> texture = loader.LoadTextures({"Atlases/Page"}).at(0);
  ASSERT_TRUE(texture);
  // The returned sprites are dropped at the end of this statement. Kept in a variable, they would
  // hold the texture and it could not expire below.
  EXPECT_EQ(loader.ExtractSprites("Atlases/Page", texture).size(), 2u);
  const std::weak_ptr<engine::Texture> watch = texture;
  // Moving the pointer in leaves the test without a reference, so whatever still held the picture
  // afterwards would be the loader or its cache.
  loader.ReleaseTexture("Atlases/Page", std::move(texture));
  EXPECT_EQ(ResourcesLoaderBytes::UserCount("Atlases/Page"), 0);
  EXPECT_TRUE(watch.expired()) << "neither the loader's sprites nor the cache hold it";
}

TEST_F(ResourcesLoaderBytesTest, AMissingPictureIsAnArgumentErrorNamingIt) {
  // Catching by hand lets the test check the message, which names the path exactly as it was
  // passed.
  try {
    loader.Load<engine::Texture>("Atlases/Nowhere");
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Incorrect asset name:Atlases/Nowhere");
  }
}

TEST_F(ResourcesLoaderBytesTest, ABrokenPictureIsAnErrorLineAndAnEmptyTexture) {
  Write("Atlases/Broken.png", "this is not a picture");
  engine::LogCapture log;
  const auto texture = loader.Load<engine::Texture>("Atlases/Broken");
  // Null and an empty texture are both accepted; what is fixed is the error line, and that a
  // broken file, unlike a missing one, does not throw.
  EXPECT_TRUE(!texture || texture->Empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Atlases/Broken"));
}

TEST_F(ResourcesLoaderBytesTest, EverythingElseLoadsAsWithTheDefaultLoader) {
  CopyAsset("Sounds/questions/hour_2.ogg", "Sounds/questions/hour_2.ogg");
  Write("Rules/ScalingRules.json", "{}");
  EXPECT_TRUE(loader.Load<engine::AudioClip>("Sounds/questions/hour_2"));
  EXPECT_EQ(loader.Load<engine::TextAsset>("Rules/ScalingRules")->Text(), "{}");
  // A missing clip gives null, where a missing picture throws.
  EXPECT_FALSE(loader.Load<engine::AudioClip>("Sounds/questions/hour_99"));
}

}  // namespace
