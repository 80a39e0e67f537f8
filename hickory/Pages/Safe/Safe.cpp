/*
 * Turns a safe's handle by a storyboard while a looped sound plays beside it.
 * RotateHandleAnimation starts both; OnTurned ends them when the circle is complete and passes
 * control on, while StopHandle breaks them off without the callback. The sound has no end of its
 * own, so each way out of a turn has to stop it.
 */
#include "hickory/Pages/Safe/Safe.h"

#include <memory>
#include <utility>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/EasingFunction/QuadraticEase.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "engine/Bind.h"
#include "hickory/GameConsts.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"

namespace hickory {

namespace {

const std::string kHandleSound(GameConsts::SoundSafeHandleRotate);

tovrin::MediaPlayerBase* Player() { return tovrin::EntryPointBase::MediaPlayer; }

}  // namespace

bool Safe::IsHandleTurning() const { return _rotateAnimation && _rotateAnimation->IsEnabled; }

void Safe::StopHandle() {
  // Read before the slot is cleared, because an empty slot counts as not turning and the sound
  // would then be left on.
  const bool wasTurning = IsHandleTurning();
  _rotateAnimation.Clear();
  if (Handle) Handle->SetActive(false);
  // The looped clip would otherwise go on for ever.
  if (wasTurning) {
    if (tovrin::MediaPlayerBase* player = Player()) player->StopSound(kHandleSound);
  }
}

void Safe::RotateHandleAnimation(Callback callback) {
  tovrin::Storyboard& turn = _rotateAnimation.Replace(Object());

  if (Handle) Handle->SetActive(true);
  // This sprite stays on the door after StopHandle as well; SafePage calls CloseDoor on arrival to
  // bring the closed frame back.
  if (Door && Door->DoorView) Door->DoorView->SetSpriteName(DoorWithoutHandleSprite);

  auto angle = std::make_shared<tovrin::DoubleAnimation>();
  angle->Duration = kTurnDuration;
  angle->From = 0.0f;
  angle->To = kTurnDegrees;
  auto ease = std::make_shared<tovrin::QuadraticEase>();
  ease->SetEasingMode(tovrin::EasingMode::EaseOutIn);
  angle->SetEasingFunction(ease);
  angle->Tick.Add([handle = Handle](float degrees) {
    if (handle) handle->SetLocalEulerAngles({0.0f, 0.0f, degrees});
  });
  turn.Children.push_back(angle);

  turn.Completed.Add(engine::Bind(*this, [callback = std::move(callback)](Safe& safe) { safe.OnTurned(callback); }));
  turn.Begin();

  if (tovrin::MediaPlayerBase* player = Player()) player->PlaySound(kHandleSound, false, true);
}

void Safe::OnTurned(const Callback& callback) {
  if (Door) Door->CloseDoor();
  if (Handle) Handle->SetActive(false);
  if (tovrin::MediaPlayerBase* player = Player()) {
    player->StopSound(kHandleSound);
    player->PlaySound(std::string(GameConsts::SoundDoorOpens), false);
  }
  // Runs last, so the caller finds the door closed, the handle hidden and the loop stopped before
  // it starts the next step.
  if (callback) callback();
}

}  // namespace hickory
