/*
 * Animates the mouse by changing sprite names, visibility and positions from timer ticks. Each
 * animation sets its first frame directly, then puts a looped timer in its own slot; the tick
 * carries its counters in the lambda and stops the timer when the sequence is over. Speaking and
 * eating restore a resting look and then call back. Idling adds two slower timers that only start
 * blinks and tail or ear swings. Animations that share a part must give way to each other: speech
 * stops a blink, and no blink starts during speech, because both use the eyes.
 */
#include "hickory/Mouse.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "TovrinLib/Core/Timer/DispatcherTimer.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "hickory/GameConsts.h"

namespace hickory {

namespace {

using tovrin::DispatcherTimer;
using Part = engine::Ref<toolkit::SpriteWidget>;

constexpr int kBlinkTopFrame = 5;
constexpr int kSpeakTopFrame = 5;
constexpr int kSpeakShortSyllableTop = 4;
constexpr int kSpeakShortSyllableBottom = 2;
// Every third syllable is a short one.
constexpr int kShortSyllableEvery = 3;
// The mouth rests closed for this many frames at the end of a speech.
constexpr std::size_t kClosedFramesAtEnd = 10;
constexpr int kChewCycle = 7;

// A part that is not set in the scene is skipped, so the animations run with the remaining parts.
void ShowSprite(const Part& part, const std::string& name) {
  if (part) part->SetSpriteName(name);
}

void SetShown(const Part& part, bool shown) {
  if (part) part->Object().SetActive(shown);
}

// Kind 2 gives "cheese2_", to which a bite frame is added, as in "cheese2_1". The kind is not
// checked here.
std::string CheesePrefix(int cheeseKind) { return "cheese" + std::to_string(cheeseKind) + "_"; }

// Every animation of the mouse repeats until it stops itself.
constexpr bool kLooped = true;

}  // namespace

void Mouse::OnStart() { Init(); }

void Mouse::OnDestroy() {
  // The ticks capture this mouse, so none may run after it is gone. A new timer slot has to be
  // added to this list.
  for (tovrin::TimerSlot* timer : {&_tailAnimator, &_applauseAnimator, &_blinkingAnimator, &_earsAnimator,
                                   &_eatAnimator, &_speakAnimator, &_regularBlinkingAnimator, &_regularAnimator}) {
    timer->Clear();
  }
}

// Sets sprites and visibility only. Timers that are already running go on and draw over this pose
// with their next tick.
void Mouse::Init() {
  ShowSprite(Head, "headSpeak");
  ShowSprite(Eyes, "eye1");
  SetShown(Eyes, false);
  ShowSprite(EarLeft, "earLeft1");
  ShowSprite(EarRight, "earRight1");
  ShowSprite(Mouth, "mouthSpeak1");
  ShowSprite(HandsBottom, "handLeft_1");
  ShowSprite(HandsTop, "handRihgt_1");
  ShowSprite(Cheese, "cheese1_1");
  SetShown(Cheese, false);
  ShowSprite(Tail, "tail1");
}

// --- Timers -------------------------------------------------------------------

// --- Swinging parts -------------------------------------------------------------

void Mouse::StartSwing(tovrin::TimerSlot& timer, const Swing& swing, Part partA, Part partB) {
  // Callers have already shown frame 1, so counting starts there and the first tick shows frame 2.
  struct State {
    int index = 1;
    int step = 1;
    int loops = 0;
  };
  // Captures copies, because the Swing passed in is a temporary while the ticks run long after
  // this method returns.
  auto show = [swing, partA, partB](int frame) {
    ShowSprite(partA, swing.prefixA + std::to_string(frame));
    if (!swing.prefixB.empty()) ShowSprite(partB, swing.prefixB + std::to_string(frame));
  };
  // The index walks up to the top frame and back, and each return to 1 uses up a loop. For the
  // tail, with top 4 and 2 loops, the ticks show 2 3 4 3 2 1 2 3 4 3 2 1, and the twelfth stops
  // the timer.
  timer.Replace(*this, kSwingInterval, kLooped, [show, swing, state = State{1, 1, swing.loops}](DispatcherTimer& t) mutable {
    state.index += state.step;
    if (state.index <= 1) {
      // The loop count is tested before it is lowered, so a value of 1 means the swing now ending
      // is the last.
      if (state.loops < 2) {
        t.Stop();
        show(1);
        return;
      }
      state.step = 1;
      --state.loops;
    } else if (state.index >= swing.topFrame) {
      state.step = -1;
    }
    show(state.index);
  }).Begin();
}

void Mouse::TailAnimation() {
  ShowSprite(Tail, "tail1");
  StartSwing(_tailAnimator, Swing{"tail", "", 4, 2}, Tail, nullptr);
}

void Mouse::EarsAnimation() {
  ShowSprite(EarLeft, "earLeft1");
  ShowSprite(EarRight, "earRight1");
  StartSwing(_earsAnimator, Swing{"earLeft", "earRight", 3, 3}, EarLeft, EarRight);
}

void Mouse::ApplauseAnimation() {
  ShowSprite(HandsBottom, "handLeft_1");
  ShowSprite(HandsTop, "handRihgt_1");
  // Clapping needs the paws, so any cheese they hold is hidden first.
  SetShown(Cheese, false);
  StartSwing(_applauseAnimator, Swing{"handLeft_", "handRihgt_", 3, 5}, HandsBottom, HandsTop);
}

// --- Blinking and speaking -----------------------------------------------------

bool Mouse::IsSpeaking() const { return _speakAnimator && _speakAnimator->IsEnabled; }

void Mouse::BlinkingAnimation() {
  if (IsSpeaking()) return;

  SetShown(Eyes, true);
  ShowSprite(Eyes, "eye1");
  struct State {
    int index = 1;
    int step = 1;
  };
  // Shows eye frames 2 3 4 5 4 3 2 1. The ninth tick reaches 0 and hides the eyes, which are
  // visible only during a blink or a speech.
  _blinkingAnimator.Replace(*this, kBlinkInterval, kLooped, [eyes = Eyes, state = State{}](DispatcherTimer& t) mutable {
    state.index += state.step;
    if (state.index <= 0) {
      SetShown(eyes, false);
      t.Stop();
      return;
    }
    if (state.index >= kBlinkTopFrame) state.step = -1;
    ShowSprite(eyes, "eye" + std::to_string(state.index));
  }).Begin();
}

// Plans the whole speech in advance. With every third syllable short, starting with the first, the
// frames run 2 3 4 3 2, then 3 4 5 4 3 2 1, then 2 3 4 5 4 3 2 1, and so on. A duration of zero or
// less gives no frames.
std::vector<int> Mouse::SpeakFrames(engine::Duration duration) {
  std::vector<int> frames;
  int a = 1;
  int step = 1;
  int syllables = 0;
  // The timer ticks on whole fixed steps, so a 70 ms frame lasts 80 ms: count
  // the frames by that, or the mouth goes on moving after the voice stops.
  const auto fixedStep =
      std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(engine::Time::kFixedStep));
  // Rounds the interval up to whole steps in integer arithmetic: with a 20 ms step, (70 + 20 - 1)
  // / 20 is 4 steps, or 80 ms.
  const engine::Duration tick = (kSpeakFrameInterval + fixedStep - engine::Duration{1}) / fixedStep * fixedStep;
  for (engine::Duration elapsed{0}; elapsed < duration; elapsed += tick) {
    a += step;
    frames.push_back(a);
    const bool shortSyllable = syllables % kShortSyllableEvery == 0;
    if (step > 0) {
      if (a >= kSpeakTopFrame || (a >= kSpeakShortSyllableTop && shortSyllable)) step = -1;
    } else if (a <= 1 || (a <= kSpeakShortSyllableBottom && shortSyllable)) {
      step = 1;
      ++syllables;
    }
  }
  // The closing frames replace planned ones and add no time. At 80 ms a frame, a 1000 ms speech
  // has 13 frames, of which 3 move; one of 800 ms or less keeps the mouth closed throughout.
  const std::size_t closed = std::min(kClosedFramesAtEnd, frames.size());
  std::fill(frames.end() - static_cast<std::ptrdiff_t>(closed), frames.end(), 1);
  return frames;
}

void Mouse::SpeakAnimation(engine::Duration duration, Callback callback) {
  // A blink left running would change the eyes during the speech and hide them at its end.
  if (_blinkingAnimator) _blinkingAnimator->Stop();
  ShowSprite(Head, "headSpeak");
  ShowSprite(Mouth, "mouthSpeak1");
  SetShown(Eyes, true);
  ShowSprite(Eyes, "eyeSpeak");

  std::vector<int> frames = SpeakFrames(duration);
  if (frames.empty()) {
    // Nothing to say: the speech ends here, and a speech still running is
    // replaced without its callback, as a longer one would replace it.
    _speakAnimator.Clear();
    EndSpeech();
    if (callback) callback();
    return;
  }

  _speakAnimator.Replace(*this, kSpeakFrameInterval, kLooped,
           [this, frames = std::move(frames), callback = std::move(callback),
            next = std::size_t{0}](DispatcherTimer& t) mutable {
             ShowSprite(Mouth, "mouthSpeak" + std::to_string(frames[next]));
             ++next;
             if (next < frames.size()) return;
             // The callback comes last, since it may start another speech, and EndSpeech would
             // then overwrite the first sprites of that one.
             t.Stop();
             EndSpeech();
             if (callback) callback();
           })
      .Begin();
}

void Mouse::EndSpeech() {
  ShowSprite(Mouth, "mouthSpeak1");
  ShowSprite(Eyes, "eye1");
  SetShown(Eyes, false);
}

// EndSpeech is not run either, so the eyes keep their speaking sprite until another animation or
// Init changes them.
void Mouse::StopSpeakAnimation() {
  if (_speakAnimator) _speakAnimator->Stop();
}

// --- Cheese --------------------------------------------------------------------

engine::Vector3 Mouse::CheesePosition(int pawFrame) const {
  if (pawFrame >= 0 && static_cast<std::size_t>(pawFrame) < CheesePositions.size()) {
    return CheesePositions[static_cast<std::size_t>(pawFrame)];
  }
  // A missing entry is logged and the cheese's present position is used, so a short table does not
  // make it jump to the origin.
  engine::Log::Error(Describe() + ": CheesePositions has no entry " + std::to_string(pawFrame));
  return Cheese ? Cheese->Object().LocalPosition() : engine::Vector3{};
}

bool Mouse::AtlasHas(const std::vector<std::string>& names, const std::string& name) const {
  return std::find(names.begin(), names.end(), name) != names.end();
}

void Mouse::SetCheese(int cheeseKind) {
  ShowSprite(HandsBottom, "eatHandBottom1");
  ShowSprite(HandsTop, "eatHandTop1");
  if (!Cheese) return;
  SetShown(Cheese, true);
  ShowSprite(Cheese, CheesePrefix(cheeseKind) + "1");
  Cheese->Object().SetLocalPosition(CheesePosition(0));
  Cheese->MakePixelPerfect();
}

// Runs 22 ticks, three chewing cycles of 7 and one more, which ends in the resting pose with the
// cheese hidden. The sprite names are read from the atlas once, before the first tick.
void Mouse::EatAnimation(int cheeseKind, Callback callback) {
  const std::string prefix = CheesePrefix(cheeseKind);
  ShowSprite(HandsBottom, "eatHandBottom1");
  ShowSprite(HandsTop, "eatHandTop1");
  ShowSprite(Head, "headEat1");
  ShowSprite(Mouth, "mouthEat");
  SetShown(Cheese, true);
  ShowSprite(Cheese, prefix + "1");
  if (Cheese) Cheese->Object().SetLocalPosition(CheesePosition(0));

  std::vector<std::string> spriteNames = MouseAtlas ? MouseAtlas->SpriteNames() : std::vector<std::string>{};
  DispatcherTimer& timer = _eatAnimator.Replace(*this, kEatInterval, kLooped,
      [this, prefix, spriteNames = std::move(spriteNames), callback = std::move(callback),
       k = 0](DispatcherTimer& t) mutable {
        ++k;
        // The added 4 moves the bites to the middle of a cycle: ticks 1 and 2 show cheese frame 1,
        // and frames 2, 3 and 4 begin at ticks 3, 10 and 17.
        ShowSprite(Cheese, prefix + std::to_string((k + 4) / kChewCycle + 1));
        const int r = k % kChewCycle;
        ShowSprite(Head, "headEat" + std::to_string(r + 1));
        // Raises and lowers the paws within a cycle: remainders 0 to 6 give paw frames 0 1 2 3 2 1
        // 0.
        const int paw = r < 4 ? r : 6 - r;
        // The paws have no frame 0 in every atlas; without it they hold still.
        if (AtlasHas(spriteNames, "eatHandBottom" + std::to_string(paw))) {
          ShowSprite(HandsBottom, "eatHandBottom" + std::to_string(paw));
          ShowSprite(HandsTop, "eatHandTop" + std::to_string(paw));
          if (Cheese) {
            // The integer division counts finished cycles, 0 up to tick 6, 1 from tick 7 and 2
            // from tick 14. The position is computed afresh from the table each time, so the drift
            // does not build up from tick to tick.
            const float cycles = static_cast<float>(k / kChewCycle);
            Cheese->Object().SetLocalPosition(CheesePosition(paw) + CheeseOffset * cycles);
          }
        }
        if (k < kEatTicks) return;

        ShowSprite(Head, "headEat1");
        ShowSprite(Mouth, "mouthSpeak1");
        ShowSprite(HandsBottom, "handLeft_1");
        ShowSprite(HandsTop, "handRihgt_1");
        ShowSprite(Cheese, prefix + "1");
        SetShown(Cheese, false);
        t.Stop();
        if (callback) callback();
      });

  // Without a media player the mouse eats silently. This delay is in milliseconds, unlike the
  // seconds used for question clips.
  if (tovrin::MediaPlayerBase* player = tovrin::EntryPointBase::MediaPlayer) {
    player->DeferredSoundPlay(std::string(GameConsts::SoundMouseEatingCheese), kChewingSoundDelayMs);
  }
  timer.Begin();
}

// --- Idling --------------------------------------------------------------------

void Mouse::StartRegularAnimations() {
  StopRegularAnimations();

  // Its own stream, so idling never shifts the scene's shared random numbers.
  auto random = std::make_shared<engine::Random>(engine::Random::FromEntropy());

  // The period is read here, so a value set later takes effect at the next start. A blink that
  // falls due during speech is skipped.
  DispatcherTimer& blinking = _regularBlinkingAnimator.Replace(*this, engine::SecondsToDuration(_blinkingPeriod), kLooped,
                                       [this](DispatcherTimer&) { BlinkingAnimation(); });
  blinking.DestroyOnDisable = true;

  DispatcherTimer& moving =
      _regularAnimator.Replace(*this, engine::SecondsToDuration(_regularAnimationPeriod), kLooped, [this, random](DispatcherTimer&) {
        // The upper bound is exclusive, so the draw is 0 or 1 and tail and ears are equally
        // likely.
        if (random->Range(0, 2) == 0) {
          TailAnimation();
        } else {
          EarsAnimation();
        }
      });
  moving.DestroyOnDisable = true;

  blinking.Begin();
  moving.Begin();
}

void Mouse::StopRegularAnimations() {
  // Only the two idle schedules end here. A blink or swing already under way has its own slot and
  // runs to its end.
  _regularBlinkingAnimator.Clear();
  _regularAnimator.Clear();
}

}  // namespace hickory
