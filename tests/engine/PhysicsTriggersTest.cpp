/*
 * Checks how Physics2D finds contacts between colliders and reports them through TriggerEntered
 * and TriggerExited. The fixture installs the physics in a scene, Watched creates colliders whose
 * listeners write to a journal, and Take returns that journal and empties it. New contacts are
 * found only when scene.Step reaches a fixed step, while disabling or destroying a collider ends
 * its contacts at once. Expected journals list reports in exact order, so the order in which
 * colliders are created or enabled matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Scene.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Rigidbody2D;
using engine::SceneObject;
using engine::Vector2;
using Journal = std::vector<std::string>;

// Seconds in one fixed step; a frame of this length runs the physics once.
constexpr double kOneFixedStep = 0.02;

class PhysicsTriggersTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the scene, whose teardown may still report
  engine::Scene scene{1};
  // Declared after the scene, so it is destroyed before the scene it was installed in.
  engine::Physics2D physics;

  void SetUp() override { physics.Install(scene); }

  // Writes "self>other:enter" and "self>other:exit" into the journal.
  template <typename T = BoxCollider2D>
  T& Watched(const std::string& name, Vector2 at, bool trigger) {
    SceneObject& object = scene.CreateObject(name);
    object.SetPosition({at.x, at.y, 0});
    T& collider = object.AddComponent<T>();
    collider.SetIsTrigger(trigger);
    // The name is copied into the listener, which outlives this call; the other object's name is
    // read when the report comes.
    collider.TriggerEntered.Add([this, name](Collider2D& other) { journal.push_back(name + ">" + other.Object().Name() + ":enter"); });
    collider.TriggerExited.Add([this, name](Collider2D& other) { journal.push_back(name + ">" + other.Object().Name() + ":exit"); });
    return collider;
  }

  void MoveTo(Collider2D& collider, Vector2 at) { collider.Object().SetPosition({at.x, at.y, 0}); }
  // Leaves the journal empty, so each check sees only what was reported since the one before.
  Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(PhysicsTriggersTest, EnterOnceWhileOverlappingThenExitBothSidesWithTheOther) {
  BoxCollider2D& key = Watched("key", {5, 0}, true);
  Watched("lock", {0, 0}, false);
  scene.Step(kOneFixedStep);
  EXPECT_TRUE(Take().empty());

  MoveTo(key, {0.5f, 0});
  scene.Step(kOneFixedStep);
  // Both sides hear of the contact, the key first because it was created first.
  EXPECT_EQ(Take(), (Journal{"key>lock:enter", "lock>key:enter"}));
  // A pair counts as one contact although it makes two reports.
  EXPECT_EQ(physics.ContactCount(), 1u);

  MoveTo(key, {0.8f, 0.2f});  // still inside
  scene.Step(kOneFixedStep);
  scene.Step(kOneFixedStep);
  EXPECT_TRUE(Take().empty());

  MoveTo(key, {5, 5});
  scene.Step(kOneFixedStep);
  EXPECT_EQ(Take(), (Journal{"key>lock:exit", "lock>key:exit"}));
  EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(PhysicsTriggersTest, ContactsAreFoundOnlyAtFixedSteps) {
  BoxCollider2D& key = Watched("key", {0, 0}, true);
  Watched("lock", {5, 0}, false);
  // Moved before any step has run, so the key meets the lock without an earlier contact.
  MoveTo(key, {5, 0});
  scene.Step(0.01);  // no fixed step falls into this frame
  EXPECT_TRUE(Take().empty());
  // The two frames of 0.01 add up to one fixed step, which now runs and gives one enter per side.
  scene.Step(0.01);
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(PhysicsTriggersTest, PairsThatNeverMeet) {
  // Two solid colliders: kinematic bodies pass through each other silently.
  Watched("a", {0, 0}, false);
  // Half a unit apart, these boxes overlap; the groups are spaced 20 apart so that they cannot
  // meet each other.
  Watched("b", {0.5f, 0}, false);
  // Two colliders of one object.
  BoxCollider2D& c = Watched("c", {20, 0}, true);
  c.Object().AddComponent<CircleCollider2D>().SetIsTrigger(true);
  // Two objects under one body.
  SceneObject& carrier = scene.CreateObject("carrier");
  carrier.SetPosition({40, 0, 0});
  carrier.AddComponent<Rigidbody2D>();
  carrier.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  // As a child of the carrier, the part belongs to the carrier's body.
  SceneObject& part = scene.CreateObject("part", &carrier);
  part.AddComponent<BoxCollider2D>().SetIsTrigger(true);

  scene.Step(kOneFixedStep);
  EXPECT_TRUE(Take().empty());
  // The carrier and its part have no journal listeners, so only this count would show a contact
  // between them.
  EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST_F(PhysicsTriggersTest, CircleTriggerAgainstABoxTarget) {
  CircleCollider2D& cheese = Watched<CircleCollider2D>("cheese", {3, 0}, true);
  Watched("mouse", {0, 0}, false);
  cheese.SetRadius(0.6f);
  // At x 3 the circle reaches down to 2.4, far from the box, so this step must add nothing to the
  // journal checked below.
  scene.Step(kOneFixedStep);
  MoveTo(cheese, {1.0f, 0});  // the box reaches 0.5, the circle 0.4
  scene.Step(kOneFixedStep);
  EXPECT_EQ(Take(), (Journal{"cheese>mouse:enter", "mouse>cheese:enter"}));
}

TEST_F(PhysicsTriggersTest, DisablingDeactivatingOrDestroyingEndsTheContactAtOnce) {
  struct Case {
    const char* what;
    std::function<void(BoxCollider2D&)> end;
  };
  const Case cases[] = {
      {"collider disabled", [](BoxCollider2D& c) { c.SetEnabled(false); }},
      {"object deactivated", [](BoxCollider2D& c) { c.Object().SetActive(false); }},
      {"collider destroyed", [this](BoxCollider2D& c) { scene.Destroy(c); }},
      {"object destroyed", [this](BoxCollider2D& c) { scene.Destroy(c.Object()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxCollider2D& key = Watched("key", {0, 0}, true);
    // References to the objects are held as Ref because some cases destroy the key, and a later
    // step frees it.
    const engine::Ref<SceneObject> keyObject = key.Object();
    const engine::Ref<SceneObject> lockObject = Watched("lock", {0, 0}, false).Object();
    scene.Step(kOneFixedStep);
    ASSERT_EQ(Take().size(), 2u);

    c.end(key);
    // Checked before the next step, so the exits must have come from the call itself.
    EXPECT_EQ(Take(), (Journal{"key>lock:exit", "lock>key:exit"}));
    scene.Step(kOneFixedStep);
    // The exits are not repeated, and the ended contact is not found again.
    EXPECT_TRUE(Take().empty());
    scene.Destroy(keyObject.Get());
    scene.Destroy(lockObject.Get());
    scene.Step(kOneFixedStep);
    // Drops anything the clean-up reported, so the next case starts with an empty journal.
    Take();
  }
}

TEST_F(PhysicsTriggersTest, ReEnablingInContactEntersAgain) {
  BoxCollider2D& key = Watched("key", {0, 0}, true);
  Watched("lock", {0, 0}, false);
  scene.Step(kOneFixedStep);
  key.SetEnabled(false);
  // Throws away the enters of the first step and the exits from disabling.
  Take();
  key.SetEnabled(true);
  scene.Step(kOneFixedStep);
  // Enabled again, the key now comes after the lock.
  EXPECT_EQ(Take(), (Journal{"lock>key:enter", "key>lock:enter"}));
}

TEST_F(PhysicsTriggersTest, AListenerMayDestroyWhatItTouches) {
  // The pantry's mouse eats the piece of cheese that enters its trigger.
  BoxCollider2D& mouse = Watched("mouse", {0, 0}, true);
  Watched("cheese1", {0, 0}, false);
  Watched("cheese2", {0.2f, 0}, false);
  // Added after the journal's listener, so the enter is written down before the cheese is
  // destroyed and its exits follow.
  mouse.TriggerEntered.Add([this](Collider2D& other) { scene.Destroy(other.Object()); });

  scene.Step(kOneFixedStep);
  // Each piece's exit comes at once, as it is destroyed; its own enter,
  // still waiting, is dropped because the contact is gone.
  EXPECT_EQ(Take(), (Journal{"mouse>cheese1:enter", "mouse>cheese1:exit", "cheese1>mouse:exit",
                             "mouse>cheese2:enter", "mouse>cheese2:exit", "cheese2>mouse:exit"}));
  EXPECT_EQ(physics.ContactCount(), 0u);
  scene.Step(kOneFixedStep);
  EXPECT_TRUE(Take().empty());
}

TEST_F(PhysicsTriggersTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  engine::LogCapture log;
  BoxCollider2D& key = Watched("key", {0, 0}, true);
  Watched("lock", {0, 0}, false);
  // Added after the key's journal listener, which has therefore already run; it is the lock's
  // entry that shows reports going on after the throw.
  key.TriggerEntered.Add([](Collider2D&) { throw std::runtime_error("bad listener"); });
  scene.Step(kOneFixedStep);
  EXPECT_EQ(Take(), (Journal{"key>lock:enter", "lock>key:enter"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bad listener"));
}

TEST_F(PhysicsTriggersTest, InstallTakesInCollidersThatExistAndUninstallStopsReports) {
  engine::Physics2D late;
  // Takes out the physics that SetUp installed, so the colliders below are created and stepped
  // with none in the scene.
  physics.Uninstall();
  Watched("key", {0, 0}, true);
  Watched("lock", {0, 0}, false);
  scene.Step(kOneFixedStep);
  EXPECT_TRUE(Take().empty());

  late.Install(scene);
  EXPECT_EQ(scene.Service<engine::Physics2D>(), &late);
  // Both colliders were there before the install, and the first fixed step after it reports their
  // contact to each side.
  scene.Step(kOneFixedStep);
  EXPECT_EQ(Take().size(), 2u);
  // Uninstalled while the scene still exists; late is local and goes at the end of the test.
  late.Uninstall();
  EXPECT_EQ(scene.Service<engine::Physics2D>(), nullptr);
}

TEST_F(PhysicsTriggersTest, OverlapPointFindsEnabledCollidersInOrder) {
  BoxCollider2D& a = Watched("a", {0, 0}, false);
  BoxCollider2D& b = Watched("b", {0.4f, 0}, true);
  Watched("c", {9, 9}, false);
  // The boxes cover x from -0.5 to 0.5 and from -0.1 to 0.9, so both hold 0.2. A solid collider
  // and a trigger are found alike, and no step is needed first.
  EXPECT_EQ(physics.OverlapPoint({0.2f, 0}), (std::vector<Collider2D*>{&a, &b}));
  a.SetEnabled(false);
  EXPECT_EQ(physics.OverlapPoint({0.2f, 0}), (std::vector<Collider2D*>{&b}));
}

TEST_F(PhysicsTriggersTest, KinematicBodiesMoveAtFixedStepsAndCarryTheirColliders) {
  SceneObject& item = scene.CreateObject("item");
  Rigidbody2D& body = item.AddComponent<Rigidbody2D>();
  item.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  item.SetPosition({0, 0, 7});
  Watched("wall", {2, 0}, false);

  body.SetVelocity({25, 0});  // half a unit per fixed step
  scene.Step(kOneFixedStep);
  EXPECT_NEAR(body.Position().x, 0.5f, 1e-5f);
  // Moving in the plane leaves the object's depth alone.
  EXPECT_FLOAT_EQ(item.Position().z, 7.0f);
  // The item's right edge is at 1.0 and the wall's left edge at 1.5.
  EXPECT_TRUE(Take().empty());
  scene.Step(kOneFixedStep);  // at 1.0: its edge meets the wall's
  // Only the wall was made with Watched, so the item's own report is not in the journal.
  EXPECT_EQ(Take(), (Journal{"wall>item:enter"}));

  // Stops the drift, so that the next step shows MovePosition alone.
  body.SetVelocity({});
  body.MovePosition({-10, 3});
  EXPECT_NEAR(body.Position().x, 1.0f, 1e-5f);  // only at the next fixed step
  scene.Step(kOneFixedStep);
  EXPECT_EQ(body.Position(), Vector2(-10, 3));
  EXPECT_EQ(Take(), (Journal{"wall>item:exit"}));

  body.SetAngularVelocity(90);
  scene.Step(kOneFixedStep);
  // 90 degrees per second for 0.02 seconds is 1.8 degrees.
  EXPECT_NEAR(item.EulerAngles().z, 1.8f, 1e-3f);

  body.SetEnabled(false);
  body.SetVelocity({100, 0});
  scene.Step(kOneFixedStep);
  // A velocity of 100 would have carried an enabled body 2 units in that step.
  EXPECT_EQ(body.Position(), Vector2(-10, 3));
}

}  // namespace
