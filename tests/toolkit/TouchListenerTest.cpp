/*
 * Feeds touches and mouse input to the toolkit frame by frame and checks which object is hit and
 * which events its listener sends. Listen writes a listener's events into a shared journal as
 * text, and Take empties it, so a test can compare the exact events and their order since the last
 * look. Touch runs a whole frame for one change of one pointer; tests that need several changes in
 * one frame call Frame themselves. The hit tests skip the journal and ask the root's dispatcher
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CircleCollider2D.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TouchDispatcher.h"
#include "toolkit/TouchListener.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using toolkit::TouchListener;
using Journal = std::vector<std::string>;

class TouchListenerTest : public toolkit_test::ToolkitFixture {
 protected:
  Journal journal;

  // Every event of the object's listener, as "event:name".
  TouchListener& Listen(engine::SceneObject& object) {
    // Handlers are added, not replaced: a second call for the same object would write its events
    // twice unless the old handlers are cleared first.
    TouchListener& listener = TouchListener::Get(object);
    listener.Press.Add([this](engine::SceneObject& o, bool down) {
      journal.push_back((down ? "press:" : "unpress:") + o.Name());
    });
    listener.Release.Add([this](engine::SceneObject& o) { journal.push_back("release:" + o.Name()); });
    listener.Click.Add([this](engine::SceneObject& o) { journal.push_back("click:" + o.Name()); });
    listener.Drag.Add([this](engine::SceneObject& o, Vector2 d) {
      journal.push_back("drag:" + o.Name() + "(" + std::to_string(static_cast<int>(d.x)) + "," +
                        std::to_string(static_cast<int>(d.y)) + ")");
    });
    listener.DragOut.Add([this](engine::SceneObject& o) { journal.push_back("out:" + o.Name()); });
    listener.DragOver.Add([this](engine::SceneObject& o) { journal.push_back("over:" + o.Name()); });
    return listener;
  }

  // Returns the journal and leaves an empty one, so events already checked do not turn up in the
  // next comparison.
  Journal Take() { return std::exchange(journal, {}); }

  void Touch(std::int64_t id, TouchPhase phase, Vector2 at) {
    Frame([&](engine::Input& in) { in.SetTouch(id, phase, at); });
  }
  void Tap(Vector2 at) {
    Touch(1, TouchPhase::Began, at);
    Touch(1, TouchPhase::Ended, at);
  }
  engine::SceneObject* HitAt(Vector2 screen) { return root->Touches().HitTest(screen); }
};

TEST_F(TouchListenerTest, ATapPressesReleasesAndClicks) {
  auto& button = WidgetAt("button", nullptr, {100, 0}, 80, 40);
  Listen(button.Object());

  // The button covers x from 60 to 140 and y from -20 to 20, so the point need not be its centre.
  Touch(1, TouchPhase::Began, Screen(110, 5));
  EXPECT_EQ(Take(), (Journal{"press:button"}));
  EXPECT_TRUE(button.Object().GetComponent<TouchListener>()->IsPressed());
  Touch(1, TouchPhase::Ended, Screen(110, 5));
  // The order is part of the contract: the press ends first, then the release is told, and the
  // click comes last.
  EXPECT_EQ(Take(), (Journal{"unpress:button", "release:button", "click:button"}));
  EXPECT_FALSE(button.Object().GetComponent<TouchListener>()->IsPressed());
}

TEST_F(TouchListenerTest, ThePressedWidgetCapturesTheDragAndClicksOnlyWhenReleasedOnIt) {
  auto& item = WidgetAt("item", nullptr, {0, 0}, 100, 100);
  auto& other = WidgetAt("other", nullptr, {300, 0}, 100, 100);
  Listen(item.Object());
  Listen(other.Object());

  Touch(1, TouchPhase::Began, Screen(0, 0));
  Touch(1, TouchPhase::Moved, Screen(30, 10));
  // The item ends at x = 50, so this point is outside it. The drag is measured from the last
  // position, 300 - 30 = 270, and is told before the drag-out.
  Touch(1, TouchPhase::Moved, Screen(300, 10));  // over the other widget: still the item's
  Touch(1, TouchPhase::Ended, Screen(300, 10));
  EXPECT_EQ(Take(), (Journal{"press:item", "drag:item(30,10)", "drag:item(270,0)", "out:item",
                             "unpress:item", "release:item"}));

  // Out and back in before the release still clicks.
  Touch(2, TouchPhase::Began, Screen(0, 0));
  // At y = 200 the finger is off the item; the next move brings it back by 10 - 200 = -190 and
  // reports the drag before the drag-over.
  Touch(2, TouchPhase::Moved, Screen(0, 200));
  Touch(2, TouchPhase::Moved, Screen(0, 10));
  Touch(2, TouchPhase::Ended, Screen(0, 10));
  EXPECT_EQ(Take(), (Journal{"press:item", "drag:item(0,200)", "out:item", "drag:item(0,-190)", "over:item",
                             "unpress:item", "release:item", "click:item"}));
}

TEST_F(TouchListenerTest, AClickNeedsTheSamePointerToPressAndRelease) {
  auto& button = WidgetAt("button", nullptr, {0, 0}, 200, 200);
  Listen(button.Object());

  // Finger 1 presses off the button, finger 2 on it; finger 1 then lifts on it.
  Frame([&](engine::Input& in) {
    // The button reaches 100 pixels from the centre, so finger 1 starts on nothing at x = 400
    // while finger 2 takes the press in the same frame.
    in.SetTouch(1, TouchPhase::Began, Screen(400, 0));
    in.SetTouch(2, TouchPhase::Began, Screen(10, 10));
  });
  Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Moved, Screen(0, 0)); });
  // Finger 1 pressed nothing, so its move onto the button and its lift there leave no trace, and
  // the button stays pressed by finger 2.
  Frame([&](engine::Input& in) { in.SetTouch(1, TouchPhase::Ended, Screen(0, 0)); });
  EXPECT_EQ(Take(), (Journal{"press:button"}));
  EXPECT_TRUE(button.Object().GetComponent<TouchListener>()->IsPressed());

  Frame([&](engine::Input& in) { in.SetTouch(2, TouchPhase::Ended, Screen(10, 10)); });
  EXPECT_EQ(Take(), (Journal{"unpress:button", "release:button", "click:button"}));

  // A cancelled touch releases without a click.
  Touch(3, TouchPhase::Began, Screen(0, 0));
  Touch(3, TouchPhase::Canceled, Screen(0, 0));
  EXPECT_EQ(Take(), (Journal{"press:button", "unpress:button", "release:button"}));
}

// The three overlapping widgets cover x from -50 to 50, from -40 to 60 and from -110 to -10, in
// the order they are made. Each point below is chosen for the set of them it lies in.
TEST_F(TouchListenerTest, HitTestingFindsTheFrontMostColliderByPanelThenWidgetDepth) {
  auto& back = PanelAt("back", 1);
  auto& front = PanelAt("front", 2);
  WidgetAt("low", &back.Object(), {0, 0}, 100, 100, 50);
  WidgetAt("high", &back.Object(), {10, 0}, 100, 100, 60);
  WidgetAt("front", &front.Object(), {-60, 0}, 100, 100, 0);
  WidgetAt("tied-first", &back.Object(), {300, 0}, 100, 100, 5);
  WidgetAt("tied-later", &back.Object(), {300, 0}, 100, 100, 5);

  EXPECT_EQ(HitAt(Screen(20, 0))->Name(), "high");      // widget depth within a panel
  // All three lie under this point. The widget of depth 0 wins over those of 50 and 60 because its
  // panel has depth 2 against 1.
  EXPECT_EQ(HitAt(Screen(-20, 0))->Name(), "front");    // panel depth beats widget depth
  EXPECT_EQ(HitAt(Screen(300, 0))->Name(), "tied-later");  // ties: later in the tree is in front
  EXPECT_EQ(HitAt(Screen(-40, 0))->Name(), "front");
  EXPECT_EQ(HitAt(Screen(-200, 200)), nullptr);

  // With its panel now behind the other, the same point goes to the deeper widget of the panel in
  // front; the order is taken afresh from the current depths.
  front.SetDepth(0);
  EXPECT_EQ(HitAt(Screen(-20, 0))->Name(), "high");
}

TEST_F(TouchListenerTest, InactiveObjectsDisabledCollidersAndClippedPartsAreNotHit) {
  auto& clip = PanelAt("clip", 1);
  clip.SetClipping(toolkit::Panel::Clipping::Clip);
  clip.SetClipRegion({0, 0, 200, 200});
  auto& under = WidgetAt("under", nullptr, {0, 0}, 600, 600, 0);
  auto& big = WidgetAt("big", &clip.Object(), {0, 0}, 400, 400, 0);

  EXPECT_EQ(HitAt(Screen(50, 50))->Name(), "big");
  // The upper widget reaches 200 pixels from the centre but its panel shows only 100, so the press
  // falls through to the one below.
  EXPECT_EQ(HitAt(Screen(150, 150))->Name(), "under");  // outside the clip region

  // Switching off the collider alone is enough to let touches through, although the widget itself
  // stays enabled.
  big.Object().GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(HitAt(Screen(50, 50))->Name(), "under");
  big.Object().GetComponent<engine::BoxCollider2D>()->SetEnabled(true);

  clip.Object().SetActive(false);
  EXPECT_EQ(HitAt(Screen(50, 50))->Name(), "under");
  under.Object().SetActive(false);
  EXPECT_EQ(HitAt(Screen(50, 50)), nullptr);
}

// A full-screen veil can block the buttons behind it with nothing but a collider: the front-most
// hit takes the press, and it is not passed on when nobody listens there.
TEST_F(TouchListenerTest, AColliderWithoutAListenerStillTakesThePress) {
  auto& button = WidgetAt("button", nullptr, {0, 0}, 100, 100, 0);
  Listen(button.Object());
  auto& veil = PanelAt("veil panel", 10);
  WidgetAt("veil", &veil.Object(), {0, 0}, 1280, 720, 0);

  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), Journal{});
  // Deactivating the panel's object takes the veil below it out of hit testing too.
  veil.Object().SetActive(false);
  Tap(Screen(0, 0));
  EXPECT_EQ(Take(), (Journal{"press:button", "unpress:button", "release:button", "click:button"}));
}

// The circle has radius 100. A point 60 right and 60 up of its centre is about 85 away and hits;
// one 80 right and 80 up is about 113 away and misses, though a 200 x 200 box would hold it.
TEST_F(TouchListenerTest, CircleCollidersAndRotatedWidgetsHitByTheirShape) {
  engine::SceneObject& face = Object("face", nullptr, {200, 0});
  face.AddComponent<engine::CircleCollider2D>().SetRadius(100);
  Listen(face);
  engine::SceneObject& bar = Object("bar", nullptr, {-200, 0});
  bar.SetLocalEulerAngles({0, 0, 90});
  // Turned by 90 degrees, the box is 20 wide and 200 high. A point 90 above its centre now hits,
  // and one 90 to the right, which the unturned box would hold, misses.
  bar.AddComponent<engine::BoxCollider2D>().SetSize({200, 20});

  EXPECT_EQ(HitAt(Screen(260, 60)), &face);   // inside the circle
  EXPECT_EQ(HitAt(Screen(280, 80)), nullptr);  // inside its box, outside the circle
  EXPECT_EQ(HitAt(Screen(-200, 90)), &bar);    // stood upright
  EXPECT_EQ(HitAt(Screen(-110, 0)), nullptr);
}

TEST_F(TouchListenerTest, TheMouseIsAPointerOfItsOwn) {
  auto& button = WidgetAt("button", nullptr, {0, 0}, 100, 100);
  Listen(button.Object());

  Frame([&](engine::Input& in) {
    in.SetMouse(Screen(0, 0));
    in.SetMouseButton(true);
  });
  Frame([&](engine::Input& in) { in.SetMouse(Screen(15, -5)); });
  // The button is still down but the position has not changed, so this frame must add nothing to
  // the journal.
  Frame();  // held still: no drag
  Frame([&](engine::Input& in) { in.SetMouseButton(false); });
  EXPECT_EQ(Take(), (Journal{"press:button", "drag:button(15,-5)", "unpress:button", "release:button",
                             "click:button"}));
  // After the release the dispatcher must have let go of the object, or the mouse would seem to
  // hold it still.
  EXPECT_EQ(root->Touches().PressedBy(toolkit::TouchDispatcher::kMouseId), nullptr);
}

TEST_F(TouchListenerTest, ListenersThatGoAwayMidPressGetNoMoreEvents) {
  auto& item = WidgetAt("item", nullptr, {0, 0}, 100, 100);
  TouchListener& listener = Listen(item.Object());
  // Added after the journal's handler, and the expected journal shows that the press is still
  // written before the object turns itself off.
  listener.Press.Add([&](engine::SceneObject& o, bool down) {
    if (down) o.SetActive(false);
  });

  Touch(1, TouchPhase::Began, Screen(0, 0));
  Touch(1, TouchPhase::Moved, Screen(10, 0));
  Touch(1, TouchPhase::Ended, Screen(10, 0));
  EXPECT_EQ(Take(), (Journal{"press:item"}));

  // Destroyed while held: the handle reads empty and the release finds nothing.
  item.Object().SetActive(true);
  // Drops the deactivating handler together with the journal's; Listen then adds the journal's
  // back. Without this the next press would switch the object off before it could be destroyed.
  listener.Press.Clear();
  Listen(item.Object());
  Take();
  Touch(2, TouchPhase::Began, Screen(0, 0));
  // From here on neither the item nor its listener may be touched through the references above;
  // only the journal is read.
  scene.Destroy(item.Object());
  Touch(2, TouchPhase::Moved, Screen(10, 0));
  Touch(2, TouchPhase::Ended, Screen(10, 0));
  EXPECT_EQ(Take(), (Journal{"press:item"}));
}

TEST_F(TouchListenerTest, ATapThatBeganAndEndedBetweenTwoFramesStillClicks) {
  auto& button = WidgetAt("button", nullptr, {0, 0}, 100, 100);
  Listen(button.Object());
  // Both phases arrive before a single step, so keeping just the last phase of a touch would lose
  // the tap. All four events must come out of that one frame.
  Frame([&](engine::Input& in) {
    in.SetTouch(5, TouchPhase::Began, Screen(0, 0));
    in.SetTouch(5, TouchPhase::Ended, Screen(0, 0));
  });
  EXPECT_EQ(Take(), (Journal{"press:button", "unpress:button", "release:button", "click:button"}));
}

}  // namespace
