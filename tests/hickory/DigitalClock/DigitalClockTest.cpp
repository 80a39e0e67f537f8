/*
 * Checks a digital clock of four digit sprites that is set with plus and minus buttons, by
 * clicking or by holding. The fixture wires the clock while its object is inactive, activates it,
 * calls Init and runs one frame. Tests write a time, raise press and click events on the buttons'
 * listeners or call the step methods directly, and let frames pass where a hold is timed. They
 * then compare the clock's fields or the names of the visible sprites.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/Pages/DigitalClock/DigitalClock.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/TouchListener.h"

namespace {

using engine::SceneObject;
using hickory::DigitalClock;

constexpr double kFrame = 1.0 / 60.0;

class DigitalClockTest : public ::testing::Test {
 protected:
  DigitalClockTest() : root(scene.CreateObject("Digital clock")) {
    root.SetActive(false);
    clock = &root.AddComponent<DigitalClock>();
    clock->HoursTensView = View("HoursTens");
    clock->HoursView = View("Hours");
    clock->MinutesTensView = View("MinutesTens");
    clock->MinutesView = View("Minutes");
    clock->PlusHours = Button("PlusHours");
    clock->MinusHours = Button("MinusHours");
    clock->PlusMinutes = Button("PlusMinutes");
    clock->MinusMinutes = Button("MinusMinutes");
    root.SetActive(true);
    clock->Init();
    scene.Step(kFrame);
  }

  toolkit::SpriteWidget& View(const std::string& name) {
    return scene.CreateObject(name, &root).AddComponent<toolkit::SpriteWidget>();
  }

  // The collider is what DisableButtons and EnableButtons switch, so a button needs one.
  toolkit::SpriteWidget& Button(const std::string& name) {
    SceneObject& object = scene.CreateObject(name, &root);
    object.AddComponent<engine::BoxCollider2D>().SetSize({180, 180});
    return object.AddComponent<toolkit::SpriteWidget>();
  }

  static toolkit::TouchListener& Listener(toolkit::SpriteWidget* button) {
    return toolkit::TouchListener::Get(button->Object());
  }
  static void Press(toolkit::SpriteWidget* button) { Listener(button).Press.Raise(button->Object(), true); }
  static void Release(toolkit::SpriteWidget* button) { Listener(button).Press.Raise(button->Object(), false); }
  static void Click(toolkit::SpriteWidget* button) {
    Press(button);
    Release(button);
    Listener(button).Click.Raise(button->Object());
  }

  // Writing the fields is followed by ShowTime so that the digits match them before a test goes
  // on.
  void Set(int hours, int minutes) {
    clock->Hours = hours;
    clock->Minutes = minutes;
    clock->ShowTime();
  }

  // Joins the visible digits without a separator and skips hidden views, so 1:07 reads "107".
  std::string Shown() const {
    std::string text;
    for (auto* view : {clock->HoursTensView.Get(), clock->HoursView.Get(), clock->MinutesTensView.Get(),
                       clock->MinutesView.Get()}) {
      if (view->Object().ActiveSelf()) text += view->SpriteName();
    }
    return text;
  }

  // Runs whole frames, so the time that passes can be up to about one frame more than asked.
  void HoldFor(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) scene.Step(kFrame);
  }

  // The scene has to come before root, whose initialiser creates an object in it.
  engine::Scene scene{1};
  SceneObject& root;
  DigitalClock* clock = nullptr;
};

TEST_F(DigitalClockTest, ShowsTheTimeWithoutALeadingZeroOfTheHours) {
  const struct {
    int hours, minutes;
    const char* shown;
  } cases[] = {{10, 0, "1000"}, {1, 7, "107"}, {9, 5, "905"}, {12, 30, "1230"}};
  for (const auto& c : cases) {
    Set(c.hours, c.minutes);
    EXPECT_EQ(Shown(), c.shown) << c.hours << ":" << c.minutes;
  }
}

TEST_F(DigitalClockTest, EachButtonStepsItsFieldAndWrapsWithoutCarrying) {
  // Plain functions rather than member pointers: UBSan misreads pointers to
  // virtual members as misaligned objects.
  using Step = void (*)(DigitalClock&);
  const Step plusHours = [](DigitalClock& d) { d.OnPlusHours(); };
  const Step minusHours = [](DigitalClock& d) { d.OnMinusHours(); };
  const Step plusMinutes = [](DigitalClock& d) { d.OnPlusMinutes(); };
  const Step minusMinutes = [](DigitalClock& d) { d.OnMinusMinutes(); };
  const struct {
    Step step;
    int hours, minutes, wantHours, wantMinutes;
  } cases[] = {
      {plusHours, 12, 10, 1, 10},   {minusHours, 1, 10, 12, 10},   {plusMinutes, 4, 59, 4, 0},
      {minusMinutes, 4, 0, 4, 59},  {plusHours, 5, 0, 6, 0},       {minusMinutes, 5, 30, 5, 29},
  };
  for (const auto& c : cases) {
    Set(c.hours, c.minutes);
    c.step(*clock);
    EXPECT_EQ(clock->Hours, c.wantHours);
    EXPECT_EQ(clock->Minutes, c.wantMinutes);
  }
  // Wrapping from 59 leaves the hour at 12, and the digits must follow without a call to ShowTime
  // from the test.
  Set(12, 59);
  clock->OnPlusMinutes();
  EXPECT_EQ(Shown(), "1200");
}

TEST_F(DigitalClockTest, AClickStepsOnceAndAnyPressIsReported) {
  int pressed = 0;
  clock->OnAnyButtonPressed = [&] { ++pressed; };
  Set(3, 0);
  // Each Click raises press, release and click, yet counts as one step and one report: 3:00 goes
  // to 4:00, then to 4:59.
  Click(clock->PlusHours.Get());
  Click(clock->MinusMinutes.Get());
  EXPECT_EQ(clock->Hours, 4);
  EXPECT_EQ(clock->Minutes, 59);
  EXPECT_EQ(pressed, 2);
}

TEST_F(DigitalClockTest, AHeldButtonRepeatsAfterTheDelayThenEveryFifthOfASecond) {
  Set(3, 0);
  Press(clock->PlusMinutes.Get());
  HoldFor(1.65);
  EXPECT_EQ(clock->Minutes, 0) << "nothing repeats during the first 1.5 s and one step of 0.2 s";
  HoldFor(0.1);
  EXPECT_EQ(clock->Minutes, 1) << "the first repeat comes about 1.7 s after the press";
  // Five more repeats fit into this second, taking the minutes from 1 to 6; the tolerance of one
  // allows for frames that do not line up with the 0.2 s.
  HoldFor(1.0);
  EXPECT_NEAR(clock->Minutes, 6, 1);
  Release(clock->PlusMinutes.Get());
  const int atRelease = clock->Minutes;
  HoldFor(1.0);
  EXPECT_EQ(clock->Minutes, atRelease);
  EXPECT_FALSE(clock->IsActionBoosted);
}

TEST_F(DigitalClockTest, AShortPressRepeatsNothing) {
  Set(3, 0);
  Press(clock->PlusHours.Get());
  // Still inside the 1.5 s delay. No click event follows the release, so the hour must stay as it
  // was.
  HoldFor(1.4);
  Release(clock->PlusHours.Get());
  HoldFor(1.0);
  EXPECT_EQ(clock->Hours, 3);
}

TEST_F(DigitalClockTest, ASecondButtonWhileOneIsHeldDoesNotTakeOver) {
  Set(3, 10);
  Press(clock->PlusMinutes.Get());
  Press(clock->MinusHours.Get());
  Release(clock->MinusHours.Get());
  // Two seconds reach past the first repeat at about 1.7 s, so the minutes move only if the first
  // button is still held after the second was pressed and released.
  HoldFor(2.0);
  EXPECT_EQ(clock->Hours, 3);
  EXPECT_GT(clock->Minutes, 10);
  EXPECT_EQ(clock->PressedButton.Get(), clock->PlusMinutes.Get());
}

TEST_F(DigitalClockTest, DisablingTheButtonsLetsGoOfTheHeldOne) {
  Set(3, 10);
  Press(clock->PlusMinutes.Get());
  // The hold is let go during the delay; without that, the 3 s in total would be long enough for
  // repeats to change the minutes.
  HoldFor(1.0);
  clock->DisableButtons();
  HoldFor(2.0);
  EXPECT_EQ(clock->Minutes, 10);
  EXPECT_FALSE(clock->PressedButton);
  EXPECT_FALSE(clock->PlusMinutes->Object().GetComponent<engine::BoxCollider2D>()->Enabled());
  clock->EnableButtons();
  EXPECT_TRUE(clock->PlusMinutes->Object().GetComponent<engine::BoxCollider2D>()->Enabled());
}

TEST_F(DigitalClockTest, LeavingThePageWhileAButtonIsHeldLetsGoOfIt) {
  Set(3, 10);
  Press(clock->MinusMinutes.Get());
  HoldFor(1.0);
  // No release event arrives here, so switching the object off has to drop the hold by itself, and
  // switching it on again must not resume it.
  root.SetActive(false);
  root.SetActive(true);
  HoldFor(2.0);
  EXPECT_EQ(clock->Minutes, 10);
  EXPECT_FALSE(clock->ActivAction);
}

}  // namespace
