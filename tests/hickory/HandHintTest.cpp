/*
 * Drives the hand's two demonstrations, clicking a button and dragging an item, one fixed step at
 * a time and checks on which step each change falls. The fixture puts the hand under the item and
 * counts steps, and the tests translate the hint's ticks into that count. Because the counter
 * moves before the scene does, a callback reads the number of the step it runs in. The last test
 * stops a drag midway and checks that nothing goes on afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/HandHint.h"
#include "hickory/UIImageButtonSimple.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::DraggableObject;
using hickory::HandHint;

// The demonstration's 400 ms steps tick every 21 fixed steps, counted from
// the frame after the one that starts them.
constexpr int kStepsPerTick = 21;
// Tick 0 falls on step 1, tick 2 on step 43 and tick 6 on step 127.
constexpr int TickStep(int tick) { return 1 + tick * kStepsPerTick; }

class HandHintTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::SceneObject& itemObject = scene.CreateObject("Key");
  DraggableObject& item = itemObject.AddComponent<DraggableObject>();
  engine::SceneObject& buttonObject = scene.CreateObject("Plus");
  toolkit::SpriteWidget& buttonLook = buttonObject.AddComponent<toolkit::SpriteWidget>();
  hickory::UIImageButtonSimple& button = buttonObject.AddComponent<hickory::UIImageButtonSimple>();
  // Kept apart from the raw hint pointer because this reference tests false once the hand is
  // removed, while hint would dangle.
  engine::Ref<engine::SceneObject> handObject;
  HandHint* hint = nullptr;
  int step = 0;

  void SetUp() override {
    button.NormalSpriteName = "Plus";
    button.PressedSpriteName = "Plus_Pressed";
    buttonLook.SetSpriteName("Plus");
    item.StartPosition = {100, 50};
    item.HintTargetPosition = {400, -150};
    itemObject.SetLocalPosition({100, 50, 0});

    // As the rooms make it: the hand under the item, so that it travels along.
    engine::SceneObject& hand = scene.CreateObject("HandHint", &itemObject);
    hint = &hand.AddComponent<HandHint>();
    hint->Hand = scene.CreateObject("Hand", &hand).AddComponent<toolkit::SpriteWidget>();
    hint->TargetButton = button;
    handObject = hand;
    // A step of no duration settles the new objects without using up time, so it is not counted in
    // step.
    scene.Step(0.0);
  }

  // The target is an absolute step number; one already reached does nothing.
  void StepTo(int target) {
    while (step < target) {
      ++step;
      scene.Step(engine::Time::kFixedStep);
    }
  }
};

TEST_F(HandHintTest, TheButtonDemonstrationClicksTheGivenNumberOfTimesThenCallsBack) {
  // A click takes three ticks, with the press on the second. Two clicks therefore press on ticks 2
  // and 5 and call back on 6.
  struct Case {
    std::uint32_t clicks;
    std::vector<int> pressTicks;
    int callbackTick;
  };
  // Each click: a rest, the press, the release; with no clicks asked, one still runs.
  for (const Case& c : {Case{2, {2, 5}, 6}, Case{0, {2}, 3}, Case{1, {2}, 3}}) {
    SCOPED_TRACE(c.clicks);
    // Builds a new hand for each case on top of the one gtest already made. The step counter is
    // not reset, so the case measures from start.
    SetUp();
    std::vector<int> presses;
    int calledAt = 0;
    const int start = step;
    // The press callback undoes TickStep: 43 steps after the start, (43 - 1) / 21 gives tick 2.
    hint->StartDigitalClockAnimation(
        c.clicks, [&] { presses.push_back((step - start - 1) / kStepsPerTick); }, [&] { calledAt = step - start; });
    EXPECT_EQ(hint->Hand->SpriteName(), "Hand_Normal");

    StepTo(start + TickStep(c.pressTicks[0]));
    EXPECT_EQ(hint->Hand->SpriteName(), "Hand_Pressed");
    EXPECT_EQ(buttonLook.SpriteName(), "Plus_Pressed");
    StepTo(start + TickStep(c.pressTicks[0] + 1));
    EXPECT_EQ(hint->Hand->SpriteName(), "Hand_Normal");
    EXPECT_EQ(buttonLook.SpriteName(), "Plus");

    // Running five ticks past the expected callback would expose a press too many.
    StepTo(start + TickStep(c.callbackTick + 5));
    EXPECT_EQ(presses, c.pressTicks);
    EXPECT_EQ(calledAt, TickStep(c.callbackTick));
  }
}

TEST_F(HandHintTest, TheDragDemonstrationPressesCarriesTheItemThereAndBack) {
  int called = 0;
  hint->StartDragObjectAnimation(item, [&] { ++called; });
  EXPECT_EQ(hint->Hand->SpriteName(), "Hand_Normal");
  StepTo(TickStep(1));
  EXPECT_EQ(hint->Hand->SpriteName(), "Hand_Pressed");
  EXPECT_EQ(itemObject.LocalPosition(), (engine::Vector3{100, 50, 0}));

  // 0.7 s there and 0.7 s back, starting from the second tick, pressed all along.
  float farthest = 0.0f;
  int reachedAt = 0;
  // Moves one step at a time so that the farthest point and the moment it is reached are both
  // seen; 400 steps is the limit if the callback never comes.
  while (called == 0 && step < 400) {
    StepTo(step + 1);
    const engine::Vector3 at = itemObject.LocalPosition();
    if (at.x > farthest) {
      farthest = at.x;
      reachedAt = step;
      // The path drops 200 over 300 across, so at x 250 the item should be at y -50. Only a new
      // farthest point is checked, which means the way out.
      EXPECT_NEAR(at.y, 50.0f - (at.x - 100.0f) * (200.0f / 300.0f), 1e-3f);
    }
    ASSERT_EQ(hint->Hand->SpriteName(), "Hand_Pressed");
  }
  EXPECT_FLOAT_EQ(farthest, 400.0f);
  // 0.7 s is 35 steps of 20 ms, and there and back take about twice that; one step of rounding is
  // allowed.
  EXPECT_NEAR(reachedAt - TickStep(2), 35, 1);
  EXPECT_NEAR(step - TickStep(2), 71, 1);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(itemObject.LocalPosition(), (engine::Vector3{100, 50, 0}));
  EXPECT_EQ(hint->Hand->SpriteName(), "Hand_Pressed");
}

TEST_F(HandHintTest, StoppingMidTravelLeavesTheItemWhereItIsAndRemovesTheHand) {
  int called = 0;
  hint->StartDragObjectAnimation(item, [&] { ++called; });
  // 20 steps into the 35 of the way out, so the item is between its two ends.
  StepTo(TickStep(2) + 20);
  const engine::Vector3 there = itemObject.LocalPosition();
  // Without this, an item that had never moved would pass the comparison at the end.
  ASSERT_NE(there, (engine::Vector3{100, 50, 0}));

  hint->StopAnimation();
  EXPECT_FALSE(handObject);
  // 100 steps are more than the rest of the drag would need, so a routine still running would have
  // moved the item or called back.
  StepTo(step + 100);
  EXPECT_EQ(itemObject.LocalPosition(), there);
  EXPECT_EQ(called, 0);
}

}  // namespace
