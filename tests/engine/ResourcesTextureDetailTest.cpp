/*
 * Checks that lowering the texture detail reduces the pixels that are stored while a texture still
 * reports its picture's own size. Tables of settings are run through Resources with the software
 * renderer, whose textures let the test look at the pixels they keep. Detail can be set as a
 * number of halvings or as a fraction, and both views read the same setting. It applies when a
 * picture is decoded, so a texture already in the cache changes only after it is unloaded and
 * loaded again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/SoftwareRenderer.h"
#include "engine/SoftwareTexture.h"

namespace {

using engine::Resources;

// A committed atlas of 380 x 576 pixels.
constexpr std::string_view kAtlas = "Atlases/Hand";
constexpr int kAtlasWidth = 380;
constexpr int kAtlasHeight = 576;

std::filesystem::path Assets() { return std::filesystem::path(HICKORY_SOURCE_DIR) / "assets"; }

// The size of the pixels a texture of the software renderer really keeps.
engine::PictureSize Stored(const std::shared_ptr<engine::Texture>& texture) {
  // The cast gives null for an empty pointer as well as for a texture of another kind, so both
  // answer an empty size, which matches no expected one.
  const auto* software = dynamic_cast<const engine::SoftwareTexture*>(texture.get());
  if (!software || !software->Pixels()) return {};
  return {software->Pixels()->width, software->Pixels()->height};
}

TEST(ResourcesTextureDetail, TexturesKeepFewerPixelsButAnswerThePicturesSize) {
  // Halvings are kept between 0 and 3, so 7 becomes 3 and -2 becomes 0. Sizes round up: three
  // halvings divide by 8, so 576 gives 72 and 380 gives 47.5, stored as 48.
  const struct {
    int asked;
    int halvings;  // as the setting keeps it
    engine::PictureSize stored;
  } cases[] = {
      {0, 0, {380, 576}}, {1, 1, {190, 288}}, {3, 3, {48, 72}}, {7, 3, {48, 72}}, {-2, 0, {380, 576}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("asked for " + std::to_string(c.asked) + " halvings");
    // A new object for each case, as a cached texture would keep the detail of the case before.
    Resources resources(Assets());
    engine::SoftwareRenderer renderer(8, 8);
    EXPECT_EQ(resources.TextureHalvings(), 0) << "full detail unless asked";
    resources.SetTextureHalvings(c.asked);
    EXPECT_EQ(resources.TextureHalvings(), c.halvings);

    const std::shared_ptr<engine::Texture> texture = resources.LoadTexture(kAtlas, renderer);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), kAtlasWidth);
    EXPECT_EQ(texture->Height(), kAtlasHeight);
    EXPECT_EQ(Stored(texture), c.stored);
    // A picture's sprites are measured in its own pixels whatever the detail.
    const std::vector<engine::Sprite> sprites = resources.LoadSprites(kAtlas, renderer);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].rect, engine::Rect(0, 0, kAtlasWidth, kAtlasHeight));
    // Pictures asked for as images always come whole.
    EXPECT_EQ(resources.LoadImage(kAtlas).Size(), (engine::PictureSize{kAtlasWidth, kAtlasHeight}));
  }
}

TEST(ResourcesTextureDetail, AnyDetailIsOneSettingThatEveryLoaderDecodesAt) {
  // The setting is kept between 0.125 and 1, and NaN counts as 1. Reading it back in halvings
  // gives only the whole ones: 0.75 is 0 and 0.375 is 1. Stored sizes round up here too: 380 x
  // 0.375 is 142.5, stored as 143.
  const struct {
    float asked;
    float detail;  // as the setting keeps it
    int halvings;  // as it reads back in halvings
    engine::PictureSize stored;
  } cases[] = {
      {1.0f, 1.0f, 0, {380, 576}},    {0.75f, 0.75f, 0, {285, 432}},  {0.5f, 0.5f, 1, {190, 288}},
      {0.375f, 0.375f, 1, {143, 216}}, {0.25f, 0.25f, 2, {95, 144}},   {0.01f, 0.125f, 3, {48, 72}},
      {2.0f, 1.0f, 0, {380, 576}},    {std::nanf(""), 1.0f, 0, {380, 576}},
  };
  const std::string paths[] = {std::string(kAtlas), "Atlases/Common"};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "asked for a detail of " << c.asked);
    Resources resources(Assets());
    engine::SoftwareRenderer renderer(8, 8);
    EXPECT_EQ(resources.TextureDetail(), 1.0f) << "whole unless asked";
    resources.SetTextureDetail(c.asked);
    EXPECT_EQ(resources.TextureDetail(), c.detail);
    EXPECT_EQ(resources.TextureHalvings(), c.halvings);

    // One at a time, several side by side, and from bytes handed in.
    const std::shared_ptr<engine::Texture> one = resources.LoadTexture(kAtlas, renderer);
    ASSERT_TRUE(one);
    EXPECT_EQ(Stored(one), c.stored);
    // Without this, LoadTextures would return the cached texture and its own decoding would go
    // untested. The pointer stays valid because the test still holds it.
    resources.Unload(one);
    const std::vector<std::shared_ptr<engine::Texture>> several = resources.LoadTextures(paths, renderer);
    ASSERT_EQ(several.size(), 2u);
    ASSERT_TRUE(several[0]);
    EXPECT_EQ(Stored(several[0]), c.stored);
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::ReadFile(Assets() / "Atlases/Hand.png");
    ASSERT_TRUE(bytes);
    // This path takes bytes already in memory, yet has to follow the same detail setting as the
    // loads by path.
    const std::shared_ptr<engine::Texture> made = resources.MakeTexture(*bytes, "hand", "Hand", renderer);
    EXPECT_EQ(Stored(made), c.stored);
    for (const auto& texture : {one, several[0], made}) {
      EXPECT_EQ(texture->Width(), kAtlasWidth);
      EXPECT_EQ(texture->Height(), kAtlasHeight);
    }
  }
}

TEST(ResourcesTextureDetail, ACachedTextureKeepsItsDetailUntilItIsUnloaded) {
  Resources resources(Assets());
  engine::SoftwareRenderer renderer(8, 8);
  std::shared_ptr<engine::Texture> first = resources.LoadTexture(kAtlas, renderer);
  ASSERT_TRUE(first);

  // Changing the setting does not touch what is cached: the next load returns the same texture
  // with all 380 x 576 pixels.
  resources.SetTextureHalvings(1);
  const std::shared_ptr<engine::Texture> again = resources.LoadTexture(kAtlas, renderer);
  EXPECT_EQ(again, first);
  EXPECT_EQ(Stored(again), (engine::PictureSize{kAtlasWidth, kAtlasHeight}));

  // The test goes on holding the old texture, so the reloaded one must be a different object at a
  // different address.
  resources.Unload(first);
  const std::shared_ptr<engine::Texture> reloaded = resources.LoadTexture(kAtlas, renderer);
  EXPECT_NE(reloaded, first);
  // One halving stores 190 x 288, while the width reported below is still 380.
  EXPECT_EQ(Stored(reloaded), (engine::PictureSize{kAtlasWidth / 2, kAtlasHeight / 2}));
  EXPECT_EQ(reloaded->Width(), kAtlasWidth);
}

}  // namespace
