/*
 * Steps a scene by fixed times with an Animator on a Hint object and checks states, triggers,
 * animation events and target lookup. A test builds a controller from states and clips, adds the
 * Animator, registers handlers that write to a journal, then steps the scene. Results are read
 * from the hand's position, the animator's state and time, the journal and the captured log.
 * Journal entries carry the scene's frame count, so the expected numbers depend on how many steps
 * came before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "tests/engine/AnimatableSpriteFake.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::Component;
using engine::LogLevel;
using engine::SceneObject;
using enginetest::AnimatableSpriteFake;
using Journal = std::vector<std::string>;

// Exact in binary, so clip times land on frame boundaries without rounding.
constexpr double kFrame = 0.125;
constexpr float kTolerance = 1e-4f;

// Owns the event handlers of a test, the way a hint component would.
class Listener : public Component {};

// The hand slides along x from `from` to `to` over `seconds`.
std::shared_ptr<AnimationClip> Slide(const std::string& name, float from, float to, float seconds) {
  // With two linear keys the position tells the clip time: a slide from 0 to 1 over one second
  // puts the hand at x = 0.25 after 0.25 s.
  auto clip = std::make_shared<AnimationClip>(name);
  clip->AddPositionKey("Hand", 0.0f, {from, 0, 0}).AddPositionKey("Hand", seconds, {to, 0, 0});
  return clip;
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Comes before the scene so that it is already there when objects are made and is destroyed
  // after them.
  engine::LogCapture log;
  Journal journal;  // outlives the scene, whose teardown may still run handlers' owners
  engine::Scene scene{1};
  SceneObject& root = scene.CreateObject("Hint");
  SceneObject& hand = scene.CreateObject("Hand", &root);
  AnimatableSpriteFake& sprite = hand.AddComponent<AnimatableSpriteFake>();
  Listener& listener = root.AddComponent<Listener>();

  // The default state starts during this call, so its first pose and any complaint about the
  // controller are there before a frame has run. Without SetDefaultState the default is the first
  // state added.
  Animator& Add(std::shared_ptr<AnimatorController> controller) {
    return root.AddComponent<Animator>(std::move(controller));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Step(kFrame);
  }

  // Notes "name@frame" in the journal when the event runs.
  void Note(Animator& animator, const std::string& name, Component* owner = nullptr) {
    // The frame count is read when the event runs, not when the handler is registered, and the
    // first Step counts as frame 1. The owner decides whether the handler still runs: once it is
    // destroyed, the handler is skipped.
    animator.AddEventHandler(name, owner ? *owner : listener, [this, name] {
      journal.push_back(name + "@" + std::to_string(scene.Time().FrameCount()));
    });
  }

  float HandX() const { return hand.LocalPosition().x; }
  // Empties the journal as it returns it, so the next call sees only what was noted in between.
  Journal Take() { return std::exchange(journal, {}); }
};

// --- Playing ------------------------------------------------------------------

TEST_F(AnimatorTest, TheDefaultStatePosesAtOnceAndItsLoopingClipWraps) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Sway", Slide("sway", 0, 1, 1), true);
  Animator& animator = Add(controller);

  EXPECT_TRUE(animator.IsInState("Sway"));
  EXPECT_EQ(HandX(), 0.0f);

  Frames(2);
  EXPECT_NEAR(HandX(), 0.25f, kTolerance);
  Frames(8);  // 1.25 s in: the second turn
  EXPECT_NEAR(HandX(), 0.25f, kTolerance);
  EXPECT_NEAR(animator.StateTime(), 0.25f, kTolerance);
  EXPECT_FALSE(animator.IsStateFinished());
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopHoldsItsLastPoseOrMovesOnCarryingTheRestOfTheFrame) {
  auto controller = std::make_shared<AnimatorController>();
  // OnEnd and OnTrigger apply to the state that AddState has just returned. Hold need not exist
  // yet, because names are looked up only once the Animator gets the controller.
  controller->AddState("Press", Slide("press", 0, 1, 0.5f)).OnEnd("Hold");
  controller->AddState("Hold", Slide("hold", 1, 2, 1), true);
  controller->AddState("Release", Slide("release", 2, 3, 0.5f));
  Animator& animator = Add(controller);

  scene.Step(0.375);
  EXPECT_TRUE(animator.IsInState("Press"));
  EXPECT_NEAR(HandX(), 0.75f, kTolerance);

  // The total is 0.625 s, and Press lasts 0.5. The remaining 0.125 s goes into Hold, which slides
  // from 1 to 2 in a second, so x is 1.125.
  scene.Step(0.25);  // 0.125 s past the end of Press
  EXPECT_TRUE(animator.IsInState("Hold"));
  EXPECT_NEAR(animator.StateTime(), 0.125f, kTolerance);
  EXPECT_NEAR(HandX(), 1.125f, kTolerance);

  animator.Play("Release");
  EXPECT_EQ(HandX(), 2.0f);  // the first pose comes with Play, not a frame later
  // Ten frames are 1.25 s on a clip of 0.5 s without a loop or an OnEnd. The state time stops at
  // the clip's length, which is why it can be compared exactly.
  Frames(10);
  EXPECT_TRUE(animator.IsInState("Release"));
  EXPECT_TRUE(animator.IsStateFinished());
  EXPECT_EQ(animator.StateTime(), 0.5f);
  EXPECT_EQ(HandX(), 3.0f);
}

TEST_F(AnimatorTest, PlayRestartsAndStopHoldsThePose) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Sway", Slide("sway", 0, 1, 1), true);
  Animator& animator = Add(controller);

  Frames(3);
  // Playing the state that is already running starts it over from zero; it is not ignored,
  // although the clip was 0.375 s in.
  animator.Play("Sway");
  EXPECT_EQ(animator.StateTime(), 0.0f);
  EXPECT_EQ(HandX(), 0.0f);

  Frames(2);
  // After Stop there is no current state, shown by the empty name. The hand keeps the pose of 0.25
  // s through the following frames and is not put back to its start.
  animator.Stop();
  EXPECT_EQ(animator.CurrentStateName(), "");
  Frames(4);
  EXPECT_NEAR(HandX(), 0.25f, kTolerance);
}

TEST_F(AnimatorTest, TimeIsTheScaledFrameTimeAndADisabledAnimatorPauses) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Sway", Slide("sway", 0, 1, 1), true);
  Animator& animator = Add(controller);

  // Two frames of 0.125 s at half speed add 0.125 s to the state.
  scene.Time().SetTimeScale(0.5);
  Frames(2);
  EXPECT_NEAR(animator.StateTime(), 0.125f, kTolerance);

  scene.Time().SetTimeScale(0.0);
  Frames(4);
  EXPECT_NEAR(animator.StateTime(), 0.125f, kTolerance);

  scene.Time().SetTimeScale(1.0);
  animator.SetEnabled(false);
  Frames(4);
  EXPECT_NEAR(animator.StateTime(), 0.125f, kTolerance);

  // The four frames spent disabled are not made up for: one more frame takes the time from 0.125
  // to 0.25, not to 0.75.
  animator.SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(animator.StateTime(), 0.25f, kTolerance);
  EXPECT_NEAR(HandX(), 0.25f, kTolerance);
}

// --- Triggers -----------------------------------------------------------------

// The shape of the drag hint: press, hold until released, release, rest.
std::shared_ptr<AnimatorController> PressAndRelease() {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", Slide("idle", 0, 0, 1), true).OnTrigger("Press", "Press");
  controller->AddState("Press", Slide("press", 0, 1, 0.5f)).OnEnd("Hold");
  controller->AddState("Hold", Slide("hold", 1, 1, 1), true).OnTrigger("Unpress", "Release");
  controller->AddState("Release", Slide("release", 1, 0, 0.5f)).OnEnd("Idle");
  // Belongs to the controller and not to one state, so Cancel also leads out of Hold, which itself
  // names only Unpress.
  controller->AddAnyStateTransition("Cancel", "Idle");
  return controller;
}

TEST_F(AnimatorTest, ATriggerIsTakenBeforeTheFrameAdvancesAndWaitsUntilAStateTakesIt) {
  Animator& animator = Add(PressAndRelease());
  Frames(1);

  animator.SetTrigger("Unpress");  // Idle has no way out on it: it waits
  Frames(2);
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_TRUE(animator.IsTriggerSet("Unpress"));

  animator.SetTrigger("Press");
  // The trigger is taken first and the whole frame then goes to Press, so its time is already
  // 0.125. If the frame advanced first, Press would still stand at zero.
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Press"));
  EXPECT_NEAR(animator.StateTime(), 0.125f, kTolerance);
  EXPECT_FALSE(animator.IsTriggerSet("Press"));

  Frames(3);  // Press ends on this frame, and Hold begins
  EXPECT_TRUE(animator.IsInState("Hold"));
  Frames(1);  // the waiting Unpress is taken at once
  EXPECT_TRUE(animator.IsInState("Release"));
  EXPECT_FALSE(animator.IsTriggerSet("Unpress"));
}

TEST_F(AnimatorTest, AResetTriggerIsNotTakenAndAnyStateTransitionsApplyEverywhere) {
  Animator& animator = Add(PressAndRelease());
  animator.SetTrigger("Unpress");
  animator.ResetTrigger("Unpress");
  // Press takes four of the six frames that follow and Hold the other two. Had Unpress still been
  // waiting, the fifth frame would have taken it and the state would now be Release.
  animator.SetTrigger("Press");
  Frames(6);
  EXPECT_TRUE(animator.IsInState("Hold"));

  animator.SetTrigger("Cancel");
  Frames(1);
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(HandX(), 0.0f);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedByNameAndChangeNothing) {
  Animator& animator = Add(PressAndRelease());
  Frames(1);

  struct Case {
    const char* what;
    // Plain function pointers are enough here because the lambdas capture nothing; the animator
    // comes in as an argument.
    void (*call)(Animator&);
    const char* line;
  };
  const Case cases[] = {
      {"play", [](Animator& a) { a.Play("Jump"); }, "Animator on 'Hint': no state 'Jump' to play"},
      {"set", [](Animator& a) { a.SetTrigger("Jump"); }, "Animator on 'Hint': no trigger 'Jump' to set"},
      {"reset", [](Animator& a) { a.ResetTrigger("Jump"); }, "Animator on 'Hint': no trigger 'Jump' to reset"},
  };
  for (const Case& c : cases) {
    log.Clear();
    const float before = animator.StateTime();
    c.call(animator);
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << c.what;
    EXPECT_TRUE(animator.IsInState("Idle")) << c.what;
    EXPECT_EQ(animator.StateTime(), before) << c.what;
  }
  // After the refused calls the state goes on from its first frame, 0.125 + 0.125 = 0.25, so none
  // of them restarted or stopped it.
  Frames(1);
  EXPECT_NEAR(animator.StateTime(), 0.25f, kTolerance);
}

TEST_F(AnimatorTest, AControllerThatNamesMissingStatesIsLoggedAndThePlayableRestWorks) {
  auto controller = std::make_shared<AnimatorController>();
  // No state is called Presss, so this transition has nowhere to go, while Go on the same state
  // leads to a real one and must keep working.
  controller->AddState("Idle", Slide("idle", 0, 0, 1), true).OnTrigger("Press", "Presss").OnTrigger("Go", "Walk");
  controller->AddState("Walk", Slide("walk", 0, 4, 1), true).OnEnd("Nowhere");
  controller->AddAnyStateTransition("", "Idle");
  // Names a state that was never added. The animator then starts with no state at all; it does not
  // fall back to the first one added, so the test has to call Play itself.
  controller->SetDefaultState("Start");
  Animator& animator = Add(controller);

  EXPECT_TRUE(log.Contains(LogLevel::Error, "the trigger 'Press' of 'Idle' leads to 'Presss', which is no state"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the end of 'Walk' leads to 'Nowhere', which is no state"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "a transition to 'Idle' has no trigger"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the default state 'Start' is no state of its controller"));
  EXPECT_EQ(animator.CurrentStateName(), "");

  animator.Play("Idle");
  animator.SetTrigger("Go");
  // Go is taken at the start of the first frame, so both frames belong to Walk: 0.25 s at 4 units
  // a second gives x = 1.
  Frames(2);
  EXPECT_TRUE(animator.IsInState("Walk"));
  EXPECT_NEAR(HandX(), 1.0f, kTolerance);
}

// --- Events -------------------------------------------------------------------

std::shared_ptr<AnimationClip> Tap(const std::string& name) {
  auto clip = Slide(name, 0, 1, 1);
  // Events sit on both ends and in the middle, to cover the edges of a turn. With frames of 0.125
  // s they fall due at frames 0, 4 and 8.
  clip->AddEvent(0.0f, "Start").AddEvent(0.5f, "Middle").AddEvent(1.0f, "End");
  return clip;
}

TEST_F(AnimatorTest, EventsRunOnceInTheFrameThatReachesThemFromTheStartToTheEnd) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Tap", Tap("tap"));
  Animator& animator = Add(controller);
  // Handlers added after the Animator still catch Start, because an event at time zero waits for
  // the first frame.
  for (const char* name : {"Start", "Middle", "End"}) Note(animator, name);

  EXPECT_EQ(Take(), Journal{});  // not while playing begins, only as the clip runs
  // Four frames more than the clip needs: End must not run again while the last pose is held.
  Frames(12);
  EXPECT_EQ(Take(), (Journal{"Start@1", "Middle@4", "End@8"}));
}

TEST_F(AnimatorTest, ALoopingClipRunsItsEventsEveryTurnEvenWithinOneLongFrame) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Tap", Tap("tap"), true);
  Animator& animator = Add(controller);
  for (const char* name : {"Start", "Middle", "End"}) Note(animator, name);

  // The end of one turn and the start of the next are the same moment, so frame 8 runs both
  // events, End first.
  Frames(8);
  EXPECT_EQ(Take(), (Journal{"Start@1", "Middle@4", "End@8", "Start@8"}));

  // Goes from 1.0 to 2.75 s in one frame and crosses Middle at 1.5, End and Start at 2.0 and
  // Middle at 2.5. Each runs, in time order, and all carry frame 9.
  scene.Step(1.75);
  EXPECT_EQ(Take(), (Journal{"Middle@9", "End@9", "Start@9", "Middle@9"}));
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateEndsTheOldClipsStep) {
  auto controller = std::make_shared<AnimatorController>();
  auto tap = Tap("tap");
  controller->AddState("Tap", tap);
  controller->AddState("Other", Slide("other", 5, 6, 1));
  Animator& animator = Add(controller);
  Note(animator, "Start");
  Note(animator, "End");
  animator.AddEventHandler("Middle", listener, [&animator] { animator.Play("Other"); });

  // Middle is reached at 0.5 s. The other 1.5 s of the step is dropped and not carried into Other,
  // which therefore stands at time zero in its first pose. That differs from OnEnd, where the rest
  // of the frame moves on with the state.
  scene.Step(2.0);  // Start, then Middle plays Other: End never comes
  EXPECT_EQ(Take(), Journal{"Start@1"});
  EXPECT_TRUE(animator.IsInState("Other"));
  EXPECT_EQ(animator.StateTime(), 0.0f);
  EXPECT_EQ(HandX(), 5.0f);
}

TEST_F(AnimatorTest, HandlersOfDestroyedOwnersAreSkippedAndAnEventNobodyHandlesIsLoggedOnce) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Tap", Tap("tap"), true);
  Animator& animator = Add(controller);
  Listener& gone = hand.AddComponent<Listener>();
  Note(animator, "Start", &gone);
  Note(animator, "Start");
  Note(animator, "End");
  // Destroyed before any frame runs, with its Start handler still registered. If that handler were
  // not skipped, each Start would show up twice in the journal.
  scene.Destroy(gone);

  // Middle passes at frames 4, 12 and 20 without a handler, yet only one line may be logged.
  // Start@24 already opens the fourth turn.
  Frames(24);  // three turns
  EXPECT_EQ(Take(), (Journal{"Start@1", "End@8", "Start@8", "End@16", "Start@16", "End@24", "Start@24"}));

  std::size_t lines = 0;
  for (const auto& line : log.Lines()) {
    // Compares the whole text and counts matches, since Contains could not tell one line from
    // three.
    if (line.text == "Animator on 'Hint': nothing handles the animation event 'Middle'") ++lines;
  }
  EXPECT_EQ(lines, 1u);
}

TEST_F(AnimatorTest, AHandlerThatThrowsIsLoggedWithItsOwnerAndTheClipGoesOn) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Tap", Tap("tap"));
  Animator& animator = Add(controller);
  animator.AddEventHandler("Start", listener, [] { throw std::runtime_error("no hand"); });
  Note(animator, "Middle");

  // The exception from Start is caught in the first frame, so Middle is still reached at frame 4.
  Frames(4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Listener on 'Hint' failed in the animation event 'Start': no hand"));
  EXPECT_EQ(Take(), Journal{"Middle@4"});
}

TEST_F(AnimatorTest, AHandlerThatDeactivatesTheObjectStopsThereAndTheEventDoesNotRepeat) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Tap", Tap("tap"));
  Animator& animator = Add(controller);
  Note(animator, "Start");
  animator.AddEventHandler("Middle", listener, [this] {
    journal.push_back("Middle");
    root.SetActive(false);
  });
  Note(animator, "End");

  // The step would reach 0.75 s, but it stops at the event that switched the object off, so the
  // state time is 0.5.
  scene.Step(0.75);
  EXPECT_EQ(Take(), (Journal{"Start@1", "Middle"}));
  EXPECT_EQ(animator.StateTime(), 0.5f);

  root.SetActive(true);
  // Goes on from 0.5 to 1.0 s. Middle lies exactly at the starting point and has already run, so
  // only End follows.
  scene.Step(0.5);
  EXPECT_EQ(Take(), Journal{"End@2"});
}

// --- Targets ------------------------------------------------------------------

TEST_F(AnimatorTest, SpriteKeysAreWrittenOnlyWhenTheKeyInEffectChanges) {
  auto clip = std::make_shared<AnimationClip>("tail");
  for (int frame = 0; frame < 4; ++frame) {
    clip->AddSpriteKey("Hand", 0.25f * static_cast<float>(frame), "tail" + std::to_string(frame + 1));
  }
  // Gives the fourth name its quarter second. The last key is at 0.75, and without a longer set
  // length the loop would turn over there.
  clip->SetLength(1.0f);
  clip->AddDepthKey("Hand", 0.0f, 7.0f);
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Wag", clip, true);
  Add(controller);

  // Sixteen frames are 2 s: four names in each of two turns, and a ninth entry from the start of
  // the third. The depth has a single key and never changes, so it is written once in all.
  Frames(16);  // two turns at two frames a key
  EXPECT_EQ(sprite.names, (std::vector<std::string>{"tail1", "tail2", "tail3", "tail4", "tail1", "tail2", "tail3",
                                                    "tail4", "tail1"}));
  EXPECT_EQ(sprite.depth, 7.0f);
  EXPECT_EQ(sprite.depthWrites, 1);
}

TEST_F(AnimatorTest, ADestroyedTargetIsSkippedWhileTheOtherTracksPlayOn) {
  auto clip = Slide("both", 0, 1, 1);
  // The empty path stands for the object that carries the Animator, here root, which goes on
  // existing when the hand is destroyed.
  clip->AddPositionKey("", 0.0f, {0, 0, 0}).AddPositionKey("", 1.0f, {0, 2, 0});
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Both", clip, true);
  Animator& animator = Add(controller);

  Frames(2);
  scene.Destroy(hand);
  Frames(2);
  EXPECT_NEAR(root.LocalPosition().y, 1.0f, kTolerance);
  // Starting the clip again with the hand gone must work too. A target that was destroyed logs no
  // error, unlike a path that was not found.
  animator.Play("Both");
  Frames(1);
  EXPECT_NEAR(root.LocalPosition().y, 0.25f, kTolerance);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(AnimatorTest, InATemplateTheClipFindsChildrenMadeAfterTheAnimator) {
  auto controller = std::make_shared<AnimatorController>();
  auto clip = std::make_shared<AnimationClip>("wave");
  clip->AddPositionKey("Arm/Hand", 0.0f, {1, 0, 0}).AddPositionKey("Arm/Hand", 1.0f, {2, 0, 0});
  clip->AddPositionKey("Arm/Finger", 0.0f, {0, 0, 0});
  controller->AddState("Wave", clip, true);

  const engine::Template wave("Wave", [controller](engine::Scene& s, SceneObject& parent) -> SceneObject& {
    SceneObject& top = s.CreateObject("Waver", &parent);
    // Play is called before Arm and Hand exist, so a lookup at this point could not find them. The
    // first pose still has to be in place when Instantiate returns.
    top.AddComponent<Animator>(controller).Play("Wave");
    SceneObject& arm = s.CreateObject("Arm", &top);
    s.CreateObject("Hand", &arm);
    return top;
  });
  SceneObject& made = scene.Instantiate(wave);
  SceneObject* waving = made.FindChild("Arm/Hand");
  ASSERT_NE(waving, nullptr);
  EXPECT_EQ(waving->LocalPosition().x, 1.0f);

  Frames(4);
  EXPECT_NEAR(waving->LocalPosition().x, 1.5f, kTolerance);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Animator on 'Waver': clip 'wave' animates 'Arm/Finger', which is not there"));
}

// --- A whole hint -------------------------------------------------------------

// How the drag hint drives its hand: events at the key moments call back, and
// stopping mid-press resets the triggers and rests the hand.
class DragHintScenario : public AnimatorTest {
 protected:
  std::shared_ptr<AnimatorController> Controller() {
    auto press = Slide("press", 0, 1, 0.5f);
    press->AddEvent(0.25f, "Taken");
    auto release = Slide("release", 1, 0, 0.5f);
    // UnpressFinished lies on the clip's very end, where OnEnd also leaves for Idle, so the event
    // has to run before the state changes.
    release->AddEvent(0.125f, "VisualUnpressed").AddEvent(0.5f, "UnpressFinished");

    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Slide("idle", 0, 0, 1), true).OnTrigger("Press", "Press");
    controller->AddState("Press", press).OnEnd("Hold");
    controller->AddState("Hold", Slide("hold", 1, 1, 1), true).OnTrigger("Unpress", "Release");
    controller->AddState("Release", release).OnEnd("Idle");
    return controller;
  }

  Animator& Start() {
    Animator& animator = Add(Controller());
    for (const char* name : {"Taken", "VisualUnpressed", "UnpressFinished"}) Note(animator, name);
    return animator;
  }
};

TEST_F(DragHintScenario, PressHoldReleaseCallsBackAtEachKeyMoment) {
  Animator& animator = Start();
  Frames(1);
  animator.SetTrigger("Press");
  Frames(6);  // Taken 0.25 s into the press; the press ends at frame 5
  EXPECT_TRUE(animator.IsInState("Hold"));
  animator.SetTrigger("Unpress");
  // Unpress is taken at frame 8, so VisualUnpressed at 0.125 s runs in that same frame and
  // UnpressFinished at 0.5 s in frame 11. The last two frames are spent in Idle.
  Frames(6);

  EXPECT_EQ(Take(), (Journal{"Taken@3", "VisualUnpressed@8", "UnpressFinished@11"}));
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(HandX(), 0.0f);
}

TEST_F(DragHintScenario, StoppingMidPressRestsTheHandAndNothingMoreIsCalled) {
  Animator& animator = Start();
  animator.SetTrigger("Press");
  // One frame puts the press at 0.125 s, short of Taken at 0.25, with the hand already at x =
  // 0.25. Play then has to bring it back to 0, and the twelve frames after that would show any
  // event still pending from the old clip.
  Frames(1);
  animator.ResetTrigger("Press");
  animator.ResetTrigger("Unpress");
  animator.Play("Idle");
  Frames(12);

  EXPECT_EQ(Take(), Journal{});
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(HandX(), 0.0f);
}

}  // namespace
