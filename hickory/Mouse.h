#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/Timer/TimerSlot.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Vector3.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

// The game's mouse, animated out of separate sprite parts: it idles (blinks,
// swings its tail, twitches its ears), moves its mouth while a voice plays,
// claps, holds a piece of cheese and eats it. Every animation swaps sprite
// names on a looped DispatcherTimer of its own, so animations overlap freely
// and calling one again restarts it. The mouse decides nothing about the
// game: the pages call it.
class Mouse : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Duration kSwingInterval{150};
  static constexpr engine::Duration kBlinkInterval{40};
  static constexpr engine::Duration kSpeakFrameInterval{70};
  static constexpr engine::Duration kEatInterval{150};
  static constexpr int kEatTicks = 22;
  static constexpr int kChewingSoundDelayMs = 400;

  // --- Scene configuration -------------------------------------------------
  engine::Ref<toolkit::SpriteWidget> Head;
  engine::Ref<toolkit::SpriteWidget> Eyes;
  engine::Ref<toolkit::SpriteWidget> EarLeft;
  engine::Ref<toolkit::SpriteWidget> EarRight;
  engine::Ref<toolkit::SpriteWidget> Mouth;
  engine::Ref<toolkit::SpriteWidget> HandsBottom;
  engine::Ref<toolkit::SpriteWidget> Cheese;
  engine::Ref<toolkit::SpriteWidget> HandsTop;
  engine::Ref<toolkit::SpriteWidget> Tail;
  std::shared_ptr<const toolkit::Atlas> MouseAtlas;
  // Local positions of the held cheese, by paw frame (0-3).
  std::vector<engine::Vector3> CheesePositions;
  // How far the cheese drifts per chewing cycle while it is eaten.
  engine::Vector3 CheeseOffset{2.0f, 11.0f, 0.0f};

  // Seconds between idle blinks, and between idle tail or ear movements.
  float BlinkingPeriod() const { return _blinkingPeriod; }
  void SetBlinkingPeriod(float seconds) { _blinkingPeriod = seconds; }
  float RegularAnimationPeriod() const { return _regularAnimationPeriod; }
  void SetRegularAnimationPeriod(float seconds) { _regularAnimationPeriod = seconds; }

  // --- Animations ------------------------------------------------------------
  // The rest pose; also taken before the mouse's first frame.
  void Init();
  void TailAnimation();
  void EarsAnimation();
  // Skipped while the mouse speaks.
  void BlinkingAnimation();
  void ApplauseAnimation();
  // Moves the mouth for `duration` (the length of the clip started with it),
  // then calls back. A speech with no length ends at once and calls back at
  // once: a missing clip must not hold up whatever waits for the mouse.
  void SpeakAnimation(engine::Duration duration, Callback callback = {});
  // Freezes the mouth where it is, without the callback.
  void StopSpeakAnimation();
  void EatAnimation(int cheeseKind, Callback callback = {});
  void SetCheese(int cheeseKind);
  void StartRegularAnimations();
  void StopRegularAnimations();

  // The speech is still moving the mouth.
  bool IsSpeaking() const;

  std::string TypeName() const override { return "Mouse"; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  // A swinging part: frames 1 to top and back, `loops` times over.
  struct Swing {
    std::string prefixA;
    std::string prefixB;  // a second part that swings in step; may be empty
    int topFrame = 1;
    int loops = 1;
  };

  void StartSwing(tovrin::TimerSlot& timer, const Swing& swing, engine::Ref<toolkit::SpriteWidget> partA,
                  engine::Ref<toolkit::SpriteWidget> partB);

  // The speaking mouth, one frame per tick of the 70 ms timer (80 ms on the
  // fixed step); the last ten frames rest closed.
  static std::vector<int> SpeakFrames(engine::Duration duration);
  void EndSpeech();

  engine::Vector3 CheesePosition(int pawFrame) const;
  bool AtlasHas(const std::vector<std::string>& names, const std::string& name) const;

  tovrin::TimerSlot _tailAnimator;
  tovrin::TimerSlot _applauseAnimator;
  tovrin::TimerSlot _blinkingAnimator;
  tovrin::TimerSlot _earsAnimator;
  tovrin::TimerSlot _eatAnimator;
  tovrin::TimerSlot _speakAnimator;
  float _blinkingPeriod = 3.0f;
  float _regularAnimationPeriod = 5.0f;
  tovrin::TimerSlot _regularBlinkingAnimator;
  tovrin::TimerSlot _regularAnimator;
};

}  // namespace hickory
