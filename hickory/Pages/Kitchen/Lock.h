#pragma once

#include <functional>
#include <string>

#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {
class DispatcherTimer;
class Storyboard;
}  // namespace tovrin

namespace hickory {

// One padlock on the kitchen's jar: the key's target while it is the current
// lock. It springs open frame by frame and drops to the floor.
//
// Frames are Prefix + "1" (closed), "2" to "4" (opening) and "5" (open on the floor).
class Lock : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Duration kFrameInterval{150};
  static constexpr engine::Duration kFallDuration{1000};
  static constexpr int kHitFloorSoundDelayMs = 300;
  static constexpr int kFirstOpeningFrame = 2;
  static constexpr int kLastOpeningFrame = 4;
  static constexpr int kOpenFrame = 5;

  // --- Scene configuration -------------------------------------------------
  engine::Ref<engine::BoxCollider2D> BoxCollider;
  engine::Vector2 StartPosition;
  engine::Vector2 EndPosition;
  std::string Prefix;
  engine::Ref<toolkit::SpriteWidget> View;
  engine::Ref<toolkit::SpriteWidget> Shadow;

  // Back on the jar, shut, without a shadow. An opening still running is
  // dropped with its callback, so a lock closed mid-fall stays closed.
  void Close();
  // Unlocks (3 x 150 ms), falls for a second with a bounce, then calls back
  // with the lock lying open on the floor.
  void OpeningAnimation(Callback callback);

  // An opening is under way.
  bool IsOpening() const;

  std::string TypeName() const override { return "Lock"; }

 private:
  void ShowFrame(int frame);
  void PlaceAt(engine::Vector2 position);
  void StopAnimations();
  void OnFrameTick(tovrin::DispatcherTimer& timer);

  engine::Ref<tovrin::Storyboard> _openingAnimation;
  engine::Ref<tovrin::DispatcherTimer> _spriteAnimator;
  int _frame = 1;
};

}  // namespace hickory
