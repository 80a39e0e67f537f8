/*
 * Runs storyboards frame by frame and compares what their animations report with exact lists of
 * frame numbers and values. The fixture owns a scene with one storyboard and notes the frame of
 * each Completed event. Tests add animations, call Begin, step the scene and then read the
 * records. Since a storyboard may remove itself when it ends, a weak reference tells whether it is
 * still there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/EasingFunction/BackEase.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

namespace {

using namespace std::chrono_literals;
using tovrin::DoubleAnimation;
using tovrin::Storyboard;

// A quarter second is exact in binary, so the reported values are exact too.
constexpr double kQuarter = 0.25;

// One value as a listener saw it, with the frame that reported it.
struct Report {
  std::uint64_t frame;
  float value;
  bool operator==(const Report&) const = default;
};

// Lets a failed comparison print frames and values. The test library calls it from its templates,
// so the compiler may see no direct use.
[[maybe_unused]] std::ostream& operator<<(std::ostream& out, const Report& report) {
  return out << "{frame " << report.frame << ": " << report.value << "}";
}

using Reports = std::vector<Report>;

class StoryboardTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::SceneObject& owner = scene.CreateObject("owner");
  Storyboard& board = owner.AddComponent<Storyboard>();
  // Ask this before touching `board` after a run: the plain reference does not show that the
  // component is gone.
  engine::Ref<Storyboard> boardRef{board};
  std::vector<std::uint64_t> completedFrames;

  void SetUp() override {
    // Registered before any test's own listener, so the frame is noted even if a later listener
    // acts on the storyboard.
    board.Completed.Add([this](Storyboard&) { completedFrames.push_back(scene.Time().FrameCount()); });
  }

  // A 0 → 10 animation over `duration` that records what it reports into `reports`.
  std::shared_ptr<DoubleAnimation> AddDouble(Reports& reports, engine::Duration duration = 1000ms,
                                             float from = 0.0f, float to = 10.0f) {
    auto animation = std::make_shared<DoubleAnimation>();
    animation->From = from;
    animation->To = to;
    animation->Duration = duration;
    // The listener keeps a reference to `reports`, so the list must outlive the steps that follow.
    animation->Tick.Add([this, &reports](float value) {
      reports.push_back({scene.Time().FrameCount(), value});
    });
    board.Children.push_back(animation);
    return animation;
  }

  void Frames(int count, double seconds = kQuarter) {
    for (int i = 0; i < count; ++i) scene.Step(seconds);
  }
};

// Each quarter second adds 2.5. Frame 4 reports the end, and only frame 5 finds nothing left to
// run and completes.
TEST_F(StoryboardTest, LinearRunReportsEachFrameEndsExactlyOnToAndCompletesOnTheNextFrame) {
  Reports reports;
  AddDouble(reports);
  board.Begin();
  EXPECT_TRUE(reports.empty()) << "Begin reports nothing by itself";

  Frames(4);
  EXPECT_EQ(reports, (Reports{{1, 2.5f}, {2, 5.0f}, {3, 7.5f}, {4, 10.0f}}));
  EXPECT_TRUE(completedFrames.empty());
  EXPECT_TRUE(boardRef) << "still there until it completes";

  Frames(1);
  EXPECT_EQ(completedFrames, (std::vector<std::uint64_t>{5}));
  EXPECT_FALSE(boardRef) << "a completed storyboard removes itself";
  EXPECT_EQ(owner.GetComponent<Storyboard>(), nullptr);

  Frames(3);
  EXPECT_EQ(reports.size(), 4u);
  EXPECT_EQ(completedFrames.size(), 1u);
}

// One run with its begin time and duration, and the reports and completion frame it must give.
struct TimingCase {
  const char* name;
  engine::Duration beginTime;
  engine::Duration duration;
  Reports expected;
  std::uint64_t completedFrame;
};

class StoryboardTimingTest : public StoryboardTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(StoryboardTimingTest, ReportsAndCompletes) {
  const TimingCase& c = GetParam();
  Reports reports;
  auto animation = AddDouble(reports, c.duration);
  // Set before Begin, which is when the clock takes its starting point.
  animation->BeginTime = c.beginTime;
  board.Begin();

  // Ten frames outlast the slowest case, which completes on frame 9.
  Frames(10);
  EXPECT_EQ(reports, c.expected);
  EXPECT_EQ(completedFrames, (std::vector<std::uint64_t>{c.completedFrame}));
}

// The begin time is where the clock starts, not a delay: from 500 ms the first quarter second
// reaches 750 ms, hence 7.5. Starting exactly at the end still reports the final value once, while
// starting beyond it reports nothing and completes on frame 1.
INSTANTIATE_TEST_SUITE_P(
    BeginTimesAndDurations, StoryboardTimingTest,
    ::testing::Values(
        TimingCase{"ZeroDurationReportsToAtOnce", 0ms, 0ms, {{1, 10.0f}}, 2},
        // The clock counts up from -1 s; at 0 it reports the start, then runs the full second.
        TimingCase{"NegativeBeginTimeDelays", -1000ms, 1000ms,
                   {{4, 0.0f}, {5, 2.5f}, {6, 5.0f}, {7, 7.5f}, {8, 10.0f}}, 9},
        TimingCase{"PositiveBeginTimeStartsPartway", 500ms, 1000ms, {{1, 7.5f}, {2, 10.0f}}, 3},
        TimingCase{"BeginTimeAtTheEndReportsTo", 1000ms, 1000ms, {{1, 10.0f}}, 2},
        TimingCase{"BeginTimePastTheEndNeverRuns", 1500ms, 1000ms, {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryboardTest, EmptyStoryboardCompletesOnItsFirstFrame) {
  board.Begin();
  Frames(1);
  EXPECT_EQ(completedFrames, (std::vector<std::uint64_t>{1}));
  EXPECT_FALSE(boardRef);
}

TEST_F(StoryboardTest, ChildrenStepInListOrderAndTheLongestDecidesCompletion) {
  std::vector<std::string> journal;
  // The returned listener holds the journal by reference and the label as a pointer, which is fine
  // for string literals. Values are cut to whole numbers: a third of 10 is noted as 3.
  auto note = [&](const char* who) {
    return [&journal, who, this](float value) {
      journal.push_back(std::to_string(scene.Time().FrameCount()) + who + std::to_string(int(value)));
    };
  };
  auto longer = std::make_shared<DoubleAnimation>();
  longer->To = 10.0f;
  longer->Duration = 750ms;
  longer->Tick.Add(note(" long "));
  longer->Tick.Add(note(" long-second-listener "));
  auto shorter = std::make_shared<DoubleAnimation>();
  shorter->To = 100.0f;
  shorter->Duration = 250ms;
  shorter->Tick.Add(note(" short "));
  board.Children = {longer, shorter};
  board.Begin();

  Frames(5);
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "1 long 3", "1 long-second-listener 3", "1 short 100",  //
                         "2 long 6", "2 long-second-listener 6",                 //
                         "3 long 10", "3 long-second-listener 10"}));
  // The longer child ends on frame 3, so completion comes on frame 4, although the shorter one was
  // done on frame 1.
  EXPECT_EQ(completedFrames, (std::vector<std::uint64_t>{4}));
}

TEST_F(StoryboardTest, StopEndsTheRunWithoutCompletedOrAFinalValue) {
  Reports reports;
  AddDouble(reports);
  board.Begin();
  Frames(2);

  board.Stop();
  // Checked at once, because the component is gone after the frames below.
  EXPECT_FALSE(board.IsEnabled);
  Frames(6);
  EXPECT_EQ(reports, (Reports{{1, 2.5f}, {2, 5.0f}}));
  EXPECT_TRUE(completedFrames.empty());
  EXPECT_FALSE(boardRef) << "Stop removes the storyboard by default";
}

TEST_F(StoryboardTest, StopWithoutDestroyKeepsTheComponentIdle) {
  Reports reports;
  AddDouble(reports);
  board.IsDestroyOnStop = false;
  board.Begin();
  Frames(1);

  board.Stop();
  Frames(6);
  EXPECT_EQ(reports, (Reports{{1, 2.5f}}));
  EXPECT_TRUE(completedFrames.empty());
  ASSERT_TRUE(boardRef);

  // Idle but alive, so it can run again.
  board.Begin();
  Frames(1);
  // Seven frames have passed, so this is frame 8. The value is 2.5 again, not 5.0: Begin restarts
  // the clock instead of resuming it.
  EXPECT_EQ(reports.back(), (Report{8, 2.5f}));
}

TEST_F(StoryboardTest, StopFromAListenerSilencesTheRestOfTheFrame) {
  Reports first;
  Reports second;
  auto stopper = AddDouble(first);
  AddDouble(second);
  // Added after the recording listener, so the 5.0 that triggers the stop is still recorded. The
  // second child comes later in the list and loses its report for frame 2.
  stopper->Tick.Add([this](float value) {
    if (value >= 5.0f) board.Stop();
  });
  board.Begin();

  Frames(4);
  EXPECT_EQ(first, (Reports{{1, 2.5f}, {2, 5.0f}}));
  EXPECT_EQ(second, (Reports{{1, 2.5f}}));
  EXPECT_TRUE(completedFrames.empty());
}

TEST_F(StoryboardTest, BeginAgainRestartsEveryChildFromItsBeginTime) {
  Reports reports;
  AddDouble(reports);
  board.Begin();
  Frames(3);

  // Without the restart the fourth frame would report 10.0.
  board.Begin();
  Frames(1);
  EXPECT_EQ(reports.back(), (Report{4, 2.5f}));
}

TEST_F(StoryboardTest, AutoReverseRunsBackOnceAndLeavesTheEndsSwapped) {
  Reports reports;
  auto animation = AddDouble(reports);
  animation->AutoReverse = true;
  board.Begin();

  // Half-second frames: two out, two back, and completion on the fifth. The way back is a run with
  // the ends swapped and the reverse flag cleared, so a further Begin would go from 10 to 0.
  Frames(6, 0.5);
  EXPECT_EQ(reports, (Reports{{1, 5.0f}, {2, 10.0f}, {3, 5.0f}, {4, 0.0f}}));
  EXPECT_EQ(completedFrames, (std::vector<std::uint64_t>{5}));
  EXPECT_EQ(animation->From, 10.0f);
  EXPECT_EQ(animation->To, 0.0f);
  EXPECT_FALSE(animation->AutoReverse);
}

TEST_F(StoryboardTest, AutoReverseForeverRunsUntilStopped) {
  Reports reports;
  auto animation = AddDouble(reports);
  animation->AutoReverse = true;
  animation->RepeatForever = true;
  board.Begin();

  Frames(200, 0.5);
  EXPECT_TRUE(completedFrames.empty());
  ASSERT_TRUE(boardRef);
  ASSERT_EQ(reports.size(), 200u);
  // Back and forth: every second frame is an end, alternately 10 and 0.
  EXPECT_EQ(reports[1].value, 10.0f);
  // A full cycle takes four frames, so index 3 and index 199 = 4 · 49 + 3 both fall on the return
  // to 0.
  EXPECT_EQ(reports[3].value, 0.0f);
  EXPECT_EQ(reports[199].value, 0.0f);
  for (const Report& report : reports) {
    EXPECT_GE(report.value, 0.0f);
    EXPECT_LE(report.value, 10.0f);
  }

  board.Stop();
  Frames(3, 0.5);
  EXPECT_EQ(reports.size(), 200u);
  EXPECT_TRUE(completedFrames.empty());
}

TEST_F(StoryboardTest, OvershootingCurvePassesBeyondToAndStillEndsExactlyOnIt) {
  Reports reports;
  auto animation = AddDouble(reports);
  auto curve = std::make_shared<tovrin::BackEase>();
  curve->SetEasingMode(tovrin::EasingMode::EaseOut);
  animation->SetEasingFunction(curve);
  board.Begin();

  // Forty frames make about 1.33 s, enough for the one-second run and its completion. Thirtieths
  // are not exact in binary, so the final value has to come from To itself.
  Frames(40, 1.0 / 30.0);
  ASSERT_GE(reports.size(), 2u);
  float highest = 0.0f;
  for (const Report& report : reports) highest = std::max(highest, report.value);
  // The curve peaks near 1.1, or about 11 on this range.
  EXPECT_GT(highest, 10.5f);
  EXPECT_EQ(reports.back().value, 10.0f);
  EXPECT_EQ(completedFrames.size(), 1u);
}

TEST_F(StoryboardTest, DeltaIsFixedAtBeginButTheLastValueIsTheCurrentTo) {
  Reports reports;
  auto animation = AddDouble(reports);
  board.Begin();
  Frames(2);

  // Frame 3 still uses the distance of 10 taken at Begin, giving 7.5 and not 15. The last frame
  // reports the new To, so the value jumps to 20.
  animation->To = 20.0f;
  Frames(2);
  EXPECT_EQ(reports, (Reports{{1, 2.5f}, {2, 5.0f}, {3, 7.5f}, {4, 20.0f}}));
}

TEST_F(StoryboardTest, FramesUseScaledTime) {
  Reports reports;
  AddDouble(reports);
  scene.Time().SetTimeScale(0.5);
  board.Begin();

  // Half a second at half speed is a quarter second on the clock.
  Frames(2, 0.5);
  EXPECT_EQ(reports, (Reports{{1, 2.5f}, {2, 5.0f}}));
}

TEST_F(StoryboardTest, InactiveObjectHoldsTheClocks) {
  Reports reports;
  AddDouble(reports);
  board.Begin();
  Frames(1);

  owner.SetActive(false);
  Frames(3);
  owner.SetActive(true);
  Frames(3);
  // Frames 2 to 4 pass while inactive and do not count; the run goes on from 2.5. Completion would
  // need one more frame, so none is recorded yet.
  EXPECT_EQ(reports, (Reports{{1, 2.5f}, {5, 5.0f}, {6, 7.5f}, {7, 10.0f}}));
  EXPECT_EQ(completedFrames.size(), 0u);
}

TEST_F(StoryboardTest, AnimationWithoutListenersKeepsItsStoryboardRunning) {
  auto silent = std::make_shared<DoubleAnimation>();
  silent->Duration = 250ms;
  board.Children.push_back(silent);
  board.Begin();

  // Five seconds, twenty times the duration.
  Frames(20);
  EXPECT_TRUE(silent->IsEnabled) << "values are computed only for listeners, so it never ends";
  EXPECT_TRUE(completedFrames.empty());
}

TEST_F(StoryboardTest, CompletedListenerCannotKeepTheStoryboardAlive) {
  Reports reports;
  AddDouble(reports, 250ms);
  // The fixture's listener runs first, then this one calls Begin while the storyboard is
  // completing. The removal still goes ahead, so the single report from frame 1 stays the only
  // one.
  board.Completed.Add([](Storyboard& sender) { sender.Begin(); });
  board.Begin();

  Frames(4);
  EXPECT_EQ(completedFrames, (std::vector<std::uint64_t>{2}));
  EXPECT_FALSE(boardRef) << "callers build a new storyboard to run again";
  EXPECT_EQ(reports.size(), 1u);
}

}  // namespace
