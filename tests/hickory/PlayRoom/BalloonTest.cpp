/*
 * Checks the balloon's burst animation: the order of its frames, its single callback at the last
 * one, and what is left when a burst is interrupted or restarted. The fixture puts the sprite,
 * collider and balloon on one object and drives time with fixed steps, reading progress from the
 * sprite's name. Interrupted bursts are also checked for timers left on that object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "hickory/Pages/PlayRoom/Balloon.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::Balloon;
using Frames = std::vector<std::string>;

// A 60 ms frame ticks on every fourth fixed step of 20 ms; the first one
// may wait a step more, for the timer's own first step.
constexpr int kStepsPerFrame = 4;

class BalloonTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::SceneObject& object = scene.CreateObject("Balloon");
  toolkit::SpriteWidget& view = object.AddComponent<toolkit::SpriteWidget>();
  Balloon& balloon = object.AddComponent<Balloon>();
  int calls = 0;

  // View, collider and prefix are filled in before Init, which puts up the first frame,
  // "Balloon2_1"; the step of zero length then runs the scene without letting time pass.
  void SetUp() override {
    balloon.View = view;
    balloon.BoxCollider = object.AddComponent<engine::BoxCollider2D>();
    balloon.Prefix = "Balloon2_";
    balloon.Init();
    scene.Step(0.0);
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) scene.Step(engine::Time::kFixedStep);
  }

  // The next `ticks` frames shown, each within the steps of one frame.
  Frames FramesSeen(int ticks) {
    Frames seen;
    for (int i = 0; i < ticks; ++i) {
      const std::string before = view.SpriteName();
      // Steps until the name changes, five steps at the most. A stalled animation therefore yields
      // the same name again instead of hanging the test.
      for (int step = 0; step <= kStepsPerFrame && view.SpriteName() == before; ++step) Steps(1);
      seen.push_back(view.SpriteName());
    }
    return seen;
  }

  std::size_t Timers() const { return object.GetComponents<tovrin::DispatcherTimer>().size(); }
};

TEST_F(BalloonTest, BurstsThroughSevenFramesCallsBackOnceAndKeepsTheLast) {
  EXPECT_EQ(view.SpriteName(), "Balloon2_1");
  balloon.PopAnimation([&] { ++calls; });
  EXPECT_TRUE(balloon.IsPopping());

  // Six ticks lead from frame 2 to frame 7 with no callback; the seventh shows frame 8 and calls
  // back.
  EXPECT_EQ(FramesSeen(6), (Frames{"Balloon2_2", "Balloon2_3", "Balloon2_4", "Balloon2_5", "Balloon2_6",
                                   "Balloon2_7"}));
  EXPECT_EQ(calls, 0) << "called back before the last frame";
  EXPECT_EQ(FramesSeen(1), Frames{"Balloon2_8"});
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(balloon.IsPopping());

  // Long after: still burst, and no second call.
  Steps(100);
  EXPECT_EQ(view.SpriteName(), "Balloon2_8");
  EXPECT_EQ(balloon.Frame(), Balloon::kBurstFrame);
  EXPECT_EQ(calls, 1);

  balloon.Init();
  EXPECT_EQ(view.SpriteName(), "Balloon2_1");
}

// However a burst is cut short, its callback never comes and no frame of it shows later.
TEST_F(BalloonTest, ABurstCutShortNeverCallsBack) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing and get the balloon
    // passed in.
    void (*cut)(Balloon&);
    const char* frameAfter;
  };
  const Case cases[] = {
      {"set up again", [](Balloon& b) { b.Init(); }, "Balloon2_1"},
      {"hidden with its page", [](Balloon& b) { b.Object().SetActive(false); }, "Balloon2_4"},
      {"its timer destroyed by a sweep",
       [](Balloon& b) {
         for (tovrin::DispatcherTimer* timer : b.Object().GetComponents<tovrin::DispatcherTimer>()) {
           b.Scene().Destroy(*timer);
         }
       },
       "Balloon2_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case that hides the balloon leaves it inactive, so it is switched on again before the
    // next burst.
    object.SetActive(true);
    balloon.Init();
    calls = 0;
    balloon.PopAnimation([&] { ++calls; });
    // Three ticks from frame 1 reach frame 4, the middle of the burst.
    FramesSeen(3);
    ASSERT_EQ(view.SpriteName(), "Balloon2_4");

    c.cut(balloon);
    // 60 steps are 1.2 s, well over the 28 or so that a full burst takes, so a surviving timer
    // would show itself.
    Steps(60);
    EXPECT_EQ(calls, 0);
    // Init returns to the whole balloon; the other two cuts leave the sprite at frame 4, where it
    // stood.
    EXPECT_EQ(view.SpriteName(), c.frameAfter);
    EXPECT_FALSE(balloon.IsPopping());
    EXPECT_EQ(Timers(), 0u) << "a timer of the cut burst is left on the balloon";
  }
}

TEST_F(BalloonTest, ASecondBurstStartsAgainFromWholeWithOnlyItsOwnCallback) {
  int first = 0;
  balloon.PopAnimation([&] { ++first; });
  FramesSeen(3);
  balloon.PopAnimation([&] { ++calls; });
  Steps(1);
  // The first burst's timer must be gone, or two timers would advance the same frames.
  EXPECT_EQ(Timers(), 1u);

  EXPECT_EQ(FramesSeen(7).back(), "Balloon2_8");
  Steps(60);
  // The replaced burst's callback is dropped, not run early or passed on to the second burst.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
