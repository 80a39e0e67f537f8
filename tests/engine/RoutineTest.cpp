/*
 * Checks at which point of a frame a coroutine routine resumes and what ends it: reaching its end,
 * its handle, deactivation, destruction or an exception. The tests start routines through a Host
 * component and move time on by calling Scene::Step with a fixed frame length. Results are read
 * from the host's journal, from variables the coroutines hold by reference, from the log and from
 * RoutineCount. Those variables must stay alive for as long as a Step can still resume the
 * coroutine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::Scene;

constexpr double kFrame = 1.0 / 60.0;

class Host : public Component {
 public:
  std::vector<std::string> journal;

 protected:
  void OnUpdate() override { journal.push_back("update"); }
  void OnRendered() override { journal.push_back("rendered"); }
};

Routine Waits(Host& host) {
  host.journal.push_back("begin");
  co_await engine::NextFrame();
  host.journal.push_back("next frame");
  co_await engine::WaitForEndOfFrame();
  host.journal.push_back("end of frame");
  co_await engine::WaitForSeconds(0.5);
  host.journal.push_back("half a second");
}

TEST(Routine, RunsAtOnceThenResumesAtItsPointsOfTheFrame) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  // This first step moves the time to 1/60, and the clear drops the host's own entries from it, so
  // the journal holds only what follows.
  scene.Step(kFrame);
  host.journal.clear();

  host.StartRoutine(Waits(host));
  // No Step lies between the start and this check, so StartRoutine itself runs the body up to its
  // first co_await.
  EXPECT_EQ(host.journal, (std::vector<std::string>{"begin"}));
  host.journal.clear();

  scene.Step(kFrame);
  // Time waits resume after the per-frame steps; end-of-frame waits after drawing.
  EXPECT_EQ(host.journal,
            (std::vector<std::string>{"update", "next frame", "rendered", "end of frame"}));

  int frames = 0;
  auto finished = [&] {
    return std::find(host.journal.begin(), host.journal.end(), "half a second") != host.journal.end();
  };
  // The cap of 100 ends the loop when the routine never resumes, so the test fails instead of
  // hanging.
  while (!finished() && frames < 100) {
    scene.Step(kFrame);
    ++frames;
  }
  // Started at t = 2/60; resumes in the first frame at or past 2/60 + 0.5.
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(scene.RoutineCount(), 0u);
}

Routine Forever(int& ticks) {
  for (;;) {
    co_await engine::NextFrame();
    ++ticks;
  }
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedAndStaysStopped) {
  Scene scene;
  engine::SceneObject& object = scene.CreateObject("host");
  Host& host = object.AddComponent<Host>();
  int ticks = 0;
  host.StartRoutine(Forever(ticks));
  scene.Step(kFrame);
  scene.Step(kFrame);
  // Starting runs only up to the first NextFrame, before any tick; each Step then adds one.
  EXPECT_EQ(ticks, 2);

  object.SetActive(false);
  object.SetActive(true);  // back within the same frame: still stopped
  scene.Step(kFrame);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST(Routine, StopsWhenAnAncestorIsDeactivatedOrTheObjectDestroyed) {
  Scene scene;
  engine::SceneObject& parent = scene.CreateObject("parent");
  engine::SceneObject& child = scene.CreateObject("child", &parent);
  Host& a = child.AddComponent<Host>();
  Host& b = scene.CreateObject("other").AddComponent<Host>();
  int aTicks = 0;
  int bTicks = 0;
  a.StartRoutine(Forever(aTicks));
  b.StartRoutine(Forever(bTicks));
  // The child's own flag is not touched, so a's routine has to stop through the hierarchy.
  parent.SetActive(false);
  scene.Destroy(b.Object());
  scene.Step(kFrame);
  EXPECT_EQ(aTicks + bTicks, 0);
  EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST(Routine, HandleStopsOneRoutineOnly) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  int first = 0;
  int second = 0;
  // Both routines tick in the first step. After Stop only the second goes on, hence 1 and 2.
  engine::RoutineHandle handle = host.StartRoutine(Forever(first));
  host.StartRoutine(Forever(second));
  scene.Step(kFrame);
  EXPECT_TRUE(handle.IsRunning());
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  scene.Step(kFrame);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

Routine Throws() {
  // Waiting first means the throw happens while Step resumes the routine, not inside StartRoutine.
  co_await engine::NextFrame();
  throw std::runtime_error("routine broke");
}

TEST(Routine, ExceptionIsLoggedWithItsOwnerAndEndsTheRoutine) {
  engine::LogCapture log;
  Scene scene;
  Host& host = scene.CreateObject("thrower").AddComponent<Host>();
  host.StartRoutine(Throws());
  scene.Step(kFrame);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Host on 'thrower' failed in a routine: routine broke"));
  EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST(Routine, WaitForSecondsFollowsScaledTime) {
  Scene scene;
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  scene.Time().SetTimeScale(0.5);
  bool done = false;
  // The flag is a parameter, not a capture: the closure dies at the end of this statement, while
  // the coroutine frame keeps its parameters until it resumes.
  host.StartRoutine([](bool& flag) -> Routine {
    co_await engine::WaitForSeconds(1.0);
    flag = true;
  }(done));
  // At half speed a step adds 1/120 s of scaled time, so one second takes 120 steps: 119 are too
  // few, the next one completes it.
  for (int i = 0; i < 119; ++i) scene.Step(kFrame);
  EXPECT_FALSE(done);
  scene.Step(kFrame);
  EXPECT_TRUE(done);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
  engine::LogCapture log;
  Scene scene;
  engine::SceneObject& object = scene.CreateObject("sleepy");
  Host& host = object.AddComponent<Host>();
  object.SetActive(false);
  int ticks = 0;
  EXPECT_TRUE(host.StartRoutine(Forever(ticks)).IsEmpty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not active"));
}

}  // namespace
