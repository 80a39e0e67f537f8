/*
 * Checks how a pop-up slides in and out, in a small scene stepped by hand at a sixtieth of a
 * second per frame. Open builds a page, a pop-up and its layout; the tests then step frames and
 * compare the height of the sliding object, the recorded progress and the number of callbacks. The
 * switch for the motion is static and so outlives a test, which is why TearDown turns it on again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TovrinLib/Core/Popup/PopUpBase.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace {

constexpr int kScreenWidth = 1000;
constexpr int kScreenHeight = 800;
constexpr double kFrame = 1.0 / 60.0;

// The smallest pop-up: a child that slides (or the pop-up's own object), a
// record of the progress it was given and of the times its buttons were
// stopped.
class SlidingPopUp : public tovrin::PopUpBase {
 public:
  engine::Ref<engine::SceneObject> Layout;
  bool slidesItself = false;
  std::vector<float> progress;
  int touchesDisabled = 0;

 protected:
  engine::SceneObject* ObjectForOpenCloseAnimation() const override {
    return slidesItself ? &Object() : Layout.Get();
  }
  void OnCreate() override {
    // Added before the base's OnCreate runs, so that a value sent from inside it is recorded too.
    // With the motion off, the test expects exactly one 1.0 as soon as Open returns.
    EnableDisableAnimationTick.Add([this](float value) { progress.push_back(value); });
    PopUpBase::OnCreate();
  }
  void DisableTouches() override { ++touchesDisabled; }
};

class PopUpBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { scene.Platform().SetScreen(kScreenWidth, kScreenHeight); }
  void TearDown() override { tovrin::PopUpBase::AnimateOpenClose = true; }

  SlidingPopUp& Open(bool slidesItself = false) {
    engine::SceneObject& object = scene.CreateObject("PopUp", &page);
    // Inactive while it is being wired: the object goes active only once Layout and slidesItself
    // are set, so nothing that the activation starts sees them unset.
    object.SetActive(false);
    engine::SceneObject& layout = scene.CreateObject("Layout", &object);
    layout.SetLocalPosition({12.0f, 0.0f, 0.0f});
    auto& popUp = object.AddComponent<SlidingPopUp>();
    popUp.Layout = layout;
    popUp.slidesItself = slidesItself;
    object.SetActive(true);
    return popUp;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame: 0.2 s comes to 12 frames even if the division lands a
  // hair under 12, where the cast alone would give 11.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  static float Y(const engine::SceneObject& object) { return object.LocalPosition().y; }

  engine::Scene scene{1};
  // Must stay below scene, which its initializer uses: members are built in the order of their
  // declaration.
  engine::SceneObject& page = scene.CreateObject("Page");
};

TEST_F(PopUpBaseTest, OpensFromAboveTheScreenWithAnOvershootAndComesToRest) {
  SlidingPopUp& popUp = Open();
  engine::SceneObject& layout = *popUp.Layout;
  // Hidden until the frame in which it was made is over.
  EXPECT_FALSE(layout.ActiveSelf());
  Frames(1);
  EXPECT_TRUE(layout.ActiveSelf());
  EXPECT_FLOAT_EQ(Y(layout), static_cast<float>(kScreenHeight));

  float lowest = Y(layout);
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    lowest = std::min(lowest, Y(layout));
  }
  // The ease carries it below its place before it settles there, x untouched.
  EXPECT_LT(lowest, -10.0f);
  EXPECT_FLOAT_EQ(Y(layout), 0.0f);
  EXPECT_FLOAT_EQ(layout.LocalPosition().x, 12.0f);

  // An ASSERT, because front() and back() below need at least one value.
  ASSERT_FALSE(popUp.progress.empty());
  EXPECT_FLOAT_EQ(popUp.progress.front(), 0.0f);
  EXPECT_GT(*std::max_element(popUp.progress.begin(), popUp.progress.end()), 1.05f);
  EXPECT_FLOAT_EQ(popUp.progress.back(), 1.0f);
  EXPECT_EQ(popUp.touchesDisabled, 0);
}

TEST_F(PopUpBaseTest, ClosesDownwardsWithTheButtonsStoppedAndCallsBackOnceAtTheEnd) {
  SlidingPopUp& popUp = Open();
  Seconds(1.0);
  int calls = 0;
  popUp.Close([&] { ++calls; });
  EXPECT_EQ(popUp.touchesDisabled, 1);
  EXPECT_EQ(calls, 0);
  // The opening already went above 1.0, so with its values left in, the check on the close's own
  // peak would prove nothing.
  popUp.progress.clear();

  // 30 frames and then 12 more bracket the end of the close: it takes longer than 0.5 s and at
  // most 0.7 s.
  Seconds(0.5);
  EXPECT_EQ(calls, 0);
  Seconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(Y(*popUp.Layout), -static_cast<float>(kScreenHeight));
  EXPECT_FLOAT_EQ(popUp.progress.back(), 0.0f);
  // The close pulls back a little first: the veil brightens before it fades.
  EXPECT_GT(*std::max_element(popUp.progress.begin(), popUp.progress.end()), 1.0f);

  Seconds(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(PopUpBaseTest, WithoutTheMotionItShowsAtOnceAndClosingCallsBackBeforeCloseReturns) {
  tovrin::PopUpBase::AnimateOpenClose = false;
  SlidingPopUp& popUp = Open();
  EXPECT_TRUE(popUp.Layout->ActiveSelf());
  EXPECT_EQ(popUp.progress, (std::vector<float>{1.0f}));

  int calls = 0;
  popUp.Close([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(popUp.touchesDisabled, 0);
  // Closing what is closed answers at once.
  popUp.Close([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(PopUpBaseTest, SwitchedOffWhileItWaitsToShowItIsShownAtRestNotLeftHidden) {
  SlidingPopUp& popUp = Open();
  tovrin::PopUpBase::AnimateOpenClose = false;
  // Too few frames for a slide to run its course, so a layout at rest here was put there directly.
  Frames(2);
  EXPECT_TRUE(popUp.Layout->ActiveSelf());
  EXPECT_FLOAT_EQ(Y(*popUp.Layout), 0.0f);
  EXPECT_FLOAT_EQ(popUp.progress.back(), 1.0f);
}

TEST_F(PopUpBaseTest, ASecondCloseJoinsTheRunningOneAndEachCallbackRunsOnce) {
  SlidingPopUp& popUp = Open();
  Seconds(1.0);
  std::vector<std::string> calls;
  popUp.Close([&] { calls.push_back("first"); });
  // 18 frames, inside the 0.5 s for which the close is known to run, so the next calls meet a
  // slide in progress.
  Seconds(0.3);
  const float halfWay = Y(*popUp.Layout);
  popUp.Close([&] { calls.push_back("second"); });
  popUp.Close(nullptr);
  // The slide goes on from where it was.
  EXPECT_FLOAT_EQ(Y(*popUp.Layout), halfWay);
  EXPECT_EQ(popUp.touchesDisabled, 1);

  Seconds(1.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PopUpBaseTest, DisabledOrDestroyedWhileClosingCallsBackOnceThere) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disabled");
    SlidingPopUp& popUp = Open();
    int closed = 0;
    popUp.ClosedEvent.Add([&] { ++closed; });
    Seconds(1.0);
    int calls = 0;
    popUp.Close([&] { ++calls; });
    Seconds(0.2);

    // Tells after the destruction whether the object is still there, which the plain reference
    // popUp cannot.
    engine::Ref<engine::SceneObject> object(popUp.Object());
    if (destroy) {
      scene.Destroy(popUp.Object());
    } else {
      popUp.Object().SetActive(false);
    }
    // No frame has passed since: the callback comes from the disabling or destroying itself, while
    // ClosedEvent waits for the object's real end and stays silent for one that is only disabled.
    EXPECT_EQ(calls, 1);

    if (!destroy) object->SetActive(true);
    Seconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(closed, destroy ? 1 : 0);
    if (object) scene.Destroy(*object);
    // Lets the destruction finish inside this round, because the ClosedEvent handler refers to
    // closed, which ends with the loop body.
    Frames(1);
  }
}

TEST_F(PopUpBaseTest, ACallbackThatDisablesThePopUpRunsOnce) {
  SlidingPopUp& popUp = Open();
  Seconds(1.0);
  int calls = 0;
  popUp.Close([&] {
    ++calls;
    // Disabling during a close also calls back, as the test above shows, so a callback still
    // pending while it runs would be called again from here.
    popUp.Object().SetActive(false);
  });
  Seconds(1.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(PopUpBaseTest, ClosedInTheFrameItWasMadeItNeverSlidesInAndStillCloses) {
  SlidingPopUp& popUp = Open();
  int calls = 0;
  popUp.Close([&] { ++calls; });
  Frames(1);
  EXPECT_TRUE(popUp.Layout->ActiveSelf());
  Seconds(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(Y(*popUp.Layout), -static_cast<float>(kScreenHeight));
}

TEST_F(PopUpBaseTest, APopUpThatSlidesItselfWaitsAboveTheScreenAndOpens) {
  SlidingPopUp& popUp = Open(true);
  EXPECT_TRUE(popUp.Object().ActiveSelf());
  EXPECT_FLOAT_EQ(Y(popUp.Object()), static_cast<float>(kScreenHeight));
  Seconds(1.0);
  EXPECT_FLOAT_EQ(Y(popUp.Object()), 0.0f);
  EXPECT_FLOAT_EQ(popUp.progress.back(), 1.0f);
}

TEST_F(PopUpBaseTest, TheSlideCoversTheScreenInThePopUpsOwnScale) {
  SlidingPopUp& popUp = Open();
  // Set before the first frame, in which the start height is taken: 800 of screen at scale 2 is
  // 400 in local units.
  popUp.Object().SetLocalScale({2.0f, 2.0f, 1.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(Y(*popUp.Layout), kScreenHeight / 2.0f);
}

TEST_F(PopUpBaseTest, DestroyedWithoutClosingItStillSaysItClosed) {
  SlidingPopUp& popUp = Open();
  int closed = 0;
  popUp.ClosedEvent.Add([&] { ++closed; });
  Frames(3);
  scene.Destroy(page);
  EXPECT_EQ(closed, 0);  // the object goes at the end of the frame
  Frames(1);
  EXPECT_EQ(closed, 1);
}

}  // namespace
