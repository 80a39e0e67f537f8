#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace {

using hickory::ClockDoor;
using Frames = std::vector<std::string>;

std::shared_ptr<toolkit::Atlas> DoorAtlas(int frames) {
  auto atlas = std::make_shared<toolkit::Atlas>("Decorations", nullptr);
  auto add = [&](const std::string& name) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.rect = {0, 0, 420, 290};
    atlas->AddSprite(sprite);
  };
  // Sprites of other decorations share the page and must not count.
  add("Bird");
  for (int i = 0; i < frames; ++i) add("Door_" + std::to_string(i));
  add("BirdMouth_1");
  return atlas;
}

// Each frame is one fixed step, so frames and timer steps count alike.
class DecorationDoorTest : public ::testing::Test {
 protected:
  engine::LogCapture log;
  engine::Scene scene{1};
  engine::SceneObject& object = scene.CreateObject("Door");
  toolkit::SpriteWidget& view = object.AddComponent<toolkit::SpriteWidget>();
  ClockDoor& door = object.AddComponent<ClockDoor>();
  int step = 0;

  void SetUp() override {
    door.DoorView = view;
    scene.Step(0.0);  // the door's timers begin counting from the next step
  }

  void Step() {
    ++step;
    scene.Step(engine::Time::kFixedStep);
  }

  // The frames the door shows until `called` is set, and the step it was set at.
  Frames RunUntil(const int& called, int& calledAt) {
    Frames seen;
    std::string last = view.SpriteName();
    while (called == 0 && step < 500) {
      Step();
      if (view.SpriteName() != last) seen.push_back(last = view.SpriteName());
    }
    calledAt = step;
    return seen;
  }
};

TEST_F(DecorationDoorTest, SixFramesOpenInSixTicksAndCloseInSeven) {
  door.DoorAtlas = DoorAtlas(6);
  door.CloseDoor();
  EXPECT_EQ(door.CountSprites(), 6);
  EXPECT_EQ(view.SpriteName(), "Door_0");
  EXPECT_EQ(view.GetAtlas(), door.DoorAtlas);

  int opened = 0;
  int at = 0;
  door.AnimateOpening([&] { ++opened; });
  // 100 ms a tick: six steps of 20 ms, and the callback one tick after the open frame.
  EXPECT_EQ(RunUntil(opened, at), (Frames{"Door_1", "Door_2", "Door_3", "Door_4", "Door_5"}));
  EXPECT_EQ(at, 6 * 6);

  int closed = 0;
  const int openedAt = step;
  EXPECT_EQ(view.SpriteName(), "Door_5");
  door.AnimateClosing([&] { ++closed; });
  // The first tick shows the open frame once more.
  EXPECT_EQ(RunUntil(closed, at), (Frames{"Door_4", "Door_3", "Door_2", "Door_1", "Door_0"}));
  EXPECT_EQ(at - openedAt, 7 * 6);

  for (int i = 0; i < 50; ++i) Step();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(view.SpriteName(), "Door_0");
}

TEST_F(DecorationDoorTest, TakesAboutSixHundredMillisecondsWhateverTheNumberOfFrames) {
  struct Case {
    int frames;
    int stepsPerTick;  // 600 / n ms, on the 20 ms step
  };
  for (const Case c : {Case{3, 11}, Case{4, 8}, Case{8, 4}}) {
    SCOPED_TRACE(c.frames);
    door.DoorAtlas = DoorAtlas(c.frames);
    door.CloseDoor();
    int opened = 0;
    int at = 0;
    const int start = step;
    door.AnimateOpening([&] { ++opened; });
    EXPECT_EQ(static_cast<int>(RunUntil(opened, at).size()), c.frames - 1);
    EXPECT_EQ(at - start, c.frames * c.stepsPerTick);
  }
}

// A door whose atlas has no frames must not stall the room that waits for it.
TEST_F(DecorationDoorTest, ADoorWithoutFramesSaysSoAndCallsBackAtOnce) {
  struct Case {
    const char* name;
    std::shared_ptr<toolkit::Atlas> atlas;
    std::string prefix;
  };
  for (const Case& c : {Case{"no atlas", nullptr, "Door_"}, Case{"no frames of that prefix", DoorAtlas(6), "Drawer_"},
                        Case{"an empty atlas", DoorAtlas(0), "Door_"}}) {
    SCOPED_TRACE(c.name);
    log.Clear();
    door.DoorAtlas = c.atlas;
    door.FileNamePrefix = c.prefix;
    door.CloseDoor();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ClockDoor on 'Door'"));

    int opened = 0;
    int closed = 0;
    door.AnimateOpening([&] { ++opened; });
    EXPECT_EQ(opened, 1);
    door.AnimateClosing([&] { ++closed; });
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "calling back at once"));

    for (int i = 0; i < 100; ++i) Step();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(DecorationDoorTest, ADoorOnAnObjectThatWasNeverActiveStillOpens) {
  engine::SceneObject& hidden = scene.CreateObject("Hidden door");
  hidden.SetActive(false);
  auto& hiddenView = hidden.AddComponent<toolkit::SpriteWidget>();
  auto& hiddenDoor = hidden.AddComponent<ClockDoor>();
  hiddenDoor.DoorView = hiddenView;
  hiddenDoor.DoorAtlas = DoorAtlas(6);
  hiddenDoor.CloseDoor();

  int opened = 0;
  hiddenDoor.AnimateOpening([&] { ++opened; });
  hidden.SetActive(true);
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(hiddenView.SpriteName(), "Door_5");
}

}  // namespace
