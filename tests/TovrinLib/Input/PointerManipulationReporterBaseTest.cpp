/*
 * Feeds touches and mouse input to a pointer reporter, frame by frame, and checks the lists of
 * pointers it raises. BoxReporter supplies the area test, and the fixture's listener copies each
 * report into a shared vector. Frame sets the input, steps the scene and turns what was added into
 * a short text, so that a test reads as a sequence of frames and answers. The reporter keeps state
 * between frames, so the order of the calls within a test is part of what is tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TovrinLib/Core/Input/PointerManipulationReporterBase.h"
#include "engine/Rect.h"
#include "engine/Scene.h"

namespace {

using engine::Scene;
using engine::TouchPhase;
using engine::Vector2;
using tovrin::Pointer;
using tovrin::PointerActionEnum;

constexpr double kFrame = 1.0 / 60.0;

// A reporter whose area is a plain rectangle with open edges.
class BoxReporter : public tovrin::PointerManipulationReporterBase {
 public:
  // Origin 100, 100 and size 200 x 100, so x runs from 100 to 300 and y from 100 to 200. The
  // coordinates in the tests are chosen against these bounds.
  engine::Rect area{100, 100, 200, 100};

  bool IsPointInner(engine::Vector3 p) const override {
    return p.x > area.XMin() && p.x < area.XMax() && p.y > area.YMin() && p.y < area.YMax();
  }
};

// One report, written compactly: "D7" is a Down of finger 7, "M-1" a mouse Move.
std::string Describe(const std::vector<Pointer>& pointers) {
  std::string text;
  for (const Pointer& p : pointers) {
    if (!text.empty()) text += ' ';
    // Whatever is neither Down nor Up is written as M, so an action of another kind would also
    // read as a move.
    text += p.Action() == PointerActionEnum::Down ? 'D' : p.Action() == PointerActionEnum::Up ? 'U' : 'M';
    text += std::to_string(p.Id());
  }
  // An empty list that was reported reads "empty", which Frame keeps apart from "none", where
  // nothing was raised.
  return text.empty() ? "empty" : text;
}

class PointerReporterTest : public ::testing::Test {
 protected:
  Scene scene{1};
  BoxReporter* reporter = nullptr;
  std::vector<std::vector<Pointer>> reports;

  void SetUp() override {
    reporter = &scene.CreateObject("Reporter").AddComponent<BoxReporter>();
    reporter->Manipulated.Add([this](auto&, const std::vector<Pointer>& pointers) {
      // Stores a copy of the list, so tests can look at a report after the event has returned.
      reports.push_back(pointers);
    });
  }

  // Runs one frame with the input that `act` sets, and answers what was
  // reported in it ("none" when nothing was raised).
  std::string Frame(const std::function<void(engine::Input&)>& act = {}) {
    // Input is set between BeginFrame and Step, so the reporter sees it in the same frame. Touches
    // and buttons that are not set again stay as they were, which is how a held finger yields M.
    scene.Input().BeginFrame();
    if (act) act(scene.Input());
    const std::size_t before = reports.size();
    scene.Step(kFrame);
    if (reports.size() == before) return "none";
    EXPECT_EQ(reports.size(), before + 1) << "one report per frame at most";
    return Describe(reports.back());
  }
};

TEST_F(PointerReporterTest, ATapReportsDownMovesUpOneEmptyListThenSilence) {
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(3, TouchPhase::Began, {150, 150}); }), "D3");
  EXPECT_EQ(Frame(), "M3");  // held still
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(3, TouchPhase::Moved, {160, 155}); }), "M3");
  EXPECT_EQ(reports.back()[0].Delta(), (Vector2{10, 5}));
  EXPECT_EQ(reports.back()[0].Position().x, 160.0f);
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(3, TouchPhase::Ended, {160, 155}); }), "U3");
  // After the last Up the listener gets one empty list, which tells it that no pointer is left;
  // later idle frames raise nothing.
  EXPECT_EQ(Frame(), "empty");
  EXPECT_EQ(Frame(), "none");
  EXPECT_EQ(Frame(), "none");
}

TEST_F(PointerReporterTest, TwoFingersAreReportedTogetherEachWithItsId) {
  Frame([](auto& in) {
    in.SetTouch(1, TouchPhase::Began, {150, 150});
    in.SetTouch(2, TouchPhase::Began, {250, 150});
  });
  EXPECT_EQ(Describe(reports.back()), "D1 D2");
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(2, TouchPhase::Moved, {260, 160}); }), "M1 M2");
  // A cancelled touch is reported as Up, just like one that ended.
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Canceled, {150, 150}); }), "U1 M2");
  EXPECT_EQ(Frame(), "M2");
}

TEST_F(PointerReporterTest, AFingerThatLeavesTheAreaStopsBeingReportedWithoutUp) {
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Began, {150, 150}); }), "D1");
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Moved, {290, 150}); }), "M1");
  // x 320 lies beyond the right edge at 300. The finger simply drops out of the list, and as it
  // was the last one, the single empty report follows.
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Moved, {320, 150}); }), "empty");
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Moved, {330, 150}); }), "none");
  // Coming back is a move, not a new press.
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Moved, {200, 150}); }), "M1");
}

TEST_F(PointerReporterTest, PointsOnTheEdgeOfTheAreaAreOutside) {
  // One point on each side: left x 100, right x 300, then y 100 and y 200, with the other
  // coordinate well inside.
  const std::vector<Vector2> edges = {{100, 150}, {300, 150}, {200, 100}, {200, 200}};
  for (const Vector2& edge : edges) {
    EXPECT_EQ(Frame([&](auto& in) { in.SetTouch(9, TouchPhase::Began, edge); }), "none")
        << edge.x << "," << edge.y;
    // Lifts finger 9 so that the next edge point starts with a fresh Began.
    Frame([&](auto& in) { in.SetTouch(9, TouchPhase::Ended, edge); });
  }
}

TEST_F(PointerReporterTest, TheMouseIsReadOnlyWhenNoFingerIsInTheArea) {
  // Button and finger go down in the same frame and both lie inside the area, yet the list holds
  // the finger alone.
  EXPECT_EQ(Frame([](auto& in) {
              in.SetMouse({150, 150});
              in.SetMouseButton(true);
              in.SetTouch(4, TouchPhase::Began, {200, 150});
            }),
            "D4");
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(4, TouchPhase::Ended, {200, 150}); }), "U4");
  // Now only the held button is left: it starts its own press.
  EXPECT_EQ(Frame(), "D-1");
}

TEST_F(PointerReporterTest, AMouseDragReportsItsDeltaSinceTheLastReport) {
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({150, 150}); in.SetMouseButton(true); }), "D-1");
  EXPECT_EQ(reports.back()[0].Delta(), (Vector2{0, 0}));
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({170, 140}); }), "M-1");
  // Measured from the previous report: 170 - 150 is 20 and 140 - 150 is -10.
  EXPECT_EQ(reports.back()[0].Delta(), (Vector2{20, -10}));
  EXPECT_EQ(Frame(), "M-1");
  EXPECT_EQ(reports.back()[0].Delta(), (Vector2{0, 0}));
  EXPECT_EQ(Frame([](auto& in) { in.SetMouseButton(false); }), "U-1");
  EXPECT_EQ(Frame(), "empty");
  EXPECT_EQ(Frame(), "none");
}

TEST_F(PointerReporterTest, AMousePressOutsideReportsNothingUntilItIsDraggedIn) {
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({50, 50}); in.SetMouseButton(true); }), "none");
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({80, 120}); }), "none");
  // x has passed the left edge at 100, so the press begins here, at the point of entry and not
  // where the button went down.
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({120, 130}); }), "D-1");
  EXPECT_EQ(reports.back()[0].Position(), (engine::Vector3{120, 130, 0}));
  // Leaving while held ends the press where it left ...
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({320, 130}); }), "U-1");
  EXPECT_EQ(reports.back()[0].Position(), (engine::Vector3{320, 130, 0}));
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({330, 130}); }), "empty");
  // ... and coming back still held starts a new one, with no jump in its delta.
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({250, 130}); }), "D-1");
  EXPECT_EQ(Frame([](auto& in) { in.SetMouse({255, 130}); }), "M-1");
  // Counted from the re-entry at 250, not from 330, where the mouse was before it came back.
  EXPECT_EQ(reports.back()[0].Delta(), (Vector2{5, 0}));
}

TEST_F(PointerReporterTest, EnablingWhileNothingTouchesRaisesNothing) {
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Began, {150, 150}); }), "D1");
  reporter->SetEnabled(false);
  // The finger is lifted while the reporter is disabled, so neither an Up nor the closing empty
  // list is raised.
  EXPECT_EQ(Frame([](auto& in) { in.SetTouch(1, TouchPhase::Ended, {150, 150}); }), "none");
  reporter->SetEnabled(true);
  // The pending empty report was forgotten with the disable.
  EXPECT_EQ(Frame(), "none");
  EXPECT_EQ(Frame(), "none");
}

TEST_F(PointerReporterTest, ListenersRunInTheOrderAdded) {
  std::vector<int> order;
  reporter->Manipulated.Add([&](auto&, const auto&) { order.push_back(2); });
  reporter->Manipulated.Add([&](auto& sender, const auto&) {
    EXPECT_EQ(&sender, reporter);
    order.push_back(3);
  });
  Frame([](auto& in) { in.SetTouch(1, TouchPhase::Began, {150, 150}); });
  // The fixture's own listener was added before these two but writes to reports, so it leaves no
  // entry in this list.
  EXPECT_EQ(order, (std::vector<int>{2, 3}));
}

}  // namespace
