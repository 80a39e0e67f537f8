/*
 * Runs the safe with its turning handle, and the cheese machine, in a bare scene that is stepped
 * by hand at the fixed time step while a simulated audio device records the sounds. The base
 * fixture publishes its clip loader and media player through static pointers of EntryPointBase and
 * clears them on teardown. The tests start an animation with a counting callback, step through
 * some simulated seconds, then check the objects, the counter and the play records. The cheese
 * machine's fixture adds its own object tree and calls Init once the fields are filled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/SimulatedAudioDevice.h"
#include "hickory/GameConsts.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/Safe/CheeseMachine.h"
#include "hickory/Pages/Safe/Safe.h"
#include "tests/support/FakeClipLoader.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace {

using engine::headless::SimulatedAudioDevice;
using hickory::CheeseMachine;
using hickory::GameConsts;
using hickory::Safe;
using tovrin::EntryPointBase;

constexpr double kStep = engine::Time::kFixedStep;
// Short enough to loop several times while the handle turns.
constexpr double kHandleClipSeconds = 0.3;

const std::string kHandleClip(GameConsts::SoundSafeHandleRotate);

class TestPlayer : public tovrin::MediaPlayerBase {
 public:
  // The prefix given to the base is the folder under which the fixture registers its clips and
  // looks up their records.
  explicit TestPlayer(engine::SceneObject& root) : MediaPlayerBase(root, "Sounds/") {}
};

std::shared_ptr<toolkit::Atlas> SafeAtlas() {
  auto atlas = std::make_shared<toolkit::Atlas>("Safe", nullptr);
  // The tests compare sprite names and not sizes, so one rectangle does for all of them.
  for (const char* name : {"Door", "Door_0", "Door_1", "Door_2", "Door_3", "Door_4", "SafeHandle"}) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.rect = {0, 0, 560, 520};
    atlas->AddSprite(sprite);
  }
  return atlas;
}

class SafeComponentsTest : public ::testing::Test {
 protected:
  SafeComponentsTest() : loader(scene), application(scene.CreateObject("Application")), player(application) {
    device.Install(scene);
    EntryPointBase::ResourcesLoader = &loader;
    EntryPointBase::MediaPlayer = &player;
    // Registered by full path, prefix included. At 0.3 seconds the handle's clip has to go round
    // more than three times in a turn of one second.
    loader.AddClip("Sounds/" + kHandleClip, kHandleClipSeconds);
    loader.AddClip("Sounds/" + std::string(GameConsts::SoundDoorOpens), 0.8);
    loader.AddClip("Sounds/" + std::string(GameConsts::SoundCheeseDroped), 0.5);
  }
  // The static pointers refer to members of this fixture. The destructor's body runs before those
  // members are destroyed, so the pointers are cleared while their targets still exist.
  ~SafeComponentsTest() override {
    EntryPointBase::MediaPlayer = nullptr;
    EntryPointBase::ResourcesLoader = nullptr;
  }

  // Builds a closed door and a hidden handle under one object. The door gets its view and atlas
  // before CloseDoor is called, and the handle starts inactive so that a test can see the turn
  // switch it on. The scene holds the component; the caller gets a reference.
  Safe& MakeSafe() {
    engine::SceneObject& object = scene.CreateObject("Safe");
    engine::SceneObject& doorObject = scene.CreateObject("Door", &object);
    auto& door = doorObject.AddComponent<hickory::ClockDoor>();
    door.DoorView = doorObject.AddComponent<toolkit::SpriteWidget>();
    door.DoorAtlas = SafeAtlas();
    door.CloseDoor();
    engine::SceneObject& handle = scene.CreateObject("Handle", &object);
    handle.SetActive(false);
    auto& safe = object.AddComponent<Safe>();
    safe.Door = door;
    safe.Handle = handle;
    return safe;
  }

  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) scene.Step(kStep);
  }
  // Adding a half rounds to the nearest whole step. Without it a quotient of 24.9999 would be cut
  // to 24 and the scene would stop a step early.
  void Seconds(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }

  // The latest play request of a clip, if any.
  std::optional<SimulatedAudioDevice::PlayRecord> Latest(const std::string& clip) const {
    std::optional<SimulatedAudioDevice::PlayRecord> found;
    for (const auto& record : device.Records()) {
      // Later records overwrite earlier ones, so the last match wins. The result is a copy: ask
      // again after stepping to see a new stop time.
      if (record.path == "Sounds/" + clip) found = record;
    }
    return found;
  }
  std::size_t Starts(const std::string& clip) const { return device.StartsOf("Sounds/" + clip).size(); }
  bool Sounding(const std::string& clip) const {
    for (const std::string& name : device.PlayingNow()) {
      // The device's name may be the full path or a shorter tail of the clip's name; both count as
      // a match.
      if ("Sounds/" + clip == name || clip.ends_with(name)) return true;
    }
    return false;
  }

  // Members are built in this order and destroyed in reverse. The loader and the application
  // object need the scene, and the player needs the application object, so the declarations can't
  // be reordered freely.
  engine::LogCapture log;
  engine::Scene scene{1};
  SimulatedAudioDevice device;
  testing_support::FakeClipLoader loader;
  engine::SceneObject& application;
  TestPlayer player;
};

TEST_F(SafeComponentsTest, HandleTurnsOnceWithItsLoopedSoundThenTheDoorIsReady) {
  Safe& safe = MakeSafe();
  int called = 0;
  safe.RotateHandleAnimation([&] { ++called; });

  EXPECT_TRUE(safe.Handle->ActiveSelf());
  EXPECT_EQ(safe.Door->DoorView->SpriteName(), "Door") << "the painted handle gives way to the turning one";
  ASSERT_TRUE(Latest(kHandleClip));
  EXPECT_TRUE(Latest(kHandleClip)->loop);

  Seconds(0.5);
  // Half a second into a one-second turn the handle should be near 180 degrees; 90 degrees either
  // way leaves room for easing.
  const float halfway = safe.Handle->LocalEulerAngles().z;
  EXPECT_GT(halfway, 90.0f);
  EXPECT_LT(halfway, 270.0f);
  EXPECT_TRUE(Sounding(kHandleClip)) << "the clip goes round while the handle does";

  // The turn, the sound and the callback end on the same step.
  while (called == 0 && device.Now() < 3.0) {
    EXPECT_TRUE(Sounding(kHandleClip)) << "stopped before the handle finished, at " << device.Now();
    Step();
  }
  ASSERT_EQ(called, 1);
  EXPECT_NEAR(device.Now(), 1.0, 3 * kStep);
  EXPECT_FALSE(Sounding(kHandleClip));
  ASSERT_TRUE(Latest(kHandleClip)->stoppedAt);
  // The tolerance is far smaller than a step, so the sound must stop on the very step that made
  // the callback.
  EXPECT_NEAR(*Latest(kHandleClip)->stoppedAt, device.Now(), 1e-6);
  EXPECT_GE(Starts(kHandleClip), 1u);

  EXPECT_FALSE(safe.Handle->ActiveSelf());
  EXPECT_EQ(safe.Door->DoorView->SpriteName(), "Door_0");
  EXPECT_EQ(safe.Door->CurrentSpriteIndex(), 0);
  EXPECT_EQ(Starts(std::string(GameConsts::SoundDoorOpens)), 1u);

  // Two more seconds would reveal a second callback from a turn that went on repeating.
  Seconds(2.0);
  EXPECT_EQ(called, 1);
}

TEST_F(SafeComponentsTest, AStoppedOrRestartedTurnNeverCallsBackTheOldCallback) {
  Safe& safe = MakeSafe();
  int first = 0;
  int second = 0;
  safe.RotateHandleAnimation([&] { ++first; });
  Seconds(0.4);
  safe.RotateHandleAnimation([&] { ++second; });
  // This is 1.1 seconds after the first start, when the old turn would have been over, but 0.7
  // after the restart. The next wait brings the new turn to 1.2 seconds, past its end.
  Seconds(0.7);
  EXPECT_EQ(second, 0) << "the new turn starts from zero";
  Seconds(0.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  safe.RotateHandleAnimation([&] { ++first; });
  Seconds(0.3);
  safe.StopHandle();
  EXPECT_FALSE(safe.IsHandleTurning());
  EXPECT_FALSE(safe.Handle->ActiveSelf());
  EXPECT_FALSE(Sounding(kHandleClip)) << "a looped clip left alone would play for ever";
  Seconds(2.0);
  EXPECT_EQ(first, 0);
  EXPECT_FALSE(Sounding(kHandleClip));
}

class CheeseMachineTest : public SafeComponentsTest {
 protected:
  void SetUp() override {
    layout.SetLocalScale({0.5f, 0.5f, 0.0f});
    machineObject.SetLocalPosition({780.0f, -182.0f, 0.0f});
    machine.SmallLayout = small;
    machine.BigLayout = big;
    machine.Cheese = cheese;
    machine.ZoomCenter = {0.0f, 20.0f};
    machine.ZoomCoeff = 1.6f;
    machine.CheeseStartPosition = {-55.0f, 183.0f};
    machine.CheeseFinalPosition = {-55.0f, -302.0f};
    machine.Init();
  }

  // These initialisers run after the base fixture is built, so the scene exists, and in the order
  // written: a parent has to stand above its children, and the cheese's object above its widget.
  engine::SceneObject& layout = scene.CreateObject("GameLayout");
  engine::SceneObject& machineObject = scene.CreateObject("CheeseMachine", &layout);
  engine::SceneObject& small = scene.CreateObject("SmallLayout", &machineObject);
  engine::SceneObject& big = scene.CreateObject("BigLayout", &machineObject);
  engine::SceneObject& cheeseObject = scene.CreateObject("Cheese", &big);
  toolkit::SpriteWidget& cheese = cheeseObject.AddComponent<toolkit::SpriteWidget>();
  CheeseMachine& machine = machineObject.AddComponent<CheeseMachine>();
};

TEST_F(CheeseMachineTest, ZoomWaitsASecondThenCentresTheMachineAndLightsItUp) {
  int zoomed = 0;
  machine.ZoomIn(layout, [&] { ++zoomed; });
  Seconds(0.9);
  EXPECT_FLOAT_EQ(layout.LocalScale().x, 0.5f) << "the room holds still for a second";
  EXPECT_TRUE(small.ActiveSelf());

  // 1.9 seconds in all: the one-second hold and the zoom itself must both fit.
  Seconds(1.0);
  ASSERT_EQ(zoomed, 1);
  // The zoomed scale is 0.5 * 1.6 = 0.8. The layout moves opposite to the machine so that the
  // machine's zoom centre lands on the origin: x is -780 * 0.8 = -624, and y is -(-182 + 20) * 0.8
  // = 129.6.
  const float zs = 0.5f * 1.6f;
  EXPECT_FLOAT_EQ(layout.LocalScale().x, zs);
  EXPECT_NEAR(layout.LocalPosition().x, -780.0f * zs, 1e-3);
  EXPECT_NEAR(layout.LocalPosition().y, -(-182.0f + 20.0f) * zs, 1e-3);
  EXPECT_FALSE(small.ActiveSelf());
  EXPECT_TRUE(big.ActiveSelf());
  // The scale from before the zoom is still remembered, not the zoomed 0.8.
  EXPECT_FLOAT_EQ(machine.DefaultScale(), 0.5f);
}

TEST_F(CheeseMachineTest, TheCheeseDropsIntoTheTrayWithItsSound) {
  int dropped = 0;
  machine.DropCheese([&] { ++dropped; });
  // Caught in mid-fall, between the start height of 183 and the tray at -302. The landing has to
  // come by 0.55 seconds.
  Seconds(0.25);
  const float y = cheeseObject.LocalPosition().y;
  EXPECT_LT(y, 183.0f);
  EXPECT_GT(y, -302.0f);
  EXPECT_TRUE(Starts(std::string(GameConsts::SoundCheeseDroped)) == 0) << "it sounds as it lands";
  Seconds(0.3);
  ASSERT_EQ(dropped, 1);
  EXPECT_FLOAT_EQ(cheeseObject.LocalPosition().x, -55.0f);
  EXPECT_FLOAT_EQ(cheeseObject.LocalPosition().y, -302.0f);
  EXPECT_EQ(Starts(std::string(GameConsts::SoundCheeseDroped)), 1u);
}

TEST_F(CheeseMachineTest, DeactivationPutsTheMachineBackAndEndsWhatItWasDoing) {
  int zoomed = 0;
  int dropped = 0;
  machine.ZoomIn(layout, [&] { ++zoomed; });
  // Past the one-second hold, so the zoom is interrupted while the layout is moving.
  Seconds(1.2);
  machine.DropCheese([&] { ++dropped; });
  // Switched by hand, so that the checks after deactivation have a change to undo however far the
  // zoom has got.
  small.SetActive(false);
  big.SetActive(true);
  Seconds(0.2);
  // A tilt that the drop itself need not cause, so that the reset of the rotation can be seen.
  cheeseObject.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
  // Taken in the middle of the zoom. The layout is expected to stay exactly here after the machine
  // is switched off and on: the machine resets its own parts, not the layout's place or scale.
  const engine::Vector3 layoutAt = layout.LocalPosition();
  const float layoutScale = layout.LocalScale().x;

  machineObject.SetActive(false);
  EXPECT_TRUE(small.ActiveSelf());
  EXPECT_FALSE(big.ActiveSelf());
  EXPECT_FLOAT_EQ(cheeseObject.LocalPosition().x, -55.0f);
  EXPECT_FLOAT_EQ(cheeseObject.LocalPosition().y, 183.0f);
  EXPECT_FLOAT_EQ(cheeseObject.LocalEulerAngles().z, 0.0f);
  EXPECT_FALSE(machine.IsZooming());
  EXPECT_FALSE(machine.IsDropping());

  machineObject.SetActive(true);
  // Longer than a whole zoom or drop takes, so a leftover animation would have time to finish and
  // call back.
  Seconds(3.0);
  EXPECT_EQ(zoomed, 0) << "an old visit's zoom finished later";
  EXPECT_EQ(dropped, 0) << "an old visit's drop finished later";
  EXPECT_EQ(layout.LocalPosition().x, layoutAt.x);
  EXPECT_EQ(layout.LocalScale().x, layoutScale);
  EXPECT_FLOAT_EQ(cheeseObject.LocalPosition().y, 183.0f);
}

}  // namespace
