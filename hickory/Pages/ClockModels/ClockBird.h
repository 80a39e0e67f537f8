#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {
class DispatcherTimer;
class Storyboard;
}

namespace hickory {

// The cuckoo bird that comes out of a clock with the item to drag, and opens
// its beak, frame by frame, when the child takes the item.
class ClockBird : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Duration kBeakFrameInterval{300};
  static constexpr engine::Duration kOutDuration{1200};
  static constexpr engine::Duration kInDuration{250};

  // --- Scene configuration -------------------------------------------------
  std::shared_ptr<const toolkit::Atlas> Atlas;
  // The beak is opening or open.
  bool IsMouthOpened = false;
  engine::Ref<toolkit::SpriteWidget> Mouth;
  std::string MouthSpritePrefix = "BirdMouth_";
  // Scale of the bird while it is inside the clock.
  float MinScale = 0.2f;
  std::int32_t CountSprites = 0;

  // Grows out of the clock with the cuckoo call, then calls back.
  void ShowOutAnimation(Callback callback = {});
  // Shrinks back, hides, then calls back.
  void ShowInAnimation(Callback callback = {});
  // Opens the beak one frame per 300 ms, and leaves it open.
  void ShowOpenMouthAnimation();
  // Shows the beak's first frame again.
  void CloseMouth();

  std::int32_t CurrentSpriteIndex() const { return _currentSpriteIndex; }

  std::string TypeName() const override { return "ClockBird"; }

 protected:
  void OnCreate() override;

 private:
  void EnsureTimer();
  void OnBeakTick(tovrin::DispatcherTimer& timer);
  // A storyboard on the bird's object that scales the bird from `from` to `to`.
  tovrin::Storyboard& ScaleStoryboard(engine::Ref<tovrin::Storyboard>& slot, float from, float to,
                                      engine::Duration duration, bool easeIn);
  void ScaleTo(float value);

  engine::Ref<tovrin::DispatcherTimer> _animationTimer;
  std::int32_t _currentSpriteIndex = 1;
  engine::Ref<tovrin::Storyboard> _outAnimation;
  engine::Ref<tovrin::Storyboard> _inAnimation;
};

}  // namespace hickory
