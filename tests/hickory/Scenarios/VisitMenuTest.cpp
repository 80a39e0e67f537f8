/*
 * Plays visits that begin on the menu and checks the music switch, the back key, the rating
 * button, the external link and the release of the menu's picture. The fixture lets the opening
 * page change finish before a test body runs. The tests then tap buttons or press the back key,
 * and compare the shown page with what the music source, options, store and log report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "engine/AudioSource.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/MediaPlayer.h"
#include "hickory/OptionsProvider.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Scenario.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;
using hickory::testing::kPageChange;
using hickory::testing::On;
using hickory::testing::ShownPage;
using hickory::testing::TapOn;

// Looked up anew on each call and null while there is no media player. The first test asserts that
// it exists; the others use the result without a check.
engine::AudioSource* Music() {
  return hickory::Application::AppMediaPlayer ? hickory::Application::AppMediaPlayer->BackgroundMusic() : nullptr;
}

class VisitMenuTest : public ::testing::Test {
 protected:
  VisitMenuTest() { game.Seconds(kPageChange); }

  GameHarness game;
};

TEST_F(VisitMenuTest, TheGameStartsOnTheMenuWithTheMusicPlayingLoud) {
  EXPECT_EQ(ShownPage(), "MenuPage");
  game.Seconds(1.5);
  ASSERT_NE(Music(), nullptr);
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_NEAR(Music()->Volume(), hickory::MediaPlayer::kLoudMusicVolume, 0.01);
}

// Part of a child's session: the switch turned off, then on again.
TEST_F(VisitMenuTest, TheMusicSwitchTurnedOffAndOnRestoresTheStoredValueAndTheMusic) {
  auto& music = *On(game, "MenuPage", "GameLayout/MusicButton")->GetComponent<toolkit::SpriteWidget>();
  TapOn(game, "MenuPage", "GameLayout/MusicButton");
  EXPECT_EQ(music.SpriteName(), "Music_Off");
  EXPECT_FALSE(Music()->IsPlaying());
  EXPECT_FALSE(hickory::Application::AppOptions->PlayBackgroundSound());
  // The store keeps a type name beside the option's value, under a key of its own. The value's key
  // ends in Value instead, and StoreHeldTest reads it as 0 once the music is off.
  EXPECT_EQ(game.Store().GetString("PlayBackgroundSoundType"), "Boolean");

  TapOn(game, "MenuPage", "GameLayout/MusicButton");
  EXPECT_EQ(music.SpriteName(), "Music_On");
  EXPECT_TRUE(Music()->IsPlaying());
  EXPECT_NEAR(Music()->Volume(), hickory::MediaPlayer::kLoudMusicVolume, 0.01);
  EXPECT_TRUE(hickory::Application::AppOptions->PlayBackgroundSound());
}

TEST_F(VisitMenuTest, OpeningTheMenuWithTheMusicOffStopsMusicAnotherPageStarted) {
  TapOn(game, "MenuPage", "GameLayout/MusicButton");
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  ASSERT_EQ(ShownPage(), "SelectGamePage");
  // Called directly, in place of a page that starts music without regard to the switch. The menu
  // has to stop it on opening, not just refrain from starting its own.
  hickory::Application::AppMediaPlayer->PlayBackgroundMusic();
  game.PressBack();
  game.Seconds(kPageChange);
  ASSERT_EQ(ShownPage(), "MenuPage");
  EXPECT_FALSE(Music()->IsPlaying());
}

TEST_F(VisitMenuTest, TheBackKeyWalksBackToTheMenuAndQuitsThereAfterSayingSo) {
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  ASSERT_EQ(ShownPage(), "SelectGamePage");
  game.PressBack();
  game.Seconds(kPageChange);
  EXPECT_EQ(ShownPage(), "MenuPage");
  // The log is searched as a whole, so this has to come before the last back press, the one that
  // is meant to write the word.
  EXPECT_FALSE(game.Log().Contains("quit"));

  TapOn(game, "MenuPage", "GameLayout/MoreGamesButton");
  ASSERT_EQ(ShownPage(), "MoreGamesPage");
  game.PressBack();
  game.Seconds(3.0);
  EXPECT_EQ(ShownPage(), "MenuPage");
  EXPECT_FALSE(game.Scene().Platform().QuitRequested());

  game.PressBack();
  game.Frames(2);
  EXPECT_TRUE(game.Log().Contains("quit"));
  EXPECT_TRUE(game.Scene().Platform().QuitRequested());
}

TEST_F(VisitMenuTest, TheRatingButtonAsksTheStoreOnlyAfterTheGrownUpsHold) {
  const engine::Vector2 rate = game.ScreenPointOf(*On(game, "MenuPage", "GameLayout/RateUsButton"));
  game.Tap(rate);
  game.Seconds(0.5);
  EXPECT_TRUE(game.Played("Act.Menus menu button click"));
  EXPECT_FALSE(game.Log().Contains("EditorNativePlugin.RateThisApp"));

  // The same spot as the tap, now held for 2.3 s. The log is read after the release, so the test
  // does not tell whether the request comes during the hold or when the finger lifts.
  game.TouchDown(rate);
  game.Seconds(2.3);
  game.TouchUp(rate);
  game.Frames(2);
  EXPECT_TRUE(game.Log().Contains("EditorNativePlugin.RateThisApp"));
}

TEST_F(VisitMenuTest, TheBackKeyOnMoreGamesDoesNothingWhenEscapeIsNotForNavigation) {
  TapOn(game, "MenuPage", "GameLayout/MoreGamesButton");
  ASSERT_EQ(ShownPage(), "MoreGamesPage");
  tovrin::EntryPointBase::Current->BackNavigationByEscape = false;
  game.PressBack();
  game.Seconds(3.0);
  EXPECT_EQ(ShownPage(), "MoreGamesPage");

  // Switched on again before the page's own button is tapped, so this half shows that the ignored
  // key press left the page able to go back.
  tovrin::EntryPointBase::Current->BackNavigationByEscape = true;
  TapOn(game, "MoreGamesPage", "BackButton");
  game.Seconds(3.0);
  EXPECT_EQ(ShownPage(), "MenuPage");
}

TEST_F(VisitMenuTest, TheMenusPictureIsHeldOnlyWhileTheMenuIsShown) {
  // An image button: it notes its atlas too.
  auto& play = *On(game, "MenuPage", "GameLayout/PlayButton")->GetComponent<toolkit::SpriteWidget>();
  // A weak pointer watches the texture without owning it. A shared one held here would itself keep
  // the picture alive, and the expiry check below could not succeed.
  std::weak_ptr<engine::Texture> picture = play.GetAtlas()->Texture();
  // An empty weak pointer counts as expired too, so without this check the later one would pass
  // even if the menu had never loaded a picture.
  ASSERT_FALSE(picture.expired());
  TapOn(game, "MenuPage", "GameLayout/PlayButton");
  ASSERT_EQ(ShownPage(), "SelectGamePage");
  EXPECT_TRUE(picture.expired()) << "nothing may keep the hidden menu's atlas alive";
  // The atlas object outlives its texture: the widget still points to it while hidden, and the
  // same atlas has a texture again after the return to the menu.
  EXPECT_EQ(play.GetAtlas()->Texture(), nullptr);
  EXPECT_EQ(play.Width(), 360) << "the outline keeps the sprite's size";

  game.PressBack();
  game.Seconds(kPageChange);
  ASSERT_EQ(ShownPage(), "MenuPage");
  EXPECT_NE(play.GetAtlas()->Texture(), nullptr);
}

// Does not use the fixture, whose constructor already runs the menu's first frames, before a test
// body could set the flag. Each value gets a new game for the same reason.
TEST(VisitMenuLinks, OutsideLinksShowOnlyWhenTheApplicationAllowsThem) {
  for (const bool allowed : {true, false}) {
    GameHarness game;
    // Before the menu's first frame, as a build's scene would set it.
    tovrin::EntryPointBase::Current->ShowExternalLinks = allowed;
    game.Seconds(kPageChange);
    EXPECT_EQ(On(game, "MenuPage", "GameLayout/ExternalLinkButton")->ActiveSelf(), allowed);
  }
}

}  // namespace
