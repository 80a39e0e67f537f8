#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "TovrinLib/Toolkit/Pages/PageBase.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "hickory/ClockState.h"
#include "hickory/GameConsts.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {
class DispatcherTimer;
}

namespace hickory {

class Clock;
class DigitalClock;
class HandHint;
class Mouse;

// The pantry's reward game: the analog clock shows a time of the cheese's
// kind, the child sets the digital display to it and presses ok; a correct
// answer uses the cheese up and the mouse eats it.
class DigitalClockPage : public tovrin::PageBase {
 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view IntroSound = GameConsts::SoundDigitalIntroFolder;
  static constexpr std::string_view OkButtonSound = GameConsts::SoundDigitalClockButton;
  static constexpr engine::Duration kFirstHintInterval{1000};
  static constexpr engine::Duration kRepeatHintInterval{14000};
  static constexpr int kHintClicks = 2;
  static constexpr float kHandScale = 0.7f;

  engine::Ref<hickory::Clock> Clock;
  engine::Ref<hickory::DigitalClock> DigitalClock;
  engine::Ref<toolkit::SpriteWidget> SubmitButton;
  engine::Ref<Mouse> MouseBig;
  std::int32_t HintPlayedCount = 0;
  engine::Template HandHintPrefab;

  void OnNavigatedTo(const std::any& arg) override;
  void OnNavigatedToCompleted() override;
  void OnNavigatedFrom() override;

  const ClockState& Task() const { return _task; }
  std::int32_t CheeseKind() const { return _cheeseKind; }
  bool IsHintHandShown() const { return static_cast<bool>(_hintHand); }

  std::string TypeName() const override { return "DigitalClockPage"; }

 protected:
  void OnCreate() override;

 private:
  void Init();
  void CheckAnswer();
  void SoundTime(const ClockState& task, std::int32_t cheeseKind);
  void MouseEatCheese();
  void ClickSound();
  void ShowButtonHandHint(std::uint32_t countClick, const engine::Ref<toolkit::SpriteWidget>& button,
                          Callback onPressAction, Callback callback);
  void RunButtonHints();
  void OnFirstPress();
  void StopHintHand();
  void InitSoundHint();
  void RunSoundHint();
  void StopSoundHint();
  void SetSubmitEnabled(bool enabled);
  // Runs `step` only if the visit that asked for it is still going.
  Callback ThisVisit(Callback step);

  ClockState _task{12, 0};
  std::int32_t _cheeseKind = 1;
  engine::Ref<tovrin::DispatcherTimer> _soundHintTimer;
  engine::Ref<tovrin::DispatcherTimer> _soundTimeTimer;
  engine::Ref<HandHint> _hintHand;
  // Bumped when the page is left, so that late callbacks of a visit that
  // ended (praise, eating) do not navigate from a page no longer shown.
  std::uint64_t _visit = 0;
};

}  // namespace hickory
