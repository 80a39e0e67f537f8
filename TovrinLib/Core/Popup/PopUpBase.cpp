#include "TovrinLib/Core/Popup/PopUpBase.h"

#include <memory>
#include <utility>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/EasingFunction/BackEase.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/Bind.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace tovrin {

namespace {

void MoveVertically(engine::SceneObject& object, float y) {
  const engine::Vector3 position = object.LocalPosition();
  object.SetLocalPosition({position.x, y, 0.0f});
}

}  // namespace

void PopUpBase::OnCreate() {
  engine::SceneObject* sliding = ObjectForOpenCloseAnimation();
  if (AnimateOpenClose && sliding) {
    // The veil starts clear, whatever the template saved it with.
    EnableDisableAnimationTick.Raise(0.0f);
    StartRoutine(OpenRoutine());
  } else {
    EnableDisableAnimationTick.Raise(1.0f);
  }
}

engine::Routine PopUpBase::OpenRoutine() {
  engine::SceneObject* sliding = ObjectForOpenCloseAnimation();
  if (!sliding) co_return;
  const engine::Ref<engine::SceneObject> target(sliding);

  // Hidden until the caller has set the texts and buttons in this frame.
  // Deactivating the pop-up's own object would end this routine with it, so
  // such an object waits above the screen instead.
  const bool ownObject = sliding == &Object() || Object().IsChildOf(*sliding);
  if (ownObject) {
    MoveVertically(*sliding, SlideDistance());
  } else {
    sliding->SetActive(false);
  }

  co_await engine::WaitForEndOfFrame();

  engine::SceneObject* object = target.Get();
  if (!object) co_return;
  object->SetActive(true);
  // Closed before it ever showed: the close slide is already under way.
  if (_closeState != CloseState::Open) co_return;
  if (AnimateOpenClose) {
    RunOpenAnimation();
  } else {
    // Switched off meanwhile: shown at rest rather than left hidden.
    MoveVertically(*object, 0.0f);
    EnableDisableAnimationTick.Raise(1.0f);
  }
}

void PopUpBase::RunOpenAnimation() {
  engine::SceneObject* sliding = ObjectForOpenCloseAnimation();
  if (!sliding) return;
  const float distance = SlideDistance();
  MoveVertically(*sliding, distance);

  auto ease = std::make_shared<BackEase>();
  ease->SetEasingMode(EasingMode::EaseOut);
  Slide(distance, 0.0f, std::move(ease), false).Begin();
}

void PopUpBase::Close(std::function<void()> onComplete) {
  switch (_closeState) {
    case CloseState::Closed:
      // Nothing is left to slide; the caller still hears that it is closed.
      if (onComplete) onComplete();
      return;
    case CloseState::Closing:
      // The running slide ends the close for both callers.
      if (!_onPopupDestroy) {
        _onPopupDestroy = std::move(onComplete);
      } else if (onComplete) {
        _onPopupDestroy = [first = std::move(_onPopupDestroy), second = std::move(onComplete)] {
          first();
          second();
        };
      }
      return;
    case CloseState::Open:
      break;
  }

  _onPopupDestroy = std::move(onComplete);
  if (AnimateOpenClose && ObjectForOpenCloseAnimation()) {
    _closeState = CloseState::Closing;
    DisableTouches();
    RunCloseAnimation();
  } else {
    _closeState = CloseState::Closed;
    CallPendingClose();
  }
}

void PopUpBase::RunCloseAnimation() {
  engine::SceneObject* sliding = ObjectForOpenCloseAnimation();
  if (!sliding) return;
  MoveVertically(*sliding, 0.0f);

  auto ease = std::make_shared<BackEase>();
  ease->SetEasingMode(EasingMode::EaseIn);
  ease->Amplitude = kCloseAmplitude;
  Storyboard& storyboard = Slide(0.0f, -SlideDistance(), std::move(ease), true);
  storyboard.Completed.Add(engine::Bind(*this, [](PopUpBase& self) {
    self._closeState = CloseState::Closed;
    self.CallPendingClose();
  }));
  storyboard.Begin();
}

Storyboard& PopUpBase::Slide(float from, float to, std::shared_ptr<EasingFunctionBase> ease, bool closing) {
  const engine::Ref<engine::SceneObject> target(ObjectForOpenCloseAnimation());

  auto move = std::make_shared<DoubleAnimation>();
  move->From = from;
  move->To = to;
  move->Duration = kOpenCloseDuration;
  move->SetEasingFunction(ease);
  move->Tick.Add([target](float value) {
    if (engine::SceneObject* object = target.Get()) MoveVertically(*object, value);
  });

  auto progress = std::make_shared<DoubleAnimation>();
  progress->From = 0.0f;
  progress->To = 1.0f;
  progress->Duration = kOpenCloseDuration;
  progress->SetEasingFunction(std::move(ease));
  progress->Tick.Add(engine::Bind(*this, [closing](PopUpBase& self, float value) {
    self.EnableDisableAnimationTick.Raise(closing ? 1.0f - value : value);
  }));

  Storyboard& storyboard = _slide.Replace(Object());
  storyboard.Children.push_back(std::move(move));
  storyboard.Children.push_back(std::move(progress));
  return storyboard;
}

float PopUpBase::SlideDistance() const {
  const float height = static_cast<float>(Scene().Platform().ScreenHeight());
  const float scale = Object().LocalScale().y;
  return scale != 0.0f ? height / scale : height;
}

void PopUpBase::CallPendingClose() {
  // Forgotten first: a callback that disables the pop-up must not run again.
  std::function<void()> pending = std::exchange(_onPopupDestroy, nullptr);
  if (pending) pending();
}

void PopUpBase::OnDisable() { CallPendingClose(); }

void PopUpBase::OnDestroy() { OnClosedEvent(); }

void PopUpBase::OnClosedEvent() {
  if (ClosedEvent.HasListeners()) ClosedEvent.Raise();
}

}  // namespace tovrin
