/*
 * Plays the clock-setting task of a room without real input: touch reports are built from angles
 * on the dial and passed straight to the page, and the tests then read the clock, the current
 * question, the held finger and the stored hint flag. The fixture wires a clock, a hint hand and a
 * bare room whose animations finish at once, so a correct release reaches the next question within
 * the same call. The clock is set before a task starts, because the first question is compared
 * with the time shown. The last test drags items in a room of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/HandHint/Drag/DragHandHint.h"
#include "TovrinLib/Core/Input/PointerManipulationReporterBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/CircleCollider2D.h"
#include "engine/KeyValueStore.h"
#include "engine/Maths.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/DraggableObject.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/TimeGamePageBase.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "toolkit/TouchListener.h"

namespace {

using hickory::Clock;
using hickory::ClockState;
using tovrin::Pointer;
using tovrin::PointerActionEnum;

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// 600 * 0.5 = 300 pixels, so the screen's half height is one world unit and the face reaches 150
// pixels from the centre.
constexpr float kPixelsPerUnit = kScreenHeight * 0.5f;
using engine::kDegreesToRadians;
// The face: half a world unit around the world origin.
constexpr float kFaceRadius = 0.5f;

// A room with nothing but its questions and an empty puzzle.
class TestRoom : public hickory::TimeGamePageBase {
 public:
  // Handed out by GetQuestions, so it has to be filled before StartTask; Start does both in that
  // order.
  std::vector<ClockState> NextQuestions;
  int ZoomOuts = 0;

  // Runs the callback at once, so a test can check the next question right after the release
  // without stepping the scene.
  void EndTaskAnimation(Callback callback) override { callback(); }
  void FinalAnimation(Callback endAction) override { endAction(); }
  void OnPressObject(engine::SceneObject&, bool) override {}
  void SeeCheese() override {}
  std::vector<ClockState> GetQuestions() override { return NextQuestions; }
};

// Accepts every point, which leaves it to the clock's face collider to decide whether a finger is
// on the clock.
class AnyPoint : public tovrin::PointerManipulationReporterBase {
 public:
  bool IsPointInner(engine::Vector3) const override { return true; }
};

class TaskLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    scene.Platform().SetScreen(kScreenWidth, kScreenHeight);
    // A global pointer to a member of this fixture. TearDown clears it, since it would otherwise
    // outlive the options it points to.
    hickory::Application::AppOptions = &options;

    engine::SceneObject& clockObject = scene.CreateObject("Clock");
    // The clock stays inactive until its layouts, hands, collider and starting hour are set, so
    // that it does not become active half wired.
    clockObject.SetActive(false);
    clock = &clockObject.AddComponent<Clock>();
    for (const char* layout : {"SmallLayout", "BigLayout"}) {
      engine::SceneObject& presentation = scene.CreateObject(layout, &clockObject);
      engine::SceneObject& hours = scene.CreateObject("Hours", &presentation);
      engine::SceneObject& minutes = scene.CreateObject("Minutes", &presentation);
      if (std::string(layout) == "SmallLayout") {
        clock->SmallLayout = presentation;
        clock->SmallHoursHand = hours;
        clock->SmallMinutesHand = minutes;
      } else {
        clock->BigLayout = presentation;
        clock->BigHoursHand = hours;
        clock->BigMinutesHand = minutes;
      }
    }
    auto& face = clockObject.AddComponent<engine::CircleCollider2D>();
    face.SetRadius(kFaceRadius);
    clock->FaceCollider = face;
    clock->mHour = 3.0f;
    clockObject.SetActive(true);

    engine::SceneObject& hand = scene.CreateObject("HintHand");
    hint = &scene.CreateObject("Hint", &hand).AddComponent<tovrin::DragHandHint>();

    room = &scene.CreateObject("Room").AddComponent<TestRoom>();
    // Both references name the same clock, so a change made through either one shows in the
    // checks.
    room->ActivClock = *clock;
    room->Clock = *clock;
    room->HintHand = *hint;
    tasks = std::make_shared<hickory::HickoryTasksManager>();
    // The room and the fixture share this manager, so a test can lock the minute hand through
    // tasks after the room is built.
    room->TasksManager = tasks;
    reporter = &scene.CreateObject("Touches").AddComponent<AnyPoint>();
    scene.Step(1.0 / 60.0);
  }

  void TearDown() override { hickory::Application::AppOptions = nullptr; }

  // Call Show first when the opening question matters: a first question equal to the time on the
  // clock changes places with the second.
  void Start(std::vector<ClockState> questions) {
    room->NextQuestions = std::move(questions);
    room->StartTask();
  }

  // The clock shows h:m.
  void Show(std::uint32_t hours, std::uint32_t minutes) {
    clock->SetMinutes(minutes);
    clock->SetHours(hours);
  }

  // A screen point on the face: `clockAngle` clockwise from 3 o'clock, `radius` world units out.
  static engine::Vector3 At(float clockAngle, float radius = 0.3f) {
    // Screen y grows upwards here, so a clockwise angle is subtracted: 12 o'clock is -90, which
    // puts radius 0.3 at x 400, y 300 + 90 = 390.
    const float a = clockAngle * kDegreesToRadians;
    return {kScreenWidth * 0.5f + std::cos(a) * radius * kPixelsPerUnit,
            kScreenHeight * 0.5f - std::sin(a) * radius * kPixelsPerUnit, 0.0f};
  }
  // The clock angle of hour h, m minutes on the minute hand's track.
  static float HourAngle(float hours) { return hours * 30.0f - 90.0f; }
  // Minutes outside 0 to 59 are allowed and simply go on round the dial: 62 gives 282 degrees, the
  // same direction as minute 2 at -78.
  static float MinuteAngle(float minutes) { return minutes * 6.0f - 90.0f; }

  // Passes one complete report. A finger missing from it counts as gone, so an empty report lets
  // go of the held hand.
  void Report(std::vector<Pointer> pointers) { room->OnTouchManipulated(*reporter, pointers); }
  static Pointer Finger(std::int32_t id, PointerActionEnum action, engine::Vector3 at) { return {id, action, at, {}}; }

  // Order matters below: options is built from a reference to store and must come after it.
  engine::Scene scene{1};
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  hickory::OptionsProvider options{*store};
  Clock* clock = nullptr;
  TestRoom* room = nullptr;
  tovrin::DragHandHint* hint = nullptr;
  AnyPoint* reporter = nullptr;
  std::shared_ptr<hickory::HickoryTasksManager> tasks;
};

// --- Judging ------------------------------------------------------------------------

struct Judged {
  // The angles are written straight onto the hands, so a row can hold settings that snapping would
  // not allow in a drag.
  const char* what;
  ClockState question;
  float hourClockAngle;
  float minuteClockAngle;
  bool correct;
};

// The rows close in on the two limits from both sides: about 12 degrees for the minute hand, which
// is two minutes, and about 3 degrees for the hour hand, which is six minutes of its travel. For
// 12:30 the hour hand belongs at 0.5 * 30 - 90 = -75, so leaving it on 12, at -90, is 15 degrees
// off and fails.
TEST_F(TaskLoop, JudgesTheHandsWithTheClocksTolerances) {
  const std::vector<Judged> cases = {
      {"exactly 5:00", {5, 0}, HourAngle(5), MinuteAngle(0), true},
      {"minute hand 11.9 degrees past", {5, 0}, HourAngle(5), MinuteAngle(0) + 11.9f, true},
      // Exactly 12 apart comes out a hair under 12 in floats (see the clock's own tests).
      {"minute hand 12.01 degrees past", {5, 0}, HourAngle(5), MinuteAngle(0) + 12.01f, false},
      {"minute hand 11.9 degrees short", {5, 0}, HourAngle(5), MinuteAngle(0) - 11.9f, true},
      {"right minute, hour hand one hour off", {5, 0}, HourAngle(6), MinuteAngle(0), false},
      {"hour hand 2.9 degrees off", {5, 0}, HourAngle(5) + 2.9f, MinuteAngle(0), true},
      {"hour hand 3.01 degrees off", {5, 0}, HourAngle(5) + 3.01f, MinuteAngle(0), false},
      {"12:00, twelve counted as 360", {12, 0}, HourAngle(0), MinuteAngle(0), true},
      {"12:30, the hour hand half-way to 1", {12, 30}, HourAngle(0.5f), MinuteAngle(30), true},
      {"12:30 with the hour hand on 12", {12, 30}, HourAngle(0), MinuteAngle(30), false},
  };
  for (const Judged& c : cases) {
    // Puts the clock back to a time none of the questions ask for, so the row's question stays
    // first and the previous row leaves nothing behind.
    Show(3, 0);
    Start({c.question, {9, 0}, {10, 0}});
    clock->SetMinutesAngle(c.minuteClockAngle);
    clock->SetHoursAngle(c.hourClockAngle);
    EXPECT_EQ(room->IsCorrectAnswer(), c.correct) << c.what;
  }
  // 12:30 reads 0 hours and still passes.
  Show(3, 0);
  Start({{12, 30}, {9, 0}, {10, 0}});
  Show(12, 30);
  EXPECT_EQ(clock->Hours(), 0u);
  EXPECT_TRUE(room->IsCorrectAnswer());
}

// The first question is put off, not dropped: with the clock at 3:00 the list 3, 5, 7 becomes 5,
// 3, 7. A match in second place causes no change.
TEST_F(TaskLoop, ATaskNeverOpensWithTheTimeAlreadyOnTheClock) {
  Show(3, 0);
  Start({{3, 0}, {5, 0}, {7, 0}});
  ASSERT_EQ(room->Questions().size(), 3u);
  EXPECT_EQ(room->Questions()[0].Hours, 5u);
  EXPECT_EQ(room->Questions()[1].Hours, 3u);
  EXPECT_EQ(room->CurrentQuestion()->Hours, 5u);

  // Twelve o'clock reads as 0 on the clock, and is still the same time.
  Show(12, 0);
  Start({{12, 0}, {4, 0}, {7, 0}});
  EXPECT_EQ(room->CurrentQuestion()->Hours, 4u);

  Show(3, 0);
  Start({{4, 0}, {3, 0}, {7, 0}});
  EXPECT_EQ(room->CurrentQuestion()->Hours, 4u) << "only the first question is looked at";
}

TEST_F(TaskLoop, ACorrectReleaseShowsTheExactTimeAndAsksTheNextQuestion) {
  // With the minute hand locked the hour hand moves in whole hours, which this test relies on.
  tasks->CanMoveMinutesArrow = false;
  Show(3, 0);
  Start({{5, 0}, {9, 0}, {10, 0}});

  Report({Finger(1, PointerActionEnum::Down, At(HourAngle(3)))});
  EXPECT_EQ(room->ActivPointerId(), 1);
  EXPECT_EQ(clock->ActivHand, hickory::ClockHand::Hours);
  // 4.9 * 30 - 90 = 57 degrees, 3 short of five o'clock. The clock already shows the right answer
  // here, yet the question stays until the finger lifts.
  Report({Finger(1, PointerActionEnum::Move, At(HourAngle(4.9f)))});
  EXPECT_EQ(clock->Hours(), 5u) << "the hour hand snaps to the nearest hour";
  EXPECT_EQ(room->CurrentQuestionIndex, 0);
  Report({Finger(1, PointerActionEnum::Up, At(HourAngle(4.9f)))});

  EXPECT_EQ(room->CurrentQuestionIndex, 1);
  EXPECT_FALSE(room->ActivPointerId());
  // HoursAngle runs counter-clockwise from 3 o'clock, the other way round from HourAngle in this
  // fixture. Five o'clock is 150 degrees on the dial, 90 - 150 = -60 or 300, and the hand is
  // expected a hair below that, at about 299.99.
  EXPECT_NEAR(clock->HoursAngle(), 90.0f - 150.0f + 360.0f - 0.01f, 0.01f);
  EXPECT_TRUE(options.KitchenDragHintShown()) << "the hour hint is never shown again";
}

struct Release {
  const char* what;
  std::vector<Pointer> report;
  bool judged;
};

// The hand already stands on the right hour before each last report, so the question index shows
// whether that report was judged. A lift and a slide off the face count as answers; in the other
// rows the finger is let go without one.
TEST_F(TaskLoop, OnlyALiftOrALeavingFingerJudges) {
  tasks->CanMoveMinutesArrow = false;
  const engine::Vector3 onFive = At(HourAngle(5));
  // Radius 0.9 is outside the face of 0.5 but still on the screen, 270 of the 300 pixels above or
  // below the centre.
  const std::vector<Release> releases = {
      {"lifted", {Finger(1, PointerActionEnum::Up, onFive)}, true},
      {"slid off the face", {Finger(1, PointerActionEnum::Move, At(HourAngle(5), 0.9f))}, true},
      {"pressed again", {Finger(1, PointerActionEnum::Down, onFive)}, false},
      {"gone from the report", {}, false},
      {"only another finger", {Finger(2, PointerActionEnum::Move, onFive)}, false},
  };
  for (const Release& release : releases) {
    Show(3, 0);
    Start({{5, 0}, {9, 0}, {10, 0}});
    Report({Finger(1, PointerActionEnum::Down, At(HourAngle(3)))});
    Report({Finger(1, PointerActionEnum::Move, onFive)});
    Report(release.report);
    EXPECT_FALSE(room->ActivPointerId()) << release.what << ": the hand is let go";
    EXPECT_EQ(room->CurrentQuestionIndex, release.judged ? 1 : 0) << release.what;
  }
}

// A wrong answer changes nothing but the hands: the clock keeps showing 7, the question remains
// and the hint is not marked as learned.
TEST_F(TaskLoop, AWrongSettingStaysOnTheClockUnjudged) {
  tasks->CanMoveMinutesArrow = false;
  Show(3, 0);
  Start({{5, 0}, {9, 0}, {10, 0}});
  Report({Finger(1, PointerActionEnum::Down, At(HourAngle(3)))});
  Report({Finger(1, PointerActionEnum::Move, At(HourAngle(7)))});
  Report({Finger(1, PointerActionEnum::Up, At(HourAngle(7)))});
  EXPECT_EQ(room->CurrentQuestionIndex, 0);
  EXPECT_EQ(clock->Hours(), 7u);
  EXPECT_FALSE(options.KitchenDragHintShown());
}

// --- Grabbing ------------------------------------------------------------------------

TEST_F(TaskLoop, GrabbingTakesTheMinuteHandFirstAndTheLastFingerOnAHand) {
  Show(3, 0);
  Start({{5, 0}, {9, 0}, {10, 0}});

  // Hour hand, then minute hand, in one report: the later finger holds.
  Report({Finger(1, PointerActionEnum::Down, At(HourAngle(3))), Finger(2, PointerActionEnum::Down, At(MinuteAngle(0)))});
  EXPECT_EQ(room->ActivPointerId(), 2);
  EXPECT_EQ(clock->ActivHand, hickory::ClockHand::Minutes);
  // Lets go of the held hand, since the next report is meant to start a new search.
  Report({});

  // A finger on the face off both hands, listed first, stops the search.
  Report({Finger(3, PointerActionEnum::Down, At(HourAngle(7))), Finger(4, PointerActionEnum::Down, At(HourAngle(3)))});
  // Finger 4 is on the hour hand, but finger 3 comes first in the report and ends the search
  // before it is reached.
  EXPECT_FALSE(room->ActivPointerId());
  // A finger off the face does not.
  Report({Finger(5, PointerActionEnum::Down, At(HourAngle(7), 0.9f)), Finger(4, PointerActionEnum::Move, At(HourAngle(3)))});
  // Radius 0.9 misses the face, so finger 5 is passed over and finger 4 gets its turn. It grabs
  // with a Move, without a Down of its own in this report.
  EXPECT_EQ(room->ActivPointerId(), 4);
  Report({});

  // Landing off the hands and sliding onto one grabs it.
  Report({Finger(6, PointerActionEnum::Down, At(HourAngle(4.5f)))});
  EXPECT_FALSE(room->ActivPointerId());
  // Five degrees beside the hour hand is still close enough to grab, while the landing point at
  // 4.5 hours, 45 degrees away, was not.
  Report({Finger(6, PointerActionEnum::Move, At(HourAngle(3) + 5.0f))});
  EXPECT_EQ(room->ActivPointerId(), 6);
}

TEST_F(TaskLoop, ALockedMinuteHandCannotBeTaken) {
  tasks->CanMoveMinutesArrow = false;
  Show(3, 0);
  Start({{5, 0}, {9, 0}, {10, 0}});
  // The minute hand is at 12 and the hour hand at 3, so this press has nothing else within reach.
  Report({Finger(1, PointerActionEnum::Down, At(MinuteAngle(0)))});
  EXPECT_FALSE(room->ActivPointerId());

  // Where both hands meet, the hour hand is taken instead.
  Show(12, 0);
  Report({Finger(2, PointerActionEnum::Down, At(MinuteAngle(0)))});
  EXPECT_EQ(room->ActivPointerId(), 2);
  EXPECT_EQ(clock->ActivHand, hickory::ClockHand::Hours);
}

// --- The minute hand carries the hour --------------------------------------------------

TEST_F(TaskLoop, TheMinuteHandCarriesTheHourAcrossTwelveBothWays) {
  Show(11, 50);
  Start({{5, 0}, {9, 0}, {10, 0}});
  Report({Finger(1, PointerActionEnum::Down, At(MinuteAngle(50), 0.4f))});
  ASSERT_EQ(clock->ActivHand, hickory::ClockHand::Minutes);
  // The finger moves three minutes, or 18 degrees, at a time and passes twelve between 59 and 62.
  // The hour follows from that crossing, so the path matters and not just the end point.
  for (float minute : {53.0f, 56.0f, 59.0f, 62.0f, 65.0f}) {
    Report({Finger(1, PointerActionEnum::Move, At(MinuteAngle(minute), 0.4f))});
  }
  EXPECT_EQ(clock->Minutes(), 5u);
  EXPECT_EQ(clock->Hours(), 0u) << "clockwise past twelve: from 11 to 12";
  // The room's counter goes on from 11 to 12, while the clock reads the same hour as 0. The two
  // are compared separately for this reason.
  EXPECT_EQ(room->Hours, 12);

  for (float minute : {62.0f, 59.0f, 56.0f}) {
    Report({Finger(1, PointerActionEnum::Move, At(MinuteAngle(minute), 0.4f))});
  }
  EXPECT_EQ(clock->Minutes(), 56u);
  EXPECT_EQ(clock->Hours(), 11u) << "and back";

  // From hour 0, counter-clockwise past twelve makes the counter 11.
  Report({});
  Show(12, 5);
  Start({{5, 0}, {9, 0}, {10, 0}});
  Report({Finger(2, PointerActionEnum::Down, At(MinuteAngle(5), 0.4f))});
  // The counter starts from the clock's own reading on a grab, where twelve is 0, so going back
  // has to wrap to 11 and not reach -1.
  EXPECT_EQ(room->Hours, 0);
  for (float minute : {2.0f, -1.0f, -4.0f}) {
    Report({Finger(2, PointerActionEnum::Move, At(MinuteAngle(minute), 0.4f))});
  }
  EXPECT_EQ(room->Hours, 11);
  EXPECT_EQ(clock->Hours(), 11u);
  // Minute -4 is -114 degrees, the same place as minute 56.
  EXPECT_EQ(clock->Minutes(), 56u);
}

// fingerHours is where the finger points in hours, with fractions, and shown is what the clock
// then reads, with twelve as 0.
struct Snap {
  float fingerHours;
  std::uint32_t shown;
};

TEST_F(TaskLoop, TheHourHandSnapsToTheNearestHourTiesGoingClockwise) {
  tasks->CanMoveMinutesArrow = false;
  // 4.5 lies half-way and goes on to 5; 11.7 rounds up to twelve and 0.2 down to it, so both read
  // 0.
  const std::vector<Snap> snaps = {{4.0f, 4}, {4.4f, 4}, {4.5f, 5}, {4.6f, 5}, {11.7f, 0}, {0.2f, 0}};
  for (const Snap& snap : snaps) {
    Show(3, 0);
    Start({{5, 0}, {9, 0}, {10, 0}});
    Report({Finger(1, PointerActionEnum::Down, At(HourAngle(3)))});
    Report({Finger(1, PointerActionEnum::Move, At(HourAngle(snap.fingerHours)))});
    EXPECT_EQ(clock->Hours(), snap.shown) << "finger at " << snap.fingerHours;
    EXPECT_EQ(clock->Minutes(), 0u);
    // An empty report ends the drag without judging, so the row that lands on the asked five does
    // not move the task on.
    Report({});
  }
}

// The points are in world units, not pixels. World y is turned over, so a point above the centre
// gives -90; straight left gives 180, and the centre itself, which has no direction, gives 0.
TEST_F(TaskLoop, TouchAnglesAreClockAnglesAboutTheFace) {
  const struct {
    engine::Vector3 world;
    float angle;
  } points[] = {{{0.3f, 0, 0}, 0.0f}, {{0, 0.3f, 0}, -90.0f}, {{0, -0.3f, 0}, 90.0f}, {{-0.3f, 0, 0}, 180.0f},
                {{0.2f, -0.2f, 0}, 45.0f}, {{0, 0, 0}, 0.0f}};
  for (const auto& point : points) {
    EXPECT_NEAR(room->GetTouchAngleOnClock(point.world), point.angle, 1e-3f);
  }
}

// --- With no question ----------------------------------------------------------------------

TEST_F(TaskLoop, WithoutAQuestionAReleaseJudgesNothingAndTheHintShowsNothing) {
  tasks->CanMoveMinutesArrow = false;
  Show(3, 0);

  // Before the first task, with the reporter already reporting.
  Report({Finger(1, PointerActionEnum::Down, At(HourAngle(3)))});
  EXPECT_EQ(room->ActivPointerId(), 1) << "the hands may still be turned";
  Report({Finger(1, PointerActionEnum::Up, At(HourAngle(3)))});
  EXPECT_EQ(room->CurrentQuestionIndex, 0);
  EXPECT_FALSE(options.KitchenDragHintShown());
  room->ShowHint();
  EXPECT_FALSE(hint->IsAnimating());

  // After the last question, while the room zooms out.
  Start({{5, 0}, {9, 0}, {10, 0}});
  room->ShowHint();
  EXPECT_TRUE(hint->IsAnimating()) << "with a question the hint shows";
  // Stops the hint so that the last check sees a hint started after this point and not this one.
  hint->Stop();
  // Three questions use the indices 0 to 2, so 3 means that none is left. The clock then shows a
  // former answer, and a release on it must not advance the index.
  room->CurrentQuestionIndex = 3;
  Show(5, 0);
  Report({Finger(2, PointerActionEnum::Down, At(HourAngle(5)))});
  Report({Finger(2, PointerActionEnum::Up, At(HourAngle(5)))});
  EXPECT_EQ(room->CurrentQuestionIndex, 3);
  room->ShowHint();
  EXPECT_FALSE(hint->IsAnimating());
}

// --- The hour hand's hint --------------------------------------------------------------------

TEST_F(TaskLoop, TheHintPressesTheHourHandAndDragsItToTheAskedHour) {
  tasks->CanMoveMinutesArrow = false;
  Show(3, 0);
  Start({{5, 0}, {9, 0}, {10, 0}});
  room->ShowHint();
  // Dial angles 90 (now) and 150 (asked), radii 0.2 and 0.4, the fingertip's offset.
  EXPECT_NEAR(hint->InitPosition.x, 0.2f - 0.031f, 1e-4f);
  EXPECT_NEAR(hint->InitPosition.y, 0.031f, 1e-4f);
  EXPECT_NEAR(hint->TargetPosition.x, 0.2f - 0.031f, 1e-4f);
  // The dial angle runs clockwise from twelve, so x is radius * sin and y is radius * cos: at 150
  // degrees and radius 0.4 that is 0.2 and -0.346, before the offset of -0.031 and 0.031 is added.
  EXPECT_NEAR(hint->TargetPosition.y, -0.4f * std::sqrt(3.0f) / 2.0f + 0.031f, 1e-4f);
  EXPECT_NEAR(hint->MovingTimeSeconds, 2.5f, 1e-6f);
  EXPECT_FALSE(hint->IsLocalPosition);
}

TEST_F(TaskLoop, TheHintTimerRunsOnlyWhileTheMinuteHandIsLockedAndTheHintIsDue) {
  room->RestartHintTimer();
  // The timer is created on demand, so HintTimer is null until a restart finds the minute hand
  // locked.
  EXPECT_EQ(room->HintTimer(), nullptr) << "a free minute hand needs no hint";

  tasks->CanMoveMinutesArrow = false;
  room->RestartHintTimer();
  ASSERT_NE(room->HintTimer(), nullptr);
  EXPECT_TRUE(room->HintTimer()->IsEnabled);
  // Durations count milliseconds, so this is ten seconds.
  EXPECT_EQ(room->HintTimer()->Interval, engine::Duration(10000));
  EXPECT_TRUE(room->HintTimer()->IsLooped);

  // Every report, an empty one too, starts the ten seconds again.
  Report({});
  EXPECT_TRUE(room->HintTimer()->IsEnabled);

  // The flag is read again at each report, so setting it stops a timer that is already running;
  // the timer object itself stays.
  options.SetKitchenDragHintShown(true);
  Report({});
  EXPECT_FALSE(room->HintTimer()->IsEnabled) << "once shown for good, the timer stays stopped";
}

// A room that differs only by name is one row of data: its lines and its
// stored hint flag, read by the page's operations.
TEST_F(TaskLoop, ARoomsLinesAndHintFlagComeFromItsRow) {
  // The flag is given as a pair of member pointers, so the page can read and write a room's own
  // option without an override. FinalSound is not set here, which leaves the default line.
  room->Lines = hickory::RoomLines{
      .WhereCheese = "VoiceOvers/intro3_1",
      .TaskIntro = "VoiceOvers/time3",
      .DraggableItem = "VoiceOvers/task3_1",
      .LeftItems = {"VoiceOvers/task3_2"},
      .HintShown = &hickory::OptionsProvider::SafeHintShown,
      .SetHintShown = &hickory::OptionsProvider::SetSafeHintShown,
  };
  EXPECT_EQ(room->WhereCheeseSound(), "VoiceOvers/intro3_1");
  EXPECT_EQ(room->GetTaskIntroSoundName(), "VoiceOvers/time3");
  EXPECT_EQ(room->GetDraggableItemSoundName(), "VoiceOvers/task3_1");
  EXPECT_EQ(room->LeftDraggableItemsSoundsNames(), std::vector<std::string>{"VoiceOvers/task3_2"});
  EXPECT_EQ(room->GetFinalSoundName(), "VoiceOvers/cheesesexposed") << "every room's final line unless it says otherwise";

  EXPECT_FALSE(room->IsDragHintShown());
  room->MarkDragHintAsShown();
  EXPECT_TRUE(options.SafeHintShown());
  EXPECT_TRUE(room->IsDragHintShown());
  EXPECT_FALSE(options.KitchenHintShown()) << "another room's flag is left alone";

  // With no options to ask, the hint counts as already shown, which keeps it from appearing.
  hickory::Application::AppOptions = nullptr;
  EXPECT_TRUE(room->IsDragHintShown()) << "without stored options the hint is not shown";
}

}  // namespace

// A room with an item per task (coins, batteries) hands the page a new item each time.
TEST(TaskLoopItems, EveryItemOfAVisitIsDraggedAndNoneTwiceOver) {
  engine::Scene scene{1};
  scene.Platform().SetScreen(kScreenWidth, kScreenHeight);
  auto& room = scene.CreateObject("Room").AddComponent<TestRoom>();
  room.DefaultScale = 1.0f;
  auto item = [&](const char* name) -> hickory::DraggableObject& {
    return scene.CreateObject(name).AddComponent<hickory::DraggableObject>();
  };
  hickory::DraggableObject& first = item("First");
  hickory::DraggableObject& second = item("Second");
  scene.Step(1.0 / 60.0);

  // The first item again stands for the next visit.
  for (hickory::DraggableObject* current : {&first, &second, &first}) {
    room.DraggableObject = *current;
    room.OnDragAndDropMode();
    engine::SceneObject& object = current->Object();
    // Read after OnDragAndDropMode, so that only the drag is measured, whatever position the item
    // has by then.
    const float before = object.LocalPosition().x;
    // A small drag, well inside the screen: a world unit is 300 pixels here.
    toolkit::TouchListener::Get(object).Drag.Raise(object, engine::Vector2{0.1f, 0.0f});
    EXPECT_NEAR(object.LocalPosition().x, before + 0.1f, 1e-5) << object.Name();
  }
}
