/*
 * Exercises the scene graph together with two smaller engine parts, events and random numbers. The
 * transform tests set local values on a small parent and child tree and compare the world values
 * derived from them. The search and template tests check what lookups see, above all for inactive
 * objects and for trees that are still being built. The event tests change or break the listener
 * list while it is being raised. These tests run without calling Scene::Step, so what they check
 * takes effect within the calls themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Event.h"
#include "engine/Random.h"
#include "engine/Scene.h"

namespace {

using engine::Quaternion;
using engine::Scene;
using engine::SceneObject;
using engine::Vector3;

// The tolerance is absolute and applies to each axis, because sines, cosines and matrix products
// in float seldom give exact values.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Transform, WorldFollowsParentTranslationRotationAndScale) {
  Scene scene;
  SceneObject& parent = scene.CreateObject("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 3, 1});
  SceneObject& child = scene.CreateObject("child", &parent);
  // Scaling turns (1, 1) into (2, 3), the quarter turn makes that (-3, 2), and the offset of 10
  // gives (7, 2).
  child.SetLocalPosition({1, 1, 0});
  // Scale (2, 3), then a quarter turn counter-clockwise, then the offset.
  ExpectNear(child.Position(), {10 - 3, 2, 0});
  // An object's own world position is the origin of its local space, whatever its parents do.
  ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
  EXPECT_NEAR(child.EulerAngles().z, 90.0f, 1e-3f);

  parent.SetLocalPosition({0, 0, 0});
  ExpectNear(child.Position(), {-3, 2, 0});  // cached world matrices follow
}

TEST(Transform, ReparentingKeepsWorldOrLocalAsAsked) {
  Scene scene;
  SceneObject& a = scene.CreateObject("a");
  a.SetLocalPosition({5, 5, 0});
  a.SetLocalEulerAngles({0, 0, 30});
  SceneObject& b = scene.CreateObject("b");
  b.SetLocalPosition({1, 2, 0});

  // With true the world pose is kept, so b's local values have to absorb a's offset and its turn
  // of 30 degrees.
  b.SetParent(&a, true);
  ExpectNear(b.Position(), {1, 2, 0});
  EXPECT_NEAR(b.EulerAngles().z, 0.0f, 1e-3f);

  SceneObject& c = scene.CreateObject("c");
  c.SetLocalPosition({1, 0, 0});
  // With false the local values are kept and read in a's space: (1, 0) turned by 30 degrees, or
  // 0.5235988 radians, and moved by (5, 5) lands near (5.866, 5.5).
  c.SetParent(&a, false);
  ExpectNear(c.LocalPosition(), {1, 0, 0});
  ExpectNear(c.Position(), {5 + std::cos(0.5235988f), 5 + std::sin(0.5235988f), 0});

  // A null parent makes c a root again; with true it stays where it was in the world.
  c.SetParent(nullptr, true);
  EXPECT_EQ(c.Parent(), nullptr);
  ExpectNear(c.Position(), {5 + std::cos(0.5235988f), 5 + std::sin(0.5235988f), 0});

  // Never under its own descendant.
  a.SetParent(&b, true);
  // b has been a's child since the first SetParent, so this call would close a loop. It is refused
  // and a stays a root.
  EXPECT_EQ(a.Parent(), nullptr);
}

TEST(Transform, MirroredParentFlipsChildren) {
  Scene scene;
  SceneObject& mirror = scene.CreateObject("mirror");
  mirror.SetLocalScale({-1, 1, 1});
  SceneObject& child = scene.CreateObject("child", &mirror);
  child.SetLocalPosition({2, 1, 0});
  ExpectNear(child.Position(), {-2, 1, 0});
  // The child's own scale is 1, so the minus sign comes from the parent alone.
  ExpectNear(child.LossyScale(), {-1, 1, 1});
}

TEST(Transform, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {0, 180, 0}};
  for (const Vector3& degrees : cases) {
    const Quaternion q = Quaternion::Euler(degrees);
    // Different angle triples can describe the same rotation, so the rotations are compared by the
    // angle between them and not the triples themselves.
    EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(q.EulerAngles())), 0.05f)
        << degrees.x << "," << degrees.y << "," << degrees.z;
  }
}

TEST(Search, FindsByNameAndTypeIncludingInactive) {
  struct Marker : engine::Component {};
  Scene scene;
  SceneObject& root = scene.CreateObject("root");
  SceneObject& hidden = scene.CreateObject("hidden", &root);
  hidden.SetActive(false);
  // deep is never switched off itself but counts as inactive through its parent. That is why the
  // search below finds two markers with inactive objects included and one without.
  SceneObject& deep = scene.CreateObject("deep", &hidden);
  deep.AddComponent<Marker>();
  root.AddComponent<Marker>();

  EXPECT_EQ(scene.Find("deep"), &deep);
  // FindChild follows a path that starts at the direct children and does not search deeper, so
  // "deep" alone gives null here, while Scene::Find reaches it by its bare name.
  EXPECT_EQ(root.FindChild("hidden/deep"), &deep);
  EXPECT_EQ(root.FindChild("deep"), nullptr);
  EXPECT_EQ(scene.FindComponents<Marker>(true).size(), 2u);
  EXPECT_EQ(scene.FindComponents<Marker>(false).size(), 1u);
  // The search begins at the object itself: root has a Marker too, but deep's own is the one
  // returned.
  EXPECT_EQ(deep.GetComponentInParent<Marker>(), deep.GetComponent<Marker>());
}

TEST(Template, TreeExistsBeforeAnyComponentIsCreated) {
  struct FindsSibling : engine::Component {
    bool sawSibling = false;
    void OnCreate() override { sawSibling = Object().FindChild("sibling") != nullptr; }
  };
  Scene scene;
  scene.Templates().Register(engine::Template("thing", [](Scene& s, SceneObject& parent) -> SceneObject& {
    SceneObject& root = s.CreateObject("thing", &parent);
    // The component is added before its sibling object is made, so sawSibling can become true only
    // if OnCreate is held back past the next line.
    root.AddComponent<FindsSibling>();
    s.CreateObject("sibling", &root);
    return root;
  }));
  SceneObject& holder = scene.CreateObject("holder");
  SceneObject& made = scene.Instantiate(*scene.Templates().Find("thing"), &holder);
  EXPECT_EQ(made.Parent(), &holder);
  EXPECT_TRUE(made.GetComponent<FindsSibling>()->sawSibling);
}

TEST(Template, SavedInactiveTemplateStaysInactive) {
  Scene scene;
  engine::Template t("off", [](Scene& s, SceneObject& parent) -> SceneObject& {
    SceneObject& root = s.CreateObject("off", &parent);
    root.SetActive(false);
    return root;
  });
  SceneObject& made = scene.Instantiate(t);
  EXPECT_FALSE(made.ActiveSelf());
  // The builder receives a parent to build under, yet an instance made without a parent argument
  // ends up as a root.
  EXPECT_EQ(made.Parent(), nullptr);
}

TEST(Event, ListenersRunInOrderAndMayRemoveThemselves) {
  engine::Event<int> event;
  std::vector<int> calls;
  // Declared ahead of Add so that the listener can capture it by reference. It receives its id
  // when Add returns, before the first Raise reads it.
  engine::Event<int>::ListenerId second = 0;
  event.Add([&](int v) { calls.push_back(v); });
  second = event.Add([&](int v) {
    calls.push_back(v * 10);
    event.Remove(second);
  });
  event.Add([&](int v) { calls.push_back(v * 100); });
  // The first raise gives 1, 10, 100: the second listener removes itself and the third still runs.
  // The second raise gives 2, 200.
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 100, 2, 200}));
}

TEST(Event, RaisingWithoutListenersAndThrowingListeners) {
  engine::LogCapture log;
  engine::Event<> empty("Nothing");
  empty.Raise();
  engine::Event<> event("Click");
  int after = 0;
  // The exception does not reach the caller of Raise or keep the next listener from running; it
  // goes to the log with the event's name.
  event.Add([] { throw std::runtime_error("oops"); });
  event.Add([&] { ++after; });
  event.Raise();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Click"));
}

TEST(Event, ListenerAddedDuringRaiseRunsNextTime) {
  engine::Event<> event;
  int late = 0;
  // Each raise adds one more listener. The one added by the first raise runs in the second, and
  // the one added by the second still waits, so late is 1.
  event.Add([&] { event.Add([&] { ++late; }); });
  event.Raise();
  EXPECT_EQ(late, 0);
  event.Raise();
  EXPECT_EQ(late, 1);
}

TEST(RandomGenerators, SeededRepeatsAndEntropyDiffers) {
  engine::Random a(7);
  engine::Random b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));

  // Made in the same instant, two private generators still differ.
  engine::Random x = engine::Random::FromEntropy();
  engine::Random y = engine::Random::FromEntropy();
  bool differ = false;
  // Several draws are compared because a single pair could be equal by chance.
  for (int i = 0; i < 4; ++i) differ |= x.Next() != y.Next();
  EXPECT_TRUE(differ);

  // Equal bounds give that bound. Otherwise the upper bound is excluded, so Range(0, 3) gives 0, 1
  // or 2.
  EXPECT_EQ(a.Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    const int v = a.Range(0, 3);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
  }
}

}  // namespace
