/*
 * Checks that callbacks and components end with whatever owns them. A Connection removes its
 * listener when it goes, Bind stops reaching a component once that is destroyed, and a Slot stops
 * and destroys the component it held before taking a new one. Worker counts the calls it gets,
 * which lets the tests tell a callback that was skipped from one that ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Bind.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Slot.h"

namespace {

// A component that notes what is done to it.
class Worker : public engine::Component {
 public:
  int calls = 0;
  int lastValue = 0;
  // Points at a counter outside the component, so a stop can still be counted after the worker is
  // destroyed.
  int* stops = nullptr;
  bool destroyOnStop = false;

  void Work() { ++calls; }
  void Take(int value) {
    ++calls;
    lastValue = value;
  }
  void Stop() {
    if (stops) ++*stops;
    if (destroyOnStop) Scene().Destroy(*this);
  }
};

TEST(Connection, RemovesItsListenerWhenItGoesAndNotAfterTheEventWent) {
  engine::Event<int> event;
  int heard = 0;
  {
    const engine::Connection connection = event.Connect([&](int) { ++heard; });
    event.Raise(1);
    EXPECT_EQ(event.ListenerCount(), 1u);
  }
  event.Raise(2);
  EXPECT_EQ(heard, 1) << "the listener outlived its connection";
  EXPECT_EQ(event.ListenerCount(), 0u);

  // Moved: still one listener, removed once.
  engine::Connection kept;
  {
    engine::Connection first = event.Connect([&](int) { ++heard; });
    // The listener now belongs to kept, so the end of first at the closing brace must not remove
    // it.
    kept = std::move(first);
  }
  event.Raise(3);
  EXPECT_EQ(heard, 2);
  kept.Disconnect();
  EXPECT_FALSE(kept.IsConnected());
  event.Raise(4);
  EXPECT_EQ(heard, 2);

  // The event goes first: the connection has nothing left to give back.
  auto shortLived = std::make_unique<engine::Event<int>>();
  engine::Connection late = shortLived->Connect([](int) {});
  shortLived.reset();
  EXPECT_FALSE(late.IsConnected());
  late.Disconnect();
}

TEST(Connection, ALastingListenerMayDisconnectItselfWhileTheEventRuns) {
  engine::Event<> event;
  int heard = 0;
  engine::Connection self;
  // The lambda refers to self, which therefore has to be declared before it is assigned here.
  // Disconnecting inside the call removes the listener that is running.
  self = event.Connect([&] {
    ++heard;
    self.Disconnect();
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, 1);
}

TEST(Bind, ReachesItsOwnerOnlyWhileItExistsWithOrWithoutTheArguments) {
  engine::Scene scene(1);
  Worker& worker = scene.CreateObject("worker").AddComponent<Worker>();
  engine::Event<int> event;
  event.Add(engine::Bind(worker, &Worker::Take));
  event.Add(engine::Bind(worker, &Worker::Work));  // takes no value: called without
  event.Add(engine::Bind(worker, [](Worker& w, int value) { w.lastValue += value; }));

  event.Raise(5);
  EXPECT_EQ(worker.calls, 2);
  // Listeners run in the order they were added: Take sets 5, then the lambda adds 5. Only Take and
  // Work raise the call count, hence 2.
  EXPECT_EQ(worker.lastValue, 10);

  scene.Destroy(worker.Object());
  event.Raise(7);
  // Destroyed but freed only at the frame's end: still readable, and not reached.
  EXPECT_EQ(worker.calls, 2);
  EXPECT_EQ(worker.lastValue, 10);
  // Frees the destroyed worker, so the last Raise passes only if the bindings leave its memory
  // alone.
  scene.Step(1.0 / 60.0);
  event.Raise(9);
}

TEST(Slot, MakingANewComponentEndsTheOneBefore) {
  engine::Scene scene(1);
  engine::SceneObject& object = scene.CreateObject("owner");
  int stops = 0;
  engine::Slot<Worker> slot;
  EXPECT_TRUE(slot.IsEmpty());

  Worker& first = slot.Replace(object);
  // Set after Replace, since the slot creates the component itself.
  first.stops = &stops;
  const engine::Ref<Worker> firstRef(first);
  Worker& second = slot.Replace(object);
  second.stops = &stops;
  EXPECT_EQ(stops, 1) << "the old one is stopped";
  EXPECT_TRUE(firstRef.IsEmpty()) << "and destroyed";
  EXPECT_EQ(slot.Get(), &second);

  // One that destroys itself when stopped is destroyed once.
  engine::LogCapture log;
  second.destroyOnStop = true;
  slot.Clear();
  EXPECT_EQ(stops, 2);
  EXPECT_TRUE(slot.IsEmpty());
  scene.Step(1.0 / 60.0);
  // Covers both the Clear and the Step that follows it.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(object.GetComponent<Worker>(), nullptr);
}

}  // namespace
