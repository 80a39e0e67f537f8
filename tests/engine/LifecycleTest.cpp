/*
 * Drives a scene frame by frame and checks which callbacks its components receive and in what
 * order. Recorder components append to one journal owned by the fixture; a test changes the scene,
 * calls Step and compares what Take returns, which also empties the journal for the next
 * comparison. Hooks on a Recorder let a test deactivate, destroy or add things in the middle of a
 * frame. The last two tests leave the journal aside and measure how frame time turns into fixed
 * steps and scaled time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

using engine::Component;
using engine::Scene;
using engine::SceneObject;

// About 16.7 ms, less than the 20 ms of a fixed step, so one such frame alone runs none while
// several together do.
constexpr double kFrame = 1.0 / 60.0;
// Short enough that a handful of frames runs no fixed step.
constexpr double kShort = 0.004;

// Writes every lifecycle call into a shared journal as "name:Call".
class Recorder : public Component {
 public:
  // The journal is held by reference and has to outlive the component.
  Recorder(std::vector<std::string>& journal, std::string name)
      : _journal(journal), _name(std::move(name)) {}

  // Run after the call has been noted, so whatever a hook causes appears in the journal behind the
  // call that caused it.
  std::function<void()> onUpdate;
  std::function<void()> onCreate;
  // When false, the callbacks that repeat with the frames are left out of the journal, while
  // creation, enabling, start, disabling and destruction are still noted.
  bool recordFrames = true;

 protected:
  void OnCreate() override {
    Note("Create");
    if (onCreate) onCreate();
  }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnFixedUpdate() override {
    if (recordFrames) Note("Fixed");
  }
  void OnUpdate() override {
    if (recordFrames) Note("Update");
    if (onUpdate) onUpdate();
  }
  void OnRendered() override {
    if (recordFrames) Note("Rendered");
  }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

 private:
  void Note(const char* call) { _journal.push_back(_name + ":" + call); }

  std::vector<std::string>& _journal;
  std::string _name;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal outlives the scene, whose teardown still writes to it.
  std::vector<std::string> journal;
  Scene scene{1};

  // The reference stays usable until the component is destroyed, so tests use it to set hooks
  // after creation.
  Recorder& Add(SceneObject& object, const std::string& name) {
    return object.AddComponent<Recorder>(journal, name);
  }
  // Returns the entries since the last call and leaves the journal empty. Tests also call it just
  // to drop the entries of their setup.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, ActiveObjectRunsTheWholeLifecycleInFrameOrder) {
  SceneObject& object = scene.CreateObject("a");
  Add(object, "a");
  EXPECT_EQ(Take(), (Journal{"a:Create", "a:Enable"}));

  // 20 ms of frame time: exactly one fixed step, before the first-frame step.
  scene.Step(0.02);
  EXPECT_EQ(Take(), (Journal{"a:Start", "a:Update", "a:Rendered"}));
  scene.Step(0.02);
  // The component has started by now, so the fixed step reaches it, ahead of the update.
  EXPECT_EQ(Take(), (Journal{"a:Fixed", "a:Update", "a:Rendered"}));

  // Destroying disables the component at once, but OnDestroy waits for the next Step.
  scene.Destroy(object);
  EXPECT_EQ(Take(), (Journal{"a:Disable"}));
  scene.Step(0.02);
  EXPECT_EQ(Take(), (Journal{"a:Destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsFirstActivation) {
  SceneObject& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  // The child is active itself but sits below an inactive parent, so its component is not even
  // created until the parent is switched on.
  SceneObject& child = scene.CreateObject("child", &parent);
  Add(child, "c").recordFrames = false;
  scene.Step(kFrame);
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(Take(), (Journal{"c:Create", "c:Enable"}));
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"c:Start"}));

  parent.SetActive(false);
  parent.SetActive(true);
  scene.Step(kFrame);
  // Created and started once only.
  EXPECT_EQ(Take(), (Journal{"c:Disable", "c:Enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabled) {
  SceneObject& object = scene.CreateObject("a");
  object.SetActive(false);
  // Added while the object is inactive, which leaves time to disable the component before its
  // creation runs.
  Recorder& r = Add(object, "a");
  r.recordFrames = false;
  r.SetEnabled(false);
  object.SetActive(true);
  scene.Step(kFrame);
  // Activating the object creates the component although it is disabled; enabling and starting
  // wait for SetEnabled below.
  EXPECT_EQ(Take(), (Journal{"a:Create"}));
  r.SetEnabled(true);
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"a:Enable", "a:Start"}));
}

TEST_F(LifecycleTest, DeactivatedMidFrameStopsAtOnce) {
  SceneObject& first = scene.CreateObject("first");
  SceneObject& second = scene.CreateObject("second");
  Recorder& a = Add(first, "a");
  Add(second, "b");
  scene.Step(kShort);
  Take();

  // The first object updates before the second, so b is switched off before its own turn in the
  // same frame.
  a.onUpdate = [&] { second.SetActive(false); };
  scene.Step(kShort);
  // b is disabled inside a's update and is not updated or drawn afterwards.
  EXPECT_EQ(Take(), (Journal{"a:Update", "b:Disable", "a:Rendered"}));
}

TEST_F(LifecycleTest, DestroyedMidFrameDetachesAtOnceAndFreesAtTheEnd) {
  SceneObject& parent = scene.CreateObject("parent");
  SceneObject& victim = scene.CreateObject("victim", &parent);
  SceneObject& killer = scene.CreateObject("killer");
  Recorder& k = Add(killer, "k");
  Recorder& v = Add(victim, "v");
  // These handles watch the victim without keeping it: they must read empty as soon as it is
  // destroyed, even though OnDestroy comes later.
  engine::Ref<SceneObject> victimRef(victim);
  engine::Ref<Recorder> componentRef(v);
  scene.Step(kShort);
  Take();

  k.onUpdate = [&] {
    scene.Destroy(victim);
    EXPECT_EQ(parent.ChildCount(), 0u);  // detached at once
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(scene.Find("victim"), nullptr);
  };
  scene.Step(kShort);
  // The victim is disabled in the middle of the killer's update, and its OnDestroy follows after
  // the frame has been drawn.
  EXPECT_EQ(Take(), (Journal{"k:Update", "v:Disable", "k:Rendered", "v:Destroy"}));
  // The hook refers to the victim, which no longer exists after the last step, so it has to go
  // before the next one.
  k.onUpdate = nullptr;
  scene.Step(kShort);
  EXPECT_EQ(Take(), (Journal{"k:Update", "k:Rendered"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringPerFrameStepStartsNextFrame) {
  SceneObject& object = scene.CreateObject("a");
  Recorder& a = Add(object, "a");
  scene.Step(kShort);
  Take();

  bool added = false;
  a.onUpdate = [&] {
    // The exchange makes the hook add the component once, although it runs in each frame.
    if (!std::exchange(added, true)) Add(object, "late");
  };
  scene.Step(kShort);
  EXPECT_EQ(Take(), (Journal{"a:Update", "late:Create", "late:Enable", "a:Rendered"}));
  scene.Step(kShort);
  // The new component starts before the frame's updates begin, so late:Start comes even before
  // a:Update.
  EXPECT_EQ(Take(), (Journal{"late:Start", "a:Update", "late:Update", "a:Rendered", "late:Rendered"}));
}

TEST_F(LifecycleTest, ComponentDestroyingItselfInItsOwnCallback) {
  SceneObject& object = scene.CreateObject("a");
  Recorder& a = Add(object, "a");
  Add(object, "b").recordFrames = false;
  scene.Step(kShort);
  Take();

  a.onUpdate = [&] { scene.Destroy(a); };
  scene.Step(kShort);
  // There is no a:Rendered: a component that destroys itself while updating is not drawn in that
  // frame.
  EXPECT_EQ(Take(), (Journal{"a:Update", "a:Disable", "a:Destroy"}));
  // Destroying one component leaves its object and the neighbour b in place.
  EXPECT_EQ(object.GetComponents<Recorder>().size(), 1u);
  scene.Step(kShort);
  EXPECT_TRUE(Take().empty());
}

// The object is destroyed from inside the activation that is still creating its component. It was
// never enabled, so there is no Enable and no Disable, just Create and then Destroy.
TEST_F(LifecycleTest, ObjectDestroyingItsOwnObjectDuringCreation) {
  SceneObject& object = scene.CreateObject("a");
  object.SetActive(false);
  Recorder& a = Add(object, "a");
  a.onCreate = [&] { scene.Destroy(object); };
  object.SetActive(true);
  scene.Step(kFrame);
  EXPECT_EQ(Take(), (Journal{"a:Create", "a:Destroy"}));
}

TEST_F(LifecycleTest, HandlesReadEmptyForTheWholeDestroyedTree) {
  SceneObject& root = scene.CreateObject("root");
  SceneObject& child = scene.CreateObject("child", &root);
  SceneObject& grandchild = scene.CreateObject("grandchild", &child);
  engine::Ref<SceneObject> refs[] = {root, child, grandchild};
  engine::Ref<Component> component(Add(grandchild, "g"));
  scene.Destroy(root);
  // Destroying the root empties the handles to its descendants at once, before a Step has run.
  for (const auto& ref : refs) EXPECT_TRUE(ref.IsEmpty());
  EXPECT_TRUE(component.IsEmpty());
  scene.Step(kFrame);
  EXPECT_TRUE(component.IsEmpty());
  EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(LifecycleTest, RemovingAllChildrenOneByOneTerminates) {
  SceneObject& parent = scene.CreateObject("parent");
  for (int i = 0; i < 5; ++i) scene.CreateObject("child", &parent);
  // Each Destroy has to detach the child at once, or Child(0) would give the same one again and
  // the loop would not end by itself. With five children the guard stops at 5; a loop that makes
  // no progress runs into the limit and fails the check below.
  int guard = 0;
  while (parent.ChildCount() > 0 && guard++ < 100) scene.Destroy(parent.Child(0));
  EXPECT_EQ(parent.ChildCount(), 0u);
  EXPECT_LT(guard, 100);
}

TEST_F(LifecycleTest, ExceptionInOneComponentDoesNotStopTheOthers) {
  class Thrower : public Component {
   protected:
    void OnUpdate() override { throw std::runtime_error("bad data"); }
  };
  engine::LogCapture log;
  // Created before the good component, so its exception is thrown first and would cut off the rest
  // of the frame if it were not caught.
  scene.CreateObject("broken").AddComponent<Thrower>();
  Recorder& ok = Add(scene.CreateObject("fine"), "ok");
  ok.recordFrames = true;
  scene.Step(kShort);
  scene.Step(kShort);
  EXPECT_EQ(Take(), (Journal{"ok:Create", "ok:Enable", "ok:Start", "ok:Update", "ok:Rendered",
                              "ok:Update", "ok:Rendered"}));
  // One error for each of the two frames: the failing component is not switched off and throws
  // again.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  // The message names the component's class, its object, the callback and the text of the
  // exception.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Thrower on 'broken' failed in OnUpdate: bad data"));
}

// With steps of 0.02 s, 21 frames of 0.05 s make 1.05 s and 52 steps, of which the 2 in the first
// frame are not counted: 50. Frames of 0.5 s would need 25 steps but get 5, so 3 frames less the
// first give 10.
TEST(FixedStep, CountsPerFrameAtCommonFrameRates) {
  class Counter : public Component {
   public:
    int steps = 0;
   protected:
    void OnFixedUpdate() override { ++steps; }
  };
  struct Case {
    double frame;
    int frames;
    int expectedSteps;
  };
  // The first frame runs no fixed step for a component that has not started.
  const Case cases[] = {
      {1.0 / 60.0, 61, 50},  // 60 fps: one second of steps after the first frame
      {1.0 / 20.0, 21, 50},  // 20 fps: 2 or 3 per frame
      {0.5, 3, 10},          // a stalled device: at most 5 per frame
  };
  for (const Case& c : cases) {
    // A new scene for each case, so no time left over from the previous frame rate carries into
    // the count.
    Scene scene;
    auto& counter = scene.CreateObject("c").AddComponent<Counter>();
    for (int i = 0; i < c.frames; ++i) scene.Step(c.frame);
    EXPECT_EQ(counter.steps, c.expectedSteps) << "frame " << c.frame;
  }
}

TEST(FixedStep, TimeScaleSlowsScaledTimeOnly) {
  Scene scene;
  scene.Time().SetTimeScale(0.5);
  for (int i = 0; i < 60; ++i) scene.Step(kFrame);
  // 60 frames of 1/60 s make one second of real time and, at a scale of 0.5, half a second of
  // scaled time.
  EXPECT_NEAR(scene.Time().Now(), 0.5, 1e-9);
  EXPECT_NEAR(scene.Time().UnscaledNow(), 1.0, 1e-9);
  // Fixed time advances in whole steps, so it may differ from the scaled time by up to one step of
  // 0.02 s.
  EXPECT_NEAR(scene.Time().FixedTime(), 0.5, 0.02);
  EXPECT_EQ(scene.Time().FrameCount(), 60u);
}

}  // namespace
