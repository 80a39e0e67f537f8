#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "engine/Time.h"

namespace tovrin {

class DispatcherTimer;
class Storyboard;

// The splash over the first page: it shows for TimeToShowSeconds after
// StartHide, fades out over TimeToDissolutionSeconds and removes itself. The
// application counts as started when the fade begins (StartHideEvent).
class SplashScreenPageBase : public engine::Component {
 public:
  static constexpr float kDefaultTimeToShowSeconds = 3.5f;
  static constexpr float kDefaultTimeToDissolutionSeconds = 0.3f;

  // A caption picture that a host running the game as a module may provide.
  static std::shared_ptr<engine::Texture> LoadingTextValue;

  float TimeToShowSeconds = kDefaultTimeToShowSeconds;
  float TimeToDissolutionSeconds = kDefaultTimeToDissolutionSeconds;
  // The fade's value, from 1 down to 0.
  engine::Event<float> AnimationTick{"AnimationTick"};
  engine::Event<> StartHideEvent{"StartHideEvent"};
  // The fade is over; the splash removes itself right after.
  engine::Event<> FinishHideEvent{"FinishHideEvent"};

  virtual void OnStartHideEvent();
  virtual void OnFinishHideEvent();
  // Starts counting the show time (again, if it was counting).
  virtual void StartHide();
  virtual void StartHide(engine::Duration timeToShow);
  virtual void FinalizeSpalsh();

 private:
  void BeginFade();

  engine::Ref<DispatcherTimer> _showTimer;
  engine::Ref<Storyboard> _fade;
  // The timer and the fades' storyboards live on the splash's object and may
  // outlive the splash. A fade begun again runs beside the earlier one: each
  // is heard.
  engine::Connection _showTick;
  std::vector<engine::Connection> _fading;
};

}  // namespace tovrin
