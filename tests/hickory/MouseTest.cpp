/*
 * Drives a Mouse through a hand-stepped scene and checks which sprite each body part shows at
 * which step. The fixture builds a mouse with its parts and a made-up atlas, takes one zero-length
 * frame so that it settles in its rest pose, and then counts fixed steps from zero. Tests start an
 * animation, step the scene and compare sprite names, visibility and callback steps with numbers
 * worked out from the timer interval. The counter and the scene must therefore advance together,
 * and a rebuilt mouse must start again from step zero.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "hickory/Mouse.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace {

using namespace std::chrono_literals;
using hickory::Mouse;
using Frames = std::vector<std::string>;

// Timers count down on the 20 ms fixed step and tick on the first step past
// their interval: an interval of I ticks every I / 20 + 1 steps. A timer made
// between frames starts counting one frame later.
constexpr int StepsPerTick(engine::Duration interval) { return static_cast<int>(interval.count() / 20 + 1); }
// For example, 150 ms gives 150 / 20 + 1 = 8 steps per tick and a first tick at step 9; 70 ms
// gives 4 and 5, and 40 ms gives 3 and 4.
constexpr int FirstTickStep(engine::Duration interval) { return 1 + StepsPerTick(interval); }

// The sprite names, spelling included, are the ones the expectations below compare with, so a
// renamed sprite has to change in both places. With withPawFrameZero set, the eating paws also get
// a frame 0, which lets the eating test compare an atlas that has the frame with one that lacks
// it.
std::shared_ptr<toolkit::Atlas> MouseAtlas(bool withPawFrameZero) {
  auto atlas = std::make_shared<toolkit::Atlas>("Mouse", nullptr);
  auto add = [&](const std::string& name, float width = 100, float height = 100) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.rect = {0, 0, width, height};
    atlas->AddSprite(sprite);
  };
  add("headSpeak");
  for (int i = 1; i <= 7; ++i) add("headEat" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) add("eye" + std::to_string(i));
  add("eyeSpeak");
  for (int i = 1; i <= 3; ++i) add("earLeft" + std::to_string(i));
  for (int i = 1; i <= 3; ++i) add("earRight" + std::to_string(i));
  for (int i = 1; i <= 5; ++i) add("mouthSpeak" + std::to_string(i));
  add("mouthEat");
  for (int i = 1; i <= 3; ++i) add("handLeft_" + std::to_string(i));
  for (int i = 1; i <= 3; ++i) add("handRihgt_" + std::to_string(i));
  for (int i = withPawFrameZero ? 0 : 1; i <= 3; ++i) {
    add("eatHandBottom" + std::to_string(i));
    add("eatHandTop" + std::to_string(i));
  }
  for (int kind = 1; kind <= 4; ++kind) {
    // Cheese is 180 by 140 while the other sprites are 100 by 100, so a test can see that the
    // widget took the cheese's own size.
    for (int i = 1; i <= 4; ++i) add("cheese" + std::to_string(kind) + "_" + std::to_string(i), 180, 140);
  }
  for (int i = 1; i <= 4; ++i) add("tail" + std::to_string(i));
  return atlas;
}

class MouseTest : public ::testing::Test {
 protected:
  // Declared before the scene, so it already exists while the scene's objects are built and
  // outlives them.
  engine::LogCapture log;
  engine::Scene scene{1};
  engine::SceneObject& root = scene.CreateObject("Mouse");
  Mouse* mouse = nullptr;
  // Fixed steps taken since the last Build; the expected tick steps are counted from here.
  int step = 0;

  void SetUp() override { Build(false); }

  // Adds a new mouse under root and points mouse at it. An earlier mouse is not removed, so a test
  // that calls this again has several in its scene and follows the newest. The parts have to be
  // assigned before the zero-length frame below, because the rest pose is set on these widgets.
  void Build(bool withPawFrameZero) {
    engine::SceneObject& object = scene.CreateObject("Mouse", &root);
    mouse = &object.AddComponent<Mouse>();
    mouse->MouseAtlas = MouseAtlas(withPawFrameZero);
    auto part = [&](const char* name) {
      auto& widget = scene.CreateObject(name, &object).AddComponent<toolkit::SpriteWidget>();
      widget.SetAtlas(mouse->MouseAtlas);
      return engine::Ref<toolkit::SpriteWidget>(widget);
    };
    mouse->Tail = part("Tail");
    mouse->EarLeft = part("EarLeft");
    mouse->EarRight = part("EarRight");
    mouse->Head = part("Head");
    mouse->Eyes = part("Eyes");
    mouse->Mouth = part("Mouth");
    mouse->HandsBottom = part("HandsBottom");
    mouse->Cheese = part("Cheese");
    mouse->HandsTop = part("HandsTop");
    // Indexed by paw frame 0 to 3: frames 0 and 1 share the height 150, frame 2 has 205 and frame
    // 3 has 258.
    mouse->CheesePositions = {{0, 150, 0}, {0, 150, 0}, {0, 205, 0}, {0, 258, 0}};
    // The first frame takes the rest pose; from here on every frame is one fixed step.
    scene.Step(0.0);
    // Without this reset, a second Build inside one test would inherit a counter already past the
    // expected steps, and loops that step up to a given number would not step at all.
    step = 0;
  }

  // Keeps the counter equal to the fixed steps taken. A direct scene.Step(0.0) passes no time and
  // is left out of the count.
  void Step() {
    ++step;
    scene.Step(engine::Time::kFixedStep);
  }

  // Every sprite `part` changes to in the next `count` steps.
  Frames Changes(const engine::Ref<toolkit::SpriteWidget>& part, int count) {
    Frames seen;
    // The sprite shown at the start is the baseline and is not reported, and a sprite that stays
    // for several ticks is listed once.
    std::string last = part->SpriteName();
    for (int i = 0; i < count; ++i) {
      Step();
      if (part->SpriteName() == last) continue;
      last = part->SpriteName();
      seen.push_back(last);
    }
    return seen;
  }

  // A hidden part keeps its sprite name, so visibility has to be read from the active flag and not
  // from the sprite.
  static bool Shown(const engine::Ref<toolkit::SpriteWidget>& part) { return part->Object().ActiveSelf(); }

  int TimerCount() const { return static_cast<int>(mouse->Object().GetComponents<tovrin::DispatcherTimer>().size()); }
};

TEST_F(MouseTest, RestsWithItsOwnEyesAndEmptyPawsBeforeItsFirstFrame) {
  EXPECT_EQ(mouse->Head->SpriteName(), "headSpeak");
  EXPECT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak1");
  EXPECT_EQ(mouse->HandsBottom->SpriteName(), "handLeft_1");
  EXPECT_EQ(mouse->HandsTop->SpriteName(), "handRihgt_1");
  EXPECT_EQ(mouse->Tail->SpriteName(), "tail1");
  EXPECT_EQ(mouse->EarRight->SpriteName(), "earRight1");
  // Eyes and Cheese are widgets of their own that stay hidden at rest; a blink or a speech brings
  // in the eyes, and holding or eating brings in the cheese.
  EXPECT_FALSE(Shown(mouse->Eyes));
  EXPECT_FALSE(Shown(mouse->Cheese));
}

// Runs the three animations one after another on the same mouse, without a rebuild. The lists
// spell out the swings: the tail goes 2 3 4 3 2 1 twice, the ears 2 3 2 1 three times and the
// claps 2 3 2 1 five times.
TEST_F(MouseTest, TailEarsAndClapsSwingTheirCountAndComeBackToRest) {
  struct Case {
    const char* name;
    std::function<void()> start;
    engine::Ref<toolkit::SpriteWidget> part;
    Frames frames;
  };
  const Case cases[] = {
      {"tail", [&] { mouse->TailAnimation(); }, mouse->Tail,
       {"tail2", "tail3", "tail4", "tail3", "tail2", "tail1", "tail2", "tail3", "tail4", "tail3", "tail2", "tail1"}},
      {"ears", [&] { mouse->EarsAnimation(); }, mouse->EarLeft,
       {"earLeft2", "earLeft3", "earLeft2", "earLeft1", "earLeft2", "earLeft3", "earLeft2", "earLeft1", "earLeft2",
        "earLeft3", "earLeft2", "earLeft1"}},
      {"claps", [&] { mouse->ApplauseAnimation(); }, mouse->HandsTop,
       {"handRihgt_2", "handRihgt_3", "handRihgt_2", "handRihgt_1", "handRihgt_2", "handRihgt_3", "handRihgt_2",
        "handRihgt_1", "handRihgt_2", "handRihgt_3", "handRihgt_2", "handRihgt_1", "handRihgt_2", "handRihgt_3",
        "handRihgt_2", "handRihgt_1", "handRihgt_2", "handRihgt_3", "handRihgt_2", "handRihgt_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The start must leave the part on its first sprite: Changes reads its baseline after this
    // call, so a jump to frame 2 here would go missing from the list.
    c.start();
    // One frame per 150 ms tick; the last tick puts the part back at rest and stops.
    const int ticks = static_cast<int>(c.frames.size());
    // For the tail's 12 frames the last tick falls 9 + 11 * 8 = 97 steps after the start. The 40
    // extra steps leave room for five more ticks, so an animation that failed to stop would add
    // sprites and fail the comparison.
    EXPECT_EQ(Changes(c.part, FirstTickStep(150ms) + (ticks - 1) * StepsPerTick(150ms) + 40), c.frames);
  }
  // The ears move as one, and clapping let go of the cheese.
  EXPECT_EQ(mouse->EarRight->SpriteName(), "earRight1");
  EXPECT_EQ(mouse->HandsBottom->SpriteName(), "handLeft_1");
  EXPECT_FALSE(Shown(mouse->Cheese));
}

// No step is taken between the calls and the checks, so both changes must happen inside
// ApplauseAnimation itself and not wait for its first tick.
TEST_F(MouseTest, ClappingHidesAHeldCheeseAtOnce) {
  mouse->SetCheese(2);
  ASSERT_TRUE(Shown(mouse->Cheese));
  mouse->ApplauseAnimation();
  EXPECT_FALSE(Shown(mouse->Cheese));
  EXPECT_EQ(mouse->HandsBottom->SpriteName(), "handLeft_1");
}

// The whole blink takes 4 + 8 * 3 = 28 steps, a length that the tests mixing blinks with speech
// and idling build on.
TEST_F(MouseTest, ABlinkLowersAndLiftsTheLidsThenHidesTheEyes) {
  mouse->BlinkingAnimation();
  EXPECT_TRUE(Shown(mouse->Eyes));
  Frames seen;
  // The bound of 60 ends the loop for a blink that does not hide the eyes, so the checks below
  // fail instead of the test hanging.
  while (step < 60 && Shown(mouse->Eyes)) {
    Step();
    if (seen.empty() || seen.back() != mouse->Eyes->SpriteName()) seen.push_back(mouse->Eyes->SpriteName());
  }
  EXPECT_EQ(seen, (Frames{"eye1", "eye2", "eye3", "eye4", "eye5", "eye4", "eye3", "eye2", "eye1"}));
  EXPECT_FALSE(Shown(mouse->Eyes));
  // Eight frames, then the tick that hides them.
  EXPECT_EQ(step, FirstTickStep(40ms) + 8 * StepsPerTick(40ms));
}

// The mouth frames are sampled at each 70 ms tick of the speech, which the
// fixed step makes 80 ms long: the frames are counted by that, so that the
// mouth stops when the voice does.
struct SpeechCase {
  const char* name;
  engine::Duration duration;
  // Expected mouthSpeak frame at each tick, so the length of the list is also the expected tick
  // count. The last entry stands for the closing tick, which is checked apart from the list.
  std::vector<int> mouth;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.name; }

class MouseSpeechTest : public MouseTest, public ::testing::WithParamInterface<SpeechCase> {};

// The number of ticks is the length divided by 80 ms and rounded up, and the mouth moves in what
// is left before the last ten: 1400 ms gives 17.5, so 18 ticks, eight moving and ten closed. The
// callback comes on the last tick itself, not one tick later.
TEST_P(MouseSpeechTest, MovesTheMouthOneFramePerTickAndRestsClosedForTheLastTenThenCallsBack) {
  const SpeechCase& c = GetParam();
  // Zero stands for not called yet; the first tick comes at step 5, so a call from a tick stores a
  // larger number.
  int calledAt = 0;
  mouse->SpeakAnimation(c.duration, [&] { calledAt = step; });
  EXPECT_EQ(mouse->Eyes->SpriteName(), "eyeSpeak");
  EXPECT_TRUE(Shown(mouse->Eyes));

  std::vector<int> mouth;
  const int ticks = static_cast<int>(c.mouth.size());
  for (int tick = 0; tick < ticks; ++tick) {
    // Samples fall right on the ticks, at steps 5, 9, 13 and so on; 18 ticks end at step 5 + 17 *
    // 4 = 73.
    const int tickStep = FirstTickStep(70ms) + tick * StepsPerTick(70ms);
    while (step < tickStep) Step();
    // The last tick closes the mouth and calls back at once.
    if (tick + 1 < ticks) {
      EXPECT_EQ(calledAt, 0) << "tick " << tick;
      // Takes the frame number from the last character, which works because the mouth frames have
      // a single digit.
      mouth.push_back(mouse->Mouth->SpriteName().back() - '0');
    }
  }
  EXPECT_EQ(mouth, std::vector<int>(c.mouth.begin(), c.mouth.end() - 1));
  EXPECT_EQ(calledAt, FirstTickStep(70ms) + (ticks - 1) * StepsPerTick(70ms));
  EXPECT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak1");
  EXPECT_FALSE(Shown(mouse->Eyes));
  EXPECT_FALSE(mouse->IsSpeaking());
}

// The rows cover the edges of the tick count. 500 ms is 6.25 frames of 80 ms, so 7 ticks, fewer
// than the ten closed ones, and the mouth stays shut. 2800 ms divides evenly into 35 ticks, 25
// moving and ten closed, which shows that an exact fit gets no extra tick.
INSTANTIATE_TEST_SUITE_P(
    Durations, MouseSpeechTest,
    ::testing::Values(SpeechCase{"HalfASecondStaysClosed", 500ms, {1, 1, 1, 1, 1, 1, 1}},
                      SpeechCase{"OnePointFourSeconds", 1400ms, {2, 3, 4, 3, 2, 3, 4, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                      // A part of a frame still gets its frame: ceil(1.5 s / 80 ms).
                      SpeechCase{"OnePointFiveSeconds",
                                 1500ms,
                                 {2, 3, 4, 3, 2, 3, 4, 5, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
                      // Every third syllable is the short one.
                      SpeechCase{"TwoPointEightSeconds",
                                 2800ms,
                                 {2, 3, 4, 3, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 1,
                                  2, 3, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Twenty steps put the first speech four ticks in, far from its end at step 73. The 200 steps that
// follow are enough for either speech to finish, so a count of 0 means that the first callback was
// dropped and is not just late.
TEST_F(MouseTest, ANewSpeechReplacesTheRunningOneWhoseCallbackNeverComes) {
  int first = 0;
  int second = 0;
  mouse->SpeakAnimation(1400ms, [&] { ++first; });
  for (int i = 0; i < 20; ++i) Step();
  mouse->SpeakAnimation(500ms, [&] { ++second; });
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// Stopping differs from ending: the mouth keeps the frame it had and no rest sprite is set. At the
// third tick, step 5 + 2 * 4 = 13, the mouth shows frame 4, so a return to the closed frame 1
// would be noticed.
TEST_F(MouseTest, StoppingASpeechFreezesTheMouthAndNeverCallsBack) {
  int called = 0;
  mouse->SpeakAnimation(1400ms, [&] { ++called; });
  while (step < FirstTickStep(70ms) + 2 * StepsPerTick(70ms)) Step();
  ASSERT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak4");
  mouse->StopSpeakAnimation();
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak4");
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(mouse->IsSpeaking());
}

TEST_F(MouseTest, ASpeechWithoutLengthEndsAtOnceAndCallsBackAtOnce) {
  for (const engine::Duration length : {0ms, -250ms}) {
    SCOPED_TRACE(length.count());
    int running = 0;
    mouse->SpeakAnimation(1400ms, [&] { ++running; });
    // Twelve steps cover two ticks, so the running speech has its mouth open when the empty one
    // replaces it.
    for (int i = 0; i < 12; ++i) Step();

    int called = 0;
    mouse->SpeakAnimation(length, [&] { ++called; });
    // No step has passed since the call, so the callback must run before SpeakAnimation returns,
    // for zero and for negative lengths alike.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak1");
    EXPECT_FALSE(Shown(mouse->Eyes));
    EXPECT_FALSE(mouse->IsSpeaking());

    // The speech it replaced is gone with its callback, and nothing else follows.
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(running, 0);
  }
  // Without a callback it simply ends.
  mouse->SpeakAnimation(0ms);
  EXPECT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak1");
}

TEST_F(MouseTest, ABlinkWaitsForTheSpeechAndASpeechCutsABlinkShort) {
  mouse->SpeakAnimation(1400ms);
  Step();
  mouse->BlinkingAnimation();
  // A blink lasts 28 steps and this speech 73, so 30 steps would show a whole blink if it were not
  // held back, with the speech still running.
  for (int i = 0; i < 30; ++i) {
    Step();
    ASSERT_EQ(mouse->Eyes->SpriteName(), "eyeSpeak") << "step " << step;
  }

  // Let the speech end, start a blink, and speak in the middle of it.
  for (int i = 0; i < 200; ++i) Step();
  mouse->BlinkingAnimation();
  // Eight steps pass the blink's ticks at 4 and 7, so the lids have left their first frame. The 20
  // steps checked after the speech starts reach step 28 of the old blink, when it would have
  // hidden the eyes.
  for (int i = 0; i < 8; ++i) Step();
  ASSERT_NE(mouse->Eyes->SpriteName(), "eye1");
  mouse->SpeakAnimation(1400ms);
  for (int i = 0; i < 20; ++i) {
    Step();
    ASSERT_EQ(mouse->Eyes->SpriteName(), "eyeSpeak") << "step " << step;
  }
}

// Eating takes three chewing cycles of seven ticks, and a 22nd tick puts the mouse back at rest
// and calls back, at step 9 + 21 * 8 = 177. Both atlases must give the same timing; they differ in
// the paw sprite on the last two ticks of a cycle.
TEST_F(MouseTest, EatingShowsTheBitesInTurnAndCallsBackOnceAfterTheLastTick) {
  for (const bool withPawFrameZero : {false, true}) {
    SCOPED_TRACE(withPawFrameZero ? "atlas with paw frame 0" : "atlas without paw frame 0");
    Build(withPawFrameZero);
    int called = 0;
    int calledAt = 0;
    mouse->EatAnimation(3, [&] {
      ++called;
      calledAt = step;
    });
    EXPECT_EQ(mouse->Head->SpriteName(), "headEat1");
    EXPECT_EQ(mouse->Mouth->SpriteName(), "mouthEat");
    EXPECT_EQ(mouse->Cheese->SpriteName(), "cheese3_1");
    EXPECT_TRUE(Shown(mouse->Cheese));

    Frames cheese;
    Frames paws;
    std::vector<float> heights;
    for (int tick = 1; tick <= 22; ++tick) {
      const int tickStep = FirstTickStep(150ms) + (tick - 1) * StepsPerTick(150ms);
      while (step < tickStep) Step();
      // The last tick has already reset the parts, so sampling it would add rest sprites to the
      // lists.
      if (tick == 22) break;
      if (cheese.empty() || cheese.back() != mouse->Cheese->SpriteName()) cheese.push_back(mouse->Cheese->SpriteName());
      paws.push_back(mouse->HandsTop->SpriteName());
      heights.push_back(mouse->Cheese->Object().LocalPosition().y);
    }
    EXPECT_EQ(cheese, (Frames{"cheese3_1", "cheese3_2", "cheese3_3", "cheese3_4"}));
    // Ticks 1 to 7: paw frames 1 2 3 2 1 0 0; without frame 0 the paws and cheese hold still.
    const std::string still = withPawFrameZero ? "eatHandTop0" : "eatHandTop1";
    EXPECT_EQ(Frames(paws.begin(), paws.begin() + 7),
              (Frames{"eatHandTop1", "eatHandTop2", "eatHandTop3", "eatHandTop2", "eatHandTop1", still, still}));
    // The cheese follows the paws and drifts up by 11 per chewing cycle.
    EXPECT_FLOAT_EQ(heights[2], 258.0f);   // tick 3, paw 3, first cycle
    // Index n holds tick n + 1. Tick 9 is the second of its cycle (9 - 7 = 2), so the height is
    // entry 2 of CheesePositions plus one drift; tick 17 is the third of its cycle (17 - 14 = 3),
    // so entry 3 plus two drifts.
    EXPECT_FLOAT_EQ(heights[8], 205.0f + 11.0f);  // tick 9, paw 2, second cycle
    EXPECT_FLOAT_EQ(heights[16], 258.0f + 22.0f);  // tick 17, paw 3, third cycle

    EXPECT_EQ(called, 1);
    EXPECT_EQ(calledAt, FirstTickStep(150ms) + 21 * StepsPerTick(150ms));
    EXPECT_EQ(mouse->Head->SpriteName(), "headEat1");
    EXPECT_EQ(mouse->Mouth->SpriteName(), "mouthSpeak1");
    EXPECT_EQ(mouse->HandsBottom->SpriteName(), "handLeft_1");
    EXPECT_EQ(mouse->Cheese->SpriteName(), "cheese3_1");
    EXPECT_FALSE(Shown(mouse->Cheese));
    for (int i = 0; i < 100; ++i) Step();
    EXPECT_EQ(called, 1);
  }
}

TEST_F(MouseTest, HoldingACheeseShowsItWholeInThePawsAtItsOwnSize) {
  // A wrong size set beforehand shows that SetCheese resizes the widget to the sprite and does not
  // keep the old dimensions.
  mouse->Cheese->SetDimensions(10, 10);
  mouse->SetCheese(4);
  EXPECT_EQ(mouse->HandsBottom->SpriteName(), "eatHandBottom1");
  EXPECT_EQ(mouse->HandsTop->SpriteName(), "eatHandTop1");
  EXPECT_EQ(mouse->Cheese->SpriteName(), "cheese4_1");
  EXPECT_TRUE(Shown(mouse->Cheese));
  EXPECT_EQ(mouse->Cheese->Object().LocalPosition(), (engine::Vector3{0, 150, 0}));
  EXPECT_EQ(mouse->Cheese->Width(), 180);
  EXPECT_EQ(mouse->Cheese->Height(), 140);
}

// An empty position list is logged as an error and is not fatal: the call returns and the cheese
// keeps its place. The position 5, 6 appears nowhere in the usual list, so a move would be seen.
TEST_F(MouseTest, WithoutCheesePositionsTheCheeseStaysPutAndTheSceneIsTold) {
  mouse->CheesePositions.clear();
  mouse->Cheese->Object().SetLocalPosition({5, 6, 0});
  mouse->SetCheese(1);
  EXPECT_EQ(mouse->Cheese->Object().LocalPosition(), (engine::Vector3{5, 6, 0}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CheesePositions"));
}

TEST_F(MouseTest, IdlingBlinksAndMovesOnItsOwnTimersUntilStoppedOrHidden) {
  mouse->SetBlinkingPeriod(0.3f);
  mouse->SetRegularAnimationPeriod(0.5f);
  // Starting again replaces the idle timers rather than adding to them.
  for (int i = 0; i < 3; ++i) mouse->StartRegularAnimations();
  EXPECT_EQ(TimerCount(), 2);

  bool blinked = false;
  bool moved = false;
  for (int i = 0; i < 40; ++i) {
    Step();
    blinked = blinked || Shown(mouse->Eyes);
    // Tail and ears are both accepted, since the test does not fix which movement an idle tick
    // starts.
    moved = moved || mouse->Tail->SpriteName() != "tail1" || mouse->EarLeft->SpriteName() != "earLeft1";
  }
  EXPECT_TRUE(blinked);
  EXPECT_TRUE(moved);

  // Stopped: the animations that run finish, and nothing new starts.
  mouse->StopRegularAnimations();
  // Forty steps outlast a 28-step blink that had only just begun, so after them the eyes must stay
  // hidden.
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_FALSE(Shown(mouse->Eyes));
  for (int i = 0; i < 100; ++i) {
    Step();
    ASSERT_FALSE(Shown(mouse->Eyes));
  }

  // Hidden with its page: the idle timers go.
  mouse->StartRegularAnimations();
  mouse->Object().SetActive(false);
  // A frame without time passes while the mouse is inactive, so that it can react to being hidden
  // before it is shown again.
  scene.Step(0.0);
  mouse->Object().SetActive(true);
  // Becoming active does not resume idling: 100 steps are 2 s, and a blink in them would mean that
  // a timer survived or was started again.
  for (int i = 0; i < 100; ++i) {
    Step();
    ASSERT_FALSE(Shown(mouse->Eyes));
  }
}

}  // namespace
