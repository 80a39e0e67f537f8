/*
 * Checks a clock hint that swaps its button for a digit display for three seconds, and the screen
 * corner where that display is placed. Build wires the hint while its object is inactive, so that
 * activation finds the references set. The timing tests hand over a time with Init, raise a click
 * and step the scene, then read the active flags and the digit sprite names. The placement test
 * makes a scene of its own for each screen size.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "hickory/Pages/ClockModels/ClockHint.h"
#include "toolkit/Root.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TouchListener.h"

namespace {

using hickory::ClockHint;
using hickory::ClockState;

// A 3 s timer counts 151 fixed steps, from the frame after the one that starts it.
constexpr int kDisplaySteps = 1 + 151;

class DecorationHintTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::SceneObject* object = nullptr;
  ClockHint* hint = nullptr;
  engine::SceneObject* display = nullptr;

  void Build(engine::SceneObject* parent) {
    object = &scene.CreateObject("ClockHint", parent);
    auto widget = [&](const char* name, engine::SceneObject& under) {
      return engine::Ref<toolkit::SpriteWidget>(
          scene.CreateObject(name, &under).AddComponent<toolkit::SpriteWidget>());
    };
    engine::Ref<toolkit::SpriteWidget> button = widget("Button", *object);
    display = &scene.CreateObject("Display", object);
    object->SetActive(false);
    hint = &object->AddComponent<ClockHint>();
    hint->Button = button;
    hint->DisplayLayout = display;
    hint->HoursTensView = widget("HoursTens", *display);
    hint->HoursView = widget("Hours", *display);
    hint->MinutesTensView = widget("MinutesTens", *display);
    hint->MinutesView = widget("Minutes", *display);
    object->SetActive(true);
    scene.Step(0.0);
  }

  // Raises the event on the button's listener directly, so no touch position or collider is
  // needed.
  void Click() { toolkit::TouchListener::Get(hint->Button->Object()).Click.Raise(hint->Button->Object()); }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) scene.Step(engine::Time::kFixedStep);
  }

  // A hidden view reads as an underscore, so "_3:05" demands that the tens view is switched off,
  // not that it shows a zero.
  static std::string Digit(const engine::Ref<toolkit::SpriteWidget>& view) {
    return view->Object().ActiveSelf() ? view->SpriteName() : "_";
  }
  std::string Digits() const {
    return Digit(hint->HoursTensView) + Digit(hint->HoursView) + ":" + Digit(hint->MinutesTensView) +
           Digit(hint->MinutesView);
  }
};

TEST_F(DecorationHintTest, TheButtonShowsTheAskedTimeAsDigitsForThreeSeconds) {
  Build(nullptr);
  struct Case {
    ClockState time;
    const char* digits;
  };
  // One hint serves all the rows in turn: 3:05 after 12:30 checks that the tens digit goes away,
  // and 10:00 that it comes back.
  for (const Case c : {Case{{12, 30}, "12:30"}, Case{{3, 5}, "_3:05"}, Case{{10, 0}, "10:00"}, Case{{9, 45}, "_9:45"}}) {
    SCOPED_TRACE(c.digits);
    hint->Init(c.time);
    EXPECT_TRUE(hint->Button->Object().ActiveSelf());
    EXPECT_FALSE(display->ActiveSelf());

    Click();
    EXPECT_EQ(Digits(), c.digits);
    EXPECT_FALSE(hint->Button->Object().ActiveSelf());
    EXPECT_TRUE(display->ActiveSelf());

    // The two checks pin the end to a single step: the display is still up after 151 steps and
    // gone after 152.
    Steps(kDisplaySteps - 1);
    EXPECT_TRUE(display->ActiveSelf());
    Steps(1);
    EXPECT_FALSE(display->ActiveSelf());
    EXPECT_TRUE(hint->Button->Object().ActiveSelf());
  }
}

TEST_F(DecorationHintTest, ANewQuestionHidesADisplayThatIsStillShown) {
  Build(nullptr);
  hint->Init({4, 0});
  Click();
  Steps(50);
  hint->Init({7, 0});
  EXPECT_FALSE(display->ActiveSelf());
  EXPECT_TRUE(hint->Button->Object().ActiveSelf());

  // The next click counts its three seconds afresh.
  Click();
  EXPECT_EQ(Digits(), "_7:00");
  // This ends 201 steps after the first click, so a timer left over from that click, due at step
  // 152, would already have hidden the display.
  Steps(kDisplaySteps - 1);
  EXPECT_TRUE(display->ActiveSelf());
}

// The display sits in the lower right corner, 20 design pixels in from both
// edges, at the scale that fills the screen with the 2048 x 1536 design; on a
// portrait window, in the corner of the room's 4:3 band (540 pixels high in
// the middle of 1280).
TEST_F(DecorationHintTest, TheDisplaySitsInTheLowerRightCornerAtTheDesignsFillingScale) {
  // On the landscape rows k is the larger of width / 2048 and height / 1536; 1280 x 720 gives
  // 0.625 against 0.469. The portrait row uses the width, 720 / 2048, and 1536 times that is its
  // band of 540.
  for (const auto& [width, height, k, bandHeight] :
       {std::tuple{1280, 720, 0.625f, 720}, std::tuple{2048, 1536, 1.0f, 1536}, std::tuple{1024, 768, 0.5f, 768},
        std::tuple{2340, 1080, 2340.0f / 2048.0f, 1080}, std::tuple{720, 1280, 720.0f / 2048.0f, 540}}) {
    SCOPED_TRACE(width);
    engine::Scene screen(1);
    screen.Platform().SetScreen(width, height);
    toolkit::Root& root = toolkit::Root::Create(screen);
    root.Refresh();
    // Below a scaled, shifted layout, as in a room.
    engine::SceneObject& layout = screen.CreateObject("Layout", &root.Object());
    layout.SetLocalScale({0.5f, 0.5f, 1.0f});
    layout.SetLocalPosition({-100.0f, 40.0f, 0.0f});
    engine::SceneObject& hintObject = screen.CreateObject("ClockHint", &layout);
    engine::SceneObject& displayObject = screen.CreateObject("Display", &hintObject);
    hintObject.SetActive(false);
    auto& clockHint = hintObject.AddComponent<ClockHint>();
    // Placement has to work with the display alone; the button and the digit views stay unset
    // here.
    clockHint.DisplayLayout = displayObject;
    hintObject.SetActive(true);

    // Root space has its origin in the middle of the screen with y up. For 1280 x 720 the margin
    // is 0.625 * 20 = 12.5, so the display belongs at 627.5, -347.5.
    const engine::Vector3 corner = root.Object().InverseTransformPoint(displayObject.Position());
    EXPECT_NEAR(corner.x, width * 0.5f - k * 20.0f, 0.01f);
    EXPECT_NEAR(corner.y, -bandHeight * 0.5f + k * 20.0f, 0.01f);
    // Dividing by the root's own scale leaves k alone; the layout's factor of 0.5 would show here
    // if the hint did not make up for it.
    EXPECT_NEAR(displayObject.LossyScale().x / root.Object().LossyScale().x, k, 1e-4f);
    EXPECT_NEAR(displayObject.LossyScale().y / root.Object().LossyScale().y, k, 1e-4f);
  }
}

}  // namespace
