/*
 * Counts fixed steps to pin down exactly when a countdown timer raises Tick. Begin loads the
 * countdown from the interval, each fixed step takes 20 ms off it, and Tick comes on the first
 * step that leaves it below zero. The fixture's listener records the step number, so expectations
 * are lists of steps rather than times. Other tests change the timer from inside a listener, or
 * disable and destroy it in the middle of a countdown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace {

using namespace std::chrono_literals;
using tovrin::DispatcherTimer;

using Steps = std::vector<int>;

// Each frame lasts exactly one fixed step, so frames and steps count alike.
class DispatcherTimerTest : public ::testing::Test {
 protected:
  // The order of these members matters: owner is created from scene, timer from owner and timerRef
  // from timer, and members are initialised in the order they are declared.
  engine::Scene scene{1};
  engine::SceneObject& owner = scene.CreateObject("owner");
  DispatcherTimer& timer = owner.AddComponent<DispatcherTimer>();
  engine::Ref<DispatcherTimer> timerRef{timer};
  // The steps, counted from Begin, at which Tick came.
  Steps ticks;
  int step = 0;

  void SetUp() override {
    // A frame without fixed steps, so the timer is running its steps from the next one.
    scene.Step(0.0);
    timer.Tick.Add([this](DispatcherTimer&) { ticks.push_back(step); });
  }

  void StepFixed(int count) {
    for (int i = 0; i < count; ++i) {
      // Counted up before the scene steps, so a tick during the first step after Begin is recorded
      // as 1.
      ++step;
      scene.Step(engine::Time::kFixedStep);
    }
  }
};

// The name becomes the suffix of the generated test's name, so it must be unique and hold only
// characters GoogleTest accepts there.
struct IntervalCase {
  const char* name;
  engine::Duration interval;
  int tickStep;
};

class DispatcherTimerIntervalTest : public DispatcherTimerTest,
                                    public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(DispatcherTimerIntervalTest, OneShotTicksOnceOnTheFirstStepBelowZero) {
  timer.Interval = GetParam().interval;
  timer.Begin();

  // The 40 extra steps would expose a second tick from a one-shot timer.
  StepFixed(GetParam().tickStep + 40);
  EXPECT_EQ(ticks, (Steps{GetParam().tickStep}));
  EXPECT_FALSE(timer.IsEnabled);
}

// floor(I / step) + 1 steps, for intervals on and off the step grid.
INSTANTIATE_TEST_SUITE_P(Intervals, DispatcherTimerIntervalTest,
                         ::testing::Values(IntervalCase{"Zero", 0ms, 1},
                                           IntervalCase{"OneStep", 20ms, 2},
                                           IntervalCase{"OffGrid150", 150ms, 8},
                                           IntervalCase{"OnGrid200", 200ms, 11},
                                           IntervalCase{"OnGrid500", 500ms, 26},
                                           IntervalCase{"OneSecond", 1000ms, 51}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatcherTimerTest, LoopedTicksKeepTheirSpacingUntilStopped) {
  timer.Interval = 150ms;
  timer.IsLooped = true;
  timer.Begin();

  StepFixed(24);
  // At 150 ms the countdown stands at 10 after seven steps and at -10 on the eighth. The overshoot
  // is not carried into the next round; if it were, the third tick would come at step 23 instead
  // of 24.
  EXPECT_EQ(ticks, (Steps{8, 16, 24}));
  EXPECT_TRUE(timer.IsEnabled);

  timer.Stop();
  StepFixed(30);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(DispatcherTimerTest, ZeroIntervalLoopTicksOnEveryStep) {
  timer.IsLooped = true;
  timer.Begin();
  StepFixed(4);
  EXPECT_EQ(ticks, (Steps{1, 2, 3, 4}));
}

// The timer is still enabled while its listeners run and is switched off after them, which cancels
// a Begin made inside Tick. A one-shot timer therefore cannot restart itself from its own
// listener.
TEST_F(DispatcherTimerTest, OneShotListenerSeesItEnabledAndItsBeginIsUndone) {
  timer.Interval = 100ms;
  std::vector<bool> enabledInListener;
  timer.Tick.Add([&](DispatcherTimer& sender) {
    enabledInListener.push_back(sender.IsEnabled);
    sender.Begin();
  });
  timer.Begin();

  StepFixed(30);
  EXPECT_EQ(enabledInListener, (std::vector<bool>{true}));
  EXPECT_EQ(ticks, (Steps{6}));
  EXPECT_FALSE(timer.IsEnabled);
}

TEST_F(DispatcherTimerTest, LoopedListenerMayStopIt) {
  timer.Interval = 40ms;
  timer.IsLooped = true;
  timer.Tick.Add([this](DispatcherTimer& sender) {
    // Relies on the fixture's listener, added first, having already recorded this tick. In the
    // opposite order the size would reach 2 one tick later, and the timer would stop at step 9.
    if (ticks.size() == 2) sender.Stop();
  });
  timer.Begin();

  StepFixed(30);
  EXPECT_EQ(ticks, (Steps{3, 6}));
  EXPECT_FALSE(timer.IsEnabled);
}

TEST_F(DispatcherTimerTest, NewIntervalFromAListenerAppliesFromTheTickAfterNext) {
  timer.Interval = 150ms;
  timer.IsLooped = true;
  // The next countdown is loaded before the listeners run, so the tick at step 8 cannot shorten
  // the one due at 16.
  timer.Tick.Add([](DispatcherTimer& sender) { sender.Interval = 50ms; });
  timer.Begin();

  StepFixed(22);
  // 8 steps, 8 more on the old interval already armed, then 3 each.
  EXPECT_EQ(ticks, (Steps{8, 16, 19, 22}));
}

TEST_F(DispatcherTimerTest, BeginRestartsTheCountdownAndStopKeepsIt) {
  timer.Interval = 150ms;
  timer.Begin();
  StepFixed(5);
  timer.Begin();
  StepFixed(10);
  // The second Begin at step 5 reloads the full 150 ms, which takes another eight steps.
  EXPECT_EQ(ticks, (Steps{13}));

  // Stopped at 5 steps in, resumed by clearing and setting the flag: the countdown carried on.
  ticks.clear();
  step = 0;
  timer.Begin();
  StepFixed(5);
  timer.Stop();
  StepFixed(10);
  // Setting the flag leaves the countdown alone, whereas Begin would reload it. Five steps left 50
  // ms, which runs out on the third step after resuming: 5 + 10 + 3 = 18.
  timer.IsEnabled = true;
  StepFixed(5);
  EXPECT_EQ(ticks, (Steps{18}));
}

TEST_F(DispatcherTimerTest, IntervalMillisecondsFillsOnlyAnUnsetInterval) {
  timer.IntervalMilliseconds = 500;
  timer.Begin();
  // Begin copies the milliseconds only while Interval is zero, so the 200 ms set below survives
  // the next Begin.
  EXPECT_EQ(timer.Interval, 500ms);

  timer.Interval = 200ms;
  timer.Begin();
  EXPECT_EQ(timer.Interval, 200ms);
  StepFixed(11);
  EXPECT_EQ(ticks, (Steps{11}));
}

TEST_F(DispatcherTimerTest, DisablingTheObjectStopsItForGood) {
  timer.Interval = 100ms;
  timer.IsLooped = true;
  timer.Begin();
  StepFixed(3);

  // With StopOnDisable left at its default, disabling clears IsEnabled, and reactivating the
  // object does not set it again.
  owner.SetActive(false);
  EXPECT_FALSE(timer.IsEnabled);
  owner.SetActive(true);
  StepFixed(30);
  EXPECT_TRUE(ticks.empty()) << "a stopped timer waits for Begin";
  EXPECT_TRUE(timerRef);
}

TEST_F(DispatcherTimerTest, WithoutStopOnDisableItResumesWhereItWas) {
  timer.Interval = 100ms;
  timer.StopOnDisable = false;
  timer.Begin();
  StepFixed(3);

  timer.SetEnabled(false);
  StepFixed(10);
  timer.SetEnabled(true);
  StepFixed(3);
  // Three steps leave 40 ms, the ten disabled ones take nothing, and 40 goes to 20, 0 and -20 on
  // steps 14 to 16.
  EXPECT_EQ(ticks, (Steps{16})) << "no steps are counted while the component is disabled";
}

TEST_F(DispatcherTimerTest, DestroyOnDisableRemovesTheTimerAtTheEndOfTheFrame) {
  timer.Interval = 100ms;
  timer.DestroyOnDisable = true;
  timer.Begin();

  timer.SetEnabled(false);
  // The reference reads as empty straight after the disable, before another frame is stepped. From
  // here on the fixture's timer member must not be touched.
  EXPECT_FALSE(timerRef);
  EXPECT_EQ(owner.GetComponent<DispatcherTimer>(), nullptr);
  StepFixed(10);
  EXPECT_TRUE(ticks.empty());
}

TEST_F(DispatcherTimerTest, DestroyingTheObjectEndsTheTimer) {
  timer.Interval = 20ms;
  timer.IsLooped = true;
  timer.DestroyOnDisable = true;
  timer.Begin();
  StepFixed(2);

  // The next tick would have been due at step 4. DestroyOnDisable is set as well, so the timer's
  // own removal meets that of its object.
  scene.Destroy(owner);
  StepFixed(5);
  EXPECT_EQ(ticks, (Steps{2}));
  EXPECT_FALSE(timerRef);
}

}  // namespace
