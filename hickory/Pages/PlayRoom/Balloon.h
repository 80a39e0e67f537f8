#pragma once

#include <functional>
#include <string>

#include "TovrinLib/Core/Timer/TimerSlot.h"
#include "engine/BoxCollider2D.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

// One balloon of the bunch that holds the play room's cheese: the pin's
// target while it is the shown balloon. It bursts frame by frame.
//
// Frames are Prefix + "1" (whole) to "8" (burst); a burst balloon keeps
// showing frame 8 until it is set up again.
class Balloon : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr engine::Duration kFrameInterval{60};
  static constexpr int kWholeFrame = 1;
  static constexpr int kBurstFrame = 8;

  // --- Scene configuration -------------------------------------------------
  engine::Ref<toolkit::SpriteWidget> View;
  engine::Ref<engine::BoxCollider2D> BoxCollider;
  std::string Prefix;

  // Whole again. A burst still running is dropped with its callback, so a
  // balloon set up mid-burst stays whole.
  void Init();
  // Seven frames of 60 ms, then the callback, with the balloon on frame 8.
  void PopAnimation(Callback callback);

  bool IsPopping() const;
  int Frame() const { return _frame; }

  std::string TypeName() const override { return "Balloon"; }

 private:
  void ShowFrame(int frame);

  tovrin::TimerSlot _popAnimator;
  int _frame = kWholeFrame;
};

}  // namespace hickory
