/*
 * Checks a reporter whose touch area comes from a clipping panel above it in the object tree. The
 * fixture sets a 1280 x 720 screen and a root, ClippingPanel builds a panel with a given region,
 * and ReporterUnder attaches a reporter that counts its reports. One test compares points with the
 * area worked out by hand; the other covers the two setups that give no area and counts the logged
 * errors.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TovrinLib/Toolkit/Input/PointerManipulationReporter.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "toolkit/Panel.h"
#include "toolkit/Root.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using tovrin::Pointer;
using tovrin::PointerManipulationReporter;

class PointerManipulationReporterTest : public ::testing::Test {
 protected:
  engine::Scene scene{1};
  engine::LogCapture log;
  int reports = 0;

  void SetUp() override {
    scene.Platform().SetScreen(1280, 720);
    toolkit::Root::Create(scene);
  }

  PointerManipulationReporter& ReporterUnder(engine::SceneObject& parent) {
    auto& reporter = scene.CreateObject("Reporter", &parent).AddComponent<PointerManipulationReporter>();
    reporter.Manipulated.Add([this](auto&, const std::vector<Pointer>&) { ++reports; });
    return reporter;
  }

  toolkit::Panel& ClippingPanel(engine::Vector2 position, engine::Vector4 region) {
    engine::SceneObject& object = scene.CreateObject("Panel", &toolkit::Root::Find(scene)->Object());
    object.SetLocalPosition({position.x, position.y, 0});
    auto& panel = object.AddComponent<toolkit::Panel>();
    panel.SetClipping(toolkit::Panel::Clipping::Clip);
    panel.SetClipRegion(region);
    return panel;
  }

  void Frame() { scene.Step(1.0 / 60.0); }
};

TEST_F(PointerManipulationReporterTest, TheAreaIsThePanelsClipRegionAroundTheScreenCentreWithOpenEdges) {
  // Region 400 x 200 around (20, -10), panel moved by (100, 0): x in (560, 960), y in (250, 450).
  ClippingPanel({100, 0}, {20, -10, 400, 200});
  // The holder puts a level between panel and reporter, so the panel has to be found further up
  // than the direct parent.
  engine::SceneObject& holder = scene.CreateObject("Holder", scene.Find("Panel"));
  auto& reporter = ReporterUnder(holder);
  Frame();

  struct Case {
    float x, y;
    bool inside;
  };
  // The centre of the area is 640 + 100 + 20 = 760 across and 360 - 10 = 350 up. Half of 400 x 200
  // on each side gives 560 to 960 and 250 to 450. Points exactly on those numbers count as
  // outside, one unit further in as inside.
  const std::vector<Case> cases = {
      {561, 300, true}, {959, 449, true}, {560, 300, false}, {960, 300, false},
      {700, 250, false}, {700, 450, false}, {700, 251, true}, {100, 100, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reporter.IsPointInner({c.x, c.y, 0}), c.inside) << c.x << ", " << c.y;
  }

  scene.Input().BeginFrame();
  scene.Input().SetTouch(1, TouchPhase::Began, {700, 300});
  Frame();
  EXPECT_EQ(reports, 1);
}

TEST_F(PointerManipulationReporterTest, WithoutAClippingPanelItSaysSoOnceAndSeesNothing) {
  // Hangs directly under the root object, with no clipping panel above it.
  auto& loose = ReporterUnder(toolkit::Root::Find(scene)->Object());
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can not find drag and drop panel."));

  engine::SceneObject& plain = scene.CreateObject("Plain", &toolkit::Root::Find(scene)->Object());
  // Has a panel, but its clipping is never set, so it fails for a different reason than the
  // reporter before and logs another message.
  plain.AddComponent<toolkit::Panel>();
  auto& unclipped = ReporterUnder(plain);
  Frame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "must clip"));
  // One error for each of the two reporters. The first has run through a second frame by now
  // without repeating its own.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

  for (int i = 0; i < 3; ++i) {
    scene.Input().BeginFrame();
    // The centre of the screen, pressed and then held for three frames, gives both reporters input
    // that they must ignore without logging again.
    scene.Input().SetTouch(1, i == 0 ? TouchPhase::Began : TouchPhase::Moved, {640, 360});
    Frame();
  }
  EXPECT_FALSE(loose.IsPointInner({640, 360, 0}));
  EXPECT_FALSE(unclipped.IsPointInner({640, 360, 0}));
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
