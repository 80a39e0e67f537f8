#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Slot.h"
#include "engine/Time.h"

namespace engine {
class SceneObject;
}

namespace tovrin {

class EasingFunctionBase;

// A dialog over the current page. It slides in from above the screen with an
// overshooting ease while its veil fades in, and slides out downwards while
// the veil fades out; the open and close progress (0 to 1, a little past 1
// while the ease overshoots) reaches the kind's veil through
// EnableDisableAnimationTick. The page keeps it in its PopUps list and back
// closes the newest one.
//
// A close callback runs at most once: at the end of the close, or when the
// pop-up is disabled before that (its page hidden, the pop-up destroyed).
class PopUpBase : public engine::Component {
 public:
  static constexpr engine::Duration kOpenCloseDuration{600};
  static constexpr float kDefaultMaxAlphaForGrayBackground = 0.5f;
  // How far the closing slide pulls back before it falls away.
  static constexpr float kCloseAmplitude = 1.0f;

  // Pop-ups created or closed while this is false appear and disappear at
  // once. A caller that wants one pop-up without the motion clears it,
  // creates the pop-up and sets it again.
  static inline bool AnimateOpenClose = true;

  // The veil's opacity when the pop-up is fully open.
  float MaxAlphaForGrayBackground = kDefaultMaxAlphaForGrayBackground;
  // Raised when the pop-up's object is destroyed.
  engine::Event<> ClosedEvent{"ClosedEvent"};
  engine::Event<float> EnableDisableAnimationTick{"EnableDisableAnimationTick"};

  // Closes the pop-up; `onComplete` (may be empty) is called once it has
  // closed. Closing again while it closes does not start the slide over: the
  // new callback is called with the first one when the slide ends.
  virtual void Close(std::function<void()> onComplete);

  // Close was called: the pop-up slides out, or has closed.
  bool IsClosing() const { return _closeState != CloseState::Open; }

  std::string TypeName() const override { return "PopUpBase"; }

 protected:
  virtual void OnClosedEvent();
  // The transform that slides; null when the template has none.
  virtual engine::SceneObject* ObjectForOpenCloseAnimation() const = 0;
  // The opening: the kinds run their own creation first, then this.
  void OnCreate() override;
  void OnStart() override {}
  void OnUpdate() override {}
  void OnDestroy() override;
  // Stops the buttons from reacting while the pop-up closes.
  virtual void DisableTouches() {}
  // Calls the pending close callback, if one is still remembered.
  void OnDisable() override;

  engine::Routine OpenRoutine();
  void RunOpenAnimation();
  void RunCloseAnimation();

  // Takes the pending close callback (leaving none) and calls it.
  void CallPendingClose();

 private:
  // How far the sliding object travels: the screen's height in its units.
  float SlideDistance() const;
  // A storyboard on the pop-up's object moving the sliding object from `from`
  // to `to` and raising the progress, in place of the slide before.
  Storyboard& Slide(float from, float to, std::shared_ptr<EasingFunctionBase> ease, bool closing);

  enum class CloseState { Open, Closing, Closed };

  CloseState _closeState = CloseState::Open;
  std::function<void()> _onPopupDestroy;
  engine::Slot<Storyboard> _slide;
};

}  // namespace tovrin
