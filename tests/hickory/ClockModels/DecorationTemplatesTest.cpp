/*
 * Builds the door, the bird and the hint from the packed art and checks that the sprites they ask
 * for by name exist in it. Each test calls one builder below the fixture's root, plays the result
 * for some frames and looks at the end state. The door and hint tests also require that no error
 * was logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/ClockModels/ClockHint.h"
#include "hickory/Scene/ClockDecorationTemplates.h"
#include "tests/support/PackedArtTest.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::ClockDecorationTemplates;

// The decorations as built from the packed art.
class DecorationTemplatesTest : public hickory::testing::PackedArtTest {};

TEST_F(DecorationTemplatesTest, TheDoorHasItsSixFramesAndOpensOnThem) {
  hickory::ClockDoor& door = ClockDecorationTemplates::BuildDoor(scene, root->Object(), 10);
  door.CloseDoor();
  EXPECT_EQ(door.CountSprites(), 6);
  int opened = 0;
  door.AnimateOpening([&] { ++opened; });
  Frames(40);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(door.DoorView->SpriteName(), "Door_5");
  // The name alone would be set even if the atlas lacked it; a sprite that is not null shows that
  // the frame was found.
  EXPECT_NE(door.DoorView->GetSprite(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(DecorationTemplatesTest, TheBirdWaitsInsideTheClockWithEveryBeakFrame) {
  hickory::ClockBird& bird = ClockDecorationTemplates::BuildBird(scene, root->Object(), 20);
  // Inactive and at MinScale is also the state in which ShowInAnimation leaves a bird.
  EXPECT_FALSE(bird.Object().ActiveSelf());
  EXPECT_FLOAT_EQ(bird.Object().LocalScale().x, bird.MinScale);
  ASSERT_TRUE(bird.Atlas);
  // Beak frames are numbered from 1, so the last one is CountSprites itself, while the door's six
  // run from 0 to 5.
  for (int i = 1; i <= bird.CountSprites; ++i) {
    EXPECT_TRUE(bird.Atlas->Contains(bird.MouthSpritePrefix + std::to_string(i))) << i;
  }
  EXPECT_EQ(bird.CountSprites, 4);
  EXPECT_GT(bird.Mouth->Depth(), 21);

  bird.Object().SetActive(true);
  bird.CloseMouth();
  bird.ShowOutAnimation();
  bird.ShowOpenMouthAnimation();
  // Growing and beak opening run side by side, and neither may stop the other from reaching its
  // end.
  Frames(80);
  EXPECT_FLOAT_EQ(bird.Object().LocalScale().x, 1.0f);
  EXPECT_EQ(bird.Mouth->SpriteName(), "BirdMouth_4");
}

TEST_F(DecorationTemplatesTest, TheHintHasEveryDigitAndAButtonThatShowsThem) {
  hickory::ClockHint& hint = ClockDecorationTemplates::BuildClockHint(scene, root->Object(), 30);
  Frames(1);
  const auto& atlas = hint.MinutesView->GetAtlas();
  ASSERT_TRUE(atlas);
  for (int digit = 0; digit <= 9; ++digit) EXPECT_TRUE(atlas->Contains(std::to_string(digit))) << digit;
  EXPECT_TRUE(atlas->Contains("ClockHintButton_Pressed"));

  hint.Init({11, 0});
  hint.ShowDisplay();
  EXPECT_TRUE(hint.DisplayLayout->ActiveSelf());
  EXPECT_EQ(hint.HoursTensView->SpriteName(), "1");
  EXPECT_EQ(hint.HoursView->SpriteName(), "1");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
