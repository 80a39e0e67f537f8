/*
 * Keeps a time in Hours and Minutes, changes it one step at a time and draws it as four digit
 * sprites. Init ties each button to its step: a click runs it once, while a press only records the
 * button, its step and the moment, which OnUpdate uses to repeat the step during a long hold.
 * Letting go, disabling the buttons or disabling the component clears that record and so ends the
 * repeat.
 */
#include "hickory/Pages/DigitalClock/DigitalClock.h"

#include <string>

#include "engine/Collider2D.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "hickory/Application.h"
#include "hickory/MediaPlayer.h"
#include "toolkit/TouchListener.h"

namespace hickory {

namespace {

// The digit itself is the sprite's name, so the widget needs sprites called "0" to "9".
void ShowDigit(const engine::Ref<toolkit::SpriteWidget>& view, int digit) {
  if (toolkit::SpriteWidget* widget = view.Get()) widget->SetSpriteName(std::to_string(digit));
}

}  // namespace

void DigitalClock::OnCreate() { ShowTime(); }

std::array<engine::Ref<toolkit::SpriteWidget>, 4> DigitalClock::Buttons() const {
  return {PlusHours, MinusHours, PlusMinutes, MinusMinutes};
}

void DigitalClock::Init() {
  // A second call would add the handlers again, and one tap would then step twice.
  if (_initialised) return;
  _initialised = true;

  // The order must match that of Buttons(), as the two arrays are paired by index.
  const std::array<void (DigitalClock::*)(), 4> steps = {&DigitalClock::OnPlusHours, &DigitalClock::OnMinusHours,
                                                          &DigitalClock::OnPlusMinutes, &DigitalClock::OnMinusMinutes};
  const auto buttons = Buttons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    toolkit::SpriteWidget* button = buttons[i].Get();
    if (!button) {
      engine::Log::Error(Describe() + ": a plus or minus button is missing");
      continue;
    }
    engine::Ref<toolkit::SpriteWidget> buttonRef(button);
    const auto step = steps[i];
    toolkit::TouchListener& listener = toolkit::TouchListener::Get(button->Object());
    listener.Press.Add([this, buttonRef, step](engine::SceneObject&, bool pressed) {
      if (pressed) {
        if (OnAnyButtonPressed) OnAnyButtonPressed();
        // The first button held keeps the repeat; a second one pressed meanwhile does not take it
        // over, and its release does not end it.
        if (!PressedButton) {
          ActivAction = [this, step] { (this->*step)(); };
          PressedButton = buttonRef;
          _pressedTime = Scene().Time().Now();
        }
      } else if (PressedButton.Get() == buttonRef.Get()) {
        ReleaseHeldButton();
      }
    });
    listener.Click.Add([this, step](engine::SceneObject&) { (this->*step)(); });
  }
  EnableButtons();
}

void DigitalClock::EnableButtons() { SetButtonsEnabled(true); }

void DigitalClock::DisableButtons() {
  SetButtonsEnabled(false);
  ReleaseHeldButton();
}

void DigitalClock::SetButtonsEnabled(bool enabled) {
  for (const auto& button : Buttons()) {
    if (!button) continue;
    if (auto* collider = button->Object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  }
}

void DigitalClock::ReleaseHeldButton() {
  ActivAction = nullptr;
  PressedButton = {};
  IsActionBoosted = false;
}

void DigitalClock::OnDisable() { ReleaseHeldButton(); }

void DigitalClock::OnUpdate() {
  if (!PressedButton || !ActivAction) return;
  if (!IsActionBoosted) {
    const double heldSeconds = Scene().Time().Now() - _pressedTime;
    if (heldSeconds <= std::chrono::duration<double>(_delayActionBooster).count()) return;
    IsActionBoosted = true;
    _nextActionFireTime = DelayBoostedActions;
  }
  // The first repeat comes about 0.2 s after the boost begins, since the countdown starts full.
  _nextActionFireTime -= static_cast<float>(Scene().Time().DeltaTime());
  if (_nextActionFireTime < 0.0f) {
    // The countdown restarts from the full delay and drops what was overrun, so a frame of 0.5 s
    // gives one step, not two.
    _nextActionFireTime = DelayBoostedActions;
    // The step may release the button (a page that disables the buttons), so copy it first.
    const Action step = ActivAction;
    step();
  }
}

void DigitalClock::PlayButtonSound() {
  if (Application::AppMediaPlayer) Application::AppMediaPlayer->PlaySound(ButtonSound, false);
}

void DigitalClock::OnPlusHours() {
  PlayButtonSound();
  // Hours stay within 1 to 12: 12 goes on to 1, and the minus step takes 1 back to 12.
  Hours = Hours >= 12 ? 1 : Hours + 1;
  ShowTime();
}

void DigitalClock::OnMinusHours() {
  PlayButtonSound();
  Hours = Hours <= 1 ? 12 : Hours - 1;
  ShowTime();
}

void DigitalClock::OnPlusMinutes() {
  PlayButtonSound();
  // Minutes wrap from 59 to 0 without touching the hours, and the minus step wraps from 0 to 59 in
  // the same way.
  Minutes = Minutes >= 59 ? 0 : Minutes + 1;
  ShowTime();
}

void DigitalClock::OnMinusMinutes() {
  PlayButtonSound();
  Minutes = Minutes <= 0 ? 59 : Minutes - 1;
  ShowTime();
}

void DigitalClock::ShowTime() {
  const int hoursTens = Hours / 10;
  ShowDigit(HoursTensView, hoursTens);
  // A leading zero of the hours is hidden, but that of the minutes is shown: 9 and 5 read as 9:05.
  if (HoursTensView) HoursTensView->Object().SetActive(hoursTens != 0);
  ShowDigit(HoursView, Hours % 10);
  ShowDigit(MinutesTensView, Minutes / 10);
  ShowDigit(MinutesView, Minutes % 10);
}

}  // namespace hickory
