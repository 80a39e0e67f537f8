// Pages list their pictures in their resource settings: game selection holds
// none of the rooms' pictures, a room holds its own only while it shows, and
// the older loaders still find pictures by path.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TovrinLib/Core/ResourcesHelpers/Deprecated/ResourcesWrapper.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "hickory/Pages/PageAtlases.h"
#include "tests/hickory/Scenarios/VisitSteps.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Scenario.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::kPageChange;
using hickory::testing::ShownPage;
using hickory::testing::TapOn;
using hickory::testing::WaitForPage;

// Both lookups are dereferenced unchecked, so the page has to exist in the scene and carry a
// PageAtlases.
hickory::PageAtlases& SettingsOf(GameHarness& game, const std::string& page) {
  return *game.Scene().Find(page)->GetComponent<hickory::PageAtlases>();
}

// One loaded picture is enough for true, so only a false answer speaks for the whole list. An
// empty list gives false as well.
bool HoldsPictures(hickory::PageAtlases& settings) {
  for (const tovrin::AssetToLoad& entry : settings.MaterialsToLoad) {
    if (entry.LoadedTexture) return true;
  }
  return false;
}

TEST(PageBinding, EachPageHoldsItsListedPicturesOnlyWhileItShows) {
  GameHarness game;
  game.Seconds(kPageChange);
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  ASSERT_EQ(ShownPage(), "SelectGamePage");

  hickory::PageAtlases& kitchen = SettingsOf(game, "KitchenPage");
  // Without a listed entry the next check would pass on an empty list and prove nothing.
  ASSERT_FALSE(kitchen.MaterialsToLoad.empty()) << "the kitchen lists its atlases";
  EXPECT_FALSE(HoldsPictures(kitchen)) << "game selection holds none of the rooms' pictures";
  EXPECT_FALSE(HoldsPictures(SettingsOf(game, "MenuPage")));
  EXPECT_TRUE(HoldsPictures(SettingsOf(game, "SelectGamePage")));
  for (const tovrin::AssetToLoad& entry : kitchen.MaterialsToLoad) {
    EXPECT_TRUE(entry.Path.ends_with(".png")) << entry.Path;
  }

  // The reference to the kitchen's settings stays in use across the page change, so the same
  // object is seen first without and then with its pictures.
  TapOn(game, "SelectGamePage", "GameLayout/KitchenButton");
  ASSERT_TRUE(WaitForPage(game, "KitchenPage"));
  EXPECT_TRUE(HoldsPictures(kitchen));
  EXPECT_FALSE(HoldsPictures(SettingsOf(game, "SelectGamePage"))) << "the page left hands its pictures back";
}

TEST(PageBinding, TheOlderWrapperDecodesPicturesOfItsOwnAndForgetsThem) {
  GameHarness game;
  game.Frames(1);
  // Everything below is measured against this count, so textures already counted do no harm.
  const std::size_t before = tovrin::ResourcesWrapper::BytesTextureCount();
  std::shared_ptr<engine::Texture> menu = tovrin::ResourcesWrapper::LoadBytes("Atlases/Menu");
  ASSERT_NE(menu, nullptr) << "found as Atlases/Menu.png";
  // A path that isn't found gives null and must not be counted: after both loads the count is up
  // by one, not two.
  EXPECT_EQ(tovrin::ResourcesWrapper::LoadBytes("Atlases/NoSuchPicture"), nullptr);
  EXPECT_EQ(tovrin::ResourcesWrapper::BytesTextureCount(), before + 1);
  tovrin::ResourcesWrapper::UnloadAsset(menu);
  EXPECT_EQ(tovrin::ResourcesWrapper::BytesTextureCount(), before) << "its own texture is forgotten";
  // The count has to stay at its starting value here rather than drop to one below it.
  tovrin::ResourcesWrapper::UnloadAsset(menu);  // a second time goes to the engine, harmlessly
  EXPECT_EQ(tovrin::ResourcesWrapper::BytesTextureCount(), before);
}

}  // namespace
