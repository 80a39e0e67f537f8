#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

// The digital display the child sets: two digits of hours, two of minutes,
// and a plus and a minus button for each. A held button repeats its step
// after a while, so that far-away times do not need fifty taps.
class DigitalClock : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr float DelayBoostedActions = 0.2f;
  static constexpr const char* ButtonSound = "SoundsEffects/Act.DigitalClock clock button";

  engine::Ref<toolkit::SpriteWidget> HoursTensView;
  engine::Ref<toolkit::SpriteWidget> HoursView;
  engine::Ref<toolkit::SpriteWidget> MinutesTensView;
  engine::Ref<toolkit::SpriteWidget> MinutesView;
  engine::Ref<toolkit::SpriteWidget> PlusHours;
  engine::Ref<toolkit::SpriteWidget> MinusHours;
  engine::Ref<toolkit::SpriteWidget> PlusMinutes;
  engine::Ref<toolkit::SpriteWidget> MinusMinutes;

  std::int32_t Hours = 12;
  std::int32_t Minutes = 0;

  Action ActivAction;
  bool IsActionBoosted = false;
  engine::Ref<toolkit::SpriteWidget> PressedButton;
  Action OnAnyButtonPressed;

  void Init();
  void EnableButtons();
  // Also lets go of a held button: a touch area that is switched off never
  // reports the release, and the held step would repeat on its own.
  void DisableButtons();

  void OnPlusHours();
  void OnMinusHours();
  void OnPlusMinutes();
  void OnMinusMinutes();
  void ShowTime();

  std::string TypeName() const override { return "DigitalClock"; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  static constexpr engine::Duration _delayActionBooster{1500};

  std::array<engine::Ref<toolkit::SpriteWidget>, 4> Buttons() const;
  void SetButtonsEnabled(bool enabled);
  void ReleaseHeldButton();
  void PlayButtonSound();

  double _pressedTime = 0.0;
  float _nextActionFireTime = 0.0f;
  bool _initialised = false;
};

}  // namespace hickory
