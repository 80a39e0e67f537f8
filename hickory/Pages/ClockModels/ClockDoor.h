#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/Atlas.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {
class DispatcherTimer;
}

namespace hickory {

// A door, flap or drawer animated by sprite frames FileNamePrefix + "0"
// (closed) to FileNamePrefix + (n - 1) (fully open). Opening and closing
// each take about 600 ms whatever the number of frames.
class ClockDoor : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr double kAnimationSeconds = 0.6;

  // --- Scene configuration -------------------------------------------------
  engine::Ref<toolkit::SpriteWidget> DoorView;
  std::shared_ptr<const toolkit::Atlas> DoorAtlas;
  std::string FileNamePrefix = "Door_";

  // Counts the frames and shows the closed door; runs before the first
  // opening or closing.
  void CloseDoor();
  // Steps to the open frame, then calls back one step after it.
  void AnimateOpening(Callback openingCallback);
  // Steps back to the closed frame, then calls back one step after it.
  void AnimateClosing(Callback closingCallback);

  std::int32_t CountSprites() const { return _countSprites; }
  std::int32_t CurrentSpriteIndex() const { return _currentSpriteIndex; }

  std::string TypeName() const override { return "ClockDoor"; }

 protected:
  void OnCreate() override;

 private:
  void EnsureTimers();
  // False, with an error line, for a door without frames: the caller is then
  // called back at once, so that a room never waits for a door that cannot move.
  bool CanAnimate(std::string_view what) const;
  void ShowFrame(std::int32_t index);
  void OnOpeningTick(tovrin::DispatcherTimer& timer);
  void OnClosingTick(tovrin::DispatcherTimer& timer);

  engine::Ref<tovrin::DispatcherTimer> _openingTimer;
  engine::Ref<tovrin::DispatcherTimer> _closingTimer;
  std::int32_t _countSprites = 0;
  std::int32_t _currentSpriteIndex = 1;
  Callback _openingCallback;
  Callback _closingCallback;
};

}  // namespace hickory
