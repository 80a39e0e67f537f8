/*
 * Plays the component demos through a whole game, using taps and drags at screen positions and
 * checking state, sounds, stored values and reference screenshots. A harness is started with a
 * demo name, run for a few frames so the scene is built, and then objects are looked up by name.
 * Time has to be stepped on after an input before its effect is read. The settings test starts two
 * games on one data folder to see that values survive a restart.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "TovrinLib/Toolkit/ProgressTools/ProgressBar.h"
#include "TovrinLib/Toolkit/Settings/SettingsRadioButtonGroup.h"
#include "TovrinLib/Toolkit/Settings/SettingsSlider.h"
#include "TovrinLib/Toolkit/Strip/StripManager.h"
#include "engine/Scene.h"
#include "hickory/OptionsProvider.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Golden.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Toggle.h"

namespace {

using hickory::testing::GameHarness;
using hickory::testing::HarnessOptions;

HarnessOptions Demo(const std::string& name, const std::string& language = {}) {
  HarnessOptions options;
  options.demo = name;
  options.language = language;
  return options;
}

engine::SceneObject& Named(GameHarness& game, const std::string& name) {
  engine::SceneObject* object = game.Scene().Find(name);
  EXPECT_NE(object, nullptr) << name;
  return *object;
}

// An object without a label gives an empty string, so the caller's comparison fails instead of a
// null pointer being read.
std::string LabelText(GameHarness& game, const std::string& name) {
  auto* label = Named(game, name).GetComponent<toolkit::LabelWidget>();
  return label ? label->Text() : std::string();
}

TEST(ProgressDemoTest, MoreFillsBothBarsAndPopsTheNewStars) {
  GameHarness game(Demo("progress"));
  game.Frames(2);
  game.Tap(game.ScreenPointOf(Named(game, "More")));
  game.Tap(game.ScreenPointOf(Named(game, "More")));
  // A second of game time lets the bars fill and the stars finish popping, so that the screenshot
  // shows a still picture.
  game.Seconds(1.0);

  auto* top = Named(game, "Top bar").GetComponent<tovrin::ProgressBar>();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->ItemsAlreadyMarked, 2);
  EXPECT_EQ(LabelText(game, "Count"), "2 / 5");
  EXPECT_TRUE(game.Played("Act.DigitalClockok button")) << "the new stars pop with their sound";
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "demo_progress"));

  game.Tap(game.ScreenPointOf(Named(game, "Less")));
  game.Seconds(1.0);
  // The pointer taken before the tap is read again, so one step back from 2 must show on the same
  // bar.
  EXPECT_EQ(top->ItemsAlreadyMarked, 1);
}

TEST(SettingsDemoTest, TheControlsEditTheStoreAndTheValuesComeBackAtTheNextStart) {
  // The process id keeps test processes running side by side out of each other's data. The folder
  // is emptied first in case an earlier process with the same id left files there.
  const auto folder = std::filesystem::temp_directory_path() / ("hickory-settings-demo-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  HarnessOptions options = Demo("settings");
  options.dataDir = folder;
  {
    // The inner scope ends the first game before the second one opens the same folder, so what the
    // second reads has come from disk.
    GameHarness game(options);
    game.Frames(3);
    EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "demo_settings"));
    EXPECT_TRUE(hickory::OptionsProvider(game.Store()).PlayBackgroundSound());

    auto* toggle = Named(game, "1.Checkbox").GetComponentInChildren<toolkit::Toggle>(true);
    ASSERT_NE(toggle, nullptr);
    game.Tap(game.ScreenPointOf(toggle->Object()));
    game.Frames(1);
    EXPECT_FALSE(hickory::OptionsProvider(game.Store()).PlayBackgroundSound()) << "the game's own music switch";

    engine::SceneObject* bar = Named(game, "2.Slider").FindChild("Bar");
    ASSERT_NE(bar, nullptr);
    const engine::Vector2 middle = game.ScreenPointOf(*bar);
    // The drag starts 80 pixels to the right and ends on the bar's middle, so the value follows
    // the end point: half of 0..100, give or take 2.
    game.Drag(middle + engine::Vector2{80.0f, 0.0f}, middle, 6);
    game.Frames(1);
    // The fallback of -1 lies outside the slider's range, so a key that was not written cannot
    // pass for a value.
    EXPECT_NEAR(game.Store().GetFloat("DemoLoudnessValue", -1.0f), 50.0f, 2.0f) << "the middle of 0..100";

    auto* radio = Named(game, "5.RadioGroup").GetComponent<tovrin::SettingsRadioButtonGroup>();
    ASSERT_NE(radio, nullptr);
    // Sets the value on the button directly instead of tapping; the group is expected to store the
    // index of the chosen button, here 1.
    radio->Buttons().at(1)->SetValue(true);
    EXPECT_EQ(game.Store().GetInt("DemoHandsValue", -1), 1);
  }
  {
    GameHarness again(options);
    again.Frames(3);
    EXPECT_FALSE(Named(again, "1.Checkbox").GetComponentInChildren<toolkit::Toggle>(true)->Value());
    EXPECT_NEAR(Named(again, "2.Slider").GetComponent<tovrin::SettingsSlider>()->Value(), 50.0f, 2.0f);
    EXPECT_TRUE(Named(again, "5.RadioGroup").GetComponent<tovrin::SettingsRadioButtonGroup>()->Buttons().at(1)->Value());
  }
  std::filesystem::remove_all(folder);
}

TEST(StripDemoTest, ASwipeGlidesToTheNextRoomAndAPullPastTheEndSpringsBack) {
  GameHarness game(Demo("strip"));
  game.Frames(2);
  auto* manager = Named(game, "Strip demo").GetComponent<tovrin::StripManager>();
  ASSERT_NE(manager, nullptr);
  engine::SceneObject& kitchen = Named(game, "KitchenButton");
  engine::SceneObject& playRoom = Named(game, "PlayRoomButton");
  const engine::Vector2 middle = game.ScreenPointOf(kitchen);

  // 120 pixels over 6 steps is 20 a step: fast enough to glide on, not a slow drag that merely
  // snaps to the nearest card.
  game.Drag(middle, middle - engine::Vector2{120.0f, 0.0f}, 6);
  game.Frames(9);
  // Checked before the screenshot, which is meant to catch the strip between two cards. A change
  // in glide time or frame count would move the picture.
  EXPECT_TRUE(manager->IsGliding());
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "demo_strip_snapping"));
  game.Seconds(0.6);
  EXPECT_NEAR(game.ScreenPointOf(playRoom).x, 640.0f, 1.0f) << "the play room's card snapped onto the middle";

  const engine::Vector2 at = game.ScreenPointOf(playRoom);
  // Pulling right from the second card by 700 pixels carries the first card beyond the middle, so
  // the spring has to act.
  game.Drag(at, at + engine::Vector2{700.0f, 0.0f}, 30);
  game.Seconds(2.5);
  // The tolerance is 2 pixels, wider than for the snap above, because a spring settles towards its
  // place gradually.
  EXPECT_NEAR(game.ScreenPointOf(kitchen).x, 640.0f, 2.0f) << "pulled past the first card, the spring brings it back";
  EXPECT_TRUE(testing_support::MatchesGolden(game.Screenshot(), "demo_strip"));
}

TEST(ComponentDemosTest, TheDemosSpeakTheLanguageTheyStartWith) {
  GameHarness english(Demo("progress"));
  english.Frames(2);
  EXPECT_EQ(LabelText(english, "Title"), "Progress");

  GameHarness german(Demo("progress", "German"));
  german.Frames(2);
  EXPECT_EQ(LabelText(german, "Title"), "Fortschritt");
  // Objects keep their English names in every language, so lookups still work and only the label
  // texts change.
  EXPECT_EQ(Named(german, "More").FindChild("Label")->GetComponent<toolkit::LabelWidget>()->Text(), "Mehr");

  GameHarness settings(Demo("settings", "German"));
  settings.Frames(2);
  EXPECT_EQ(Named(settings, "1.Checkbox").GetComponentInChildren<toolkit::LabelWidget>(true)->Text(), "Musik");
  EXPECT_TRUE(testing_support::MatchesGolden(settings.Screenshot(), "demo_settings_german"));
}

}  // namespace
