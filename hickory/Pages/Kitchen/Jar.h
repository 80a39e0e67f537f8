#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {
class Storyboard;
}

namespace hickory {

// The kitchen's glass jar with the cheese: its cover swings aside about
// CoverCenter and slides off once every lock is open.
class Jar : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Duration kOpeningDuration{1000};

  // --- Scene configuration -------------------------------------------------
  engine::Ref<toolkit::SpriteWidget> Cover;
  engine::Ref<engine::SceneObject> CoverCenter;
  engine::Vector2 CoverDefaultPosition{-62.0f, -38.0f};
  // The clasp that holds the cover; hidden while the jar opens.
  engine::Ref<toolkit::SpriteWidget> Mount;
  // Degrees about the face axis.
  float TargetAngle = -51.0f;
  float TargetXPositiont = 121.0f;

  // Shut, with the clasp on. An opening still running is dropped with its callback.
  void Close();
  // A second of swinging and sliding, then the callback.
  void OpeningAnimation(Callback callback);

  std::string TypeName() const override { return "Jar"; }

 private:
  void StopAnimation();

  engine::Ref<tovrin::Storyboard> _openingAnimation;
};

}  // namespace hickory
