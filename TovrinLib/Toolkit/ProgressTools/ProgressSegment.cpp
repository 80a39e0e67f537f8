/*
 * Shows progress by widening one sprite over another. The full bar's width sets the scale, so
 * SetWidth has to come before FillProgress; a fill runs as a storyboard from the current width to
 * the target.
 */
#include "TovrinLib/Toolkit/ProgressTools/ProgressSegment.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "engine/SceneObject.h"

namespace tovrin {

void ProgressSegment::OnCreate() { SetEmpty(); }

void ProgressSegment::SetDepth(int depth) {
  if (auto* unmarked = Unmarked.Get()) unmarked->SetDepth(depth - 2);
  if (auto* marked = Marked.Get()) marked->SetDepth(depth - 1);
}

void ProgressSegment::SetEmpty() {
  if (auto* marked = Marked.Get()) marked->SetWidth(1);
}

void ProgressSegment::SetWidth(int width) {
  toolkit::SpriteWidget* unmarked = Unmarked.Get();
  if (!unmarked) return;
  unmarked->SetWidth(width);
  if (toolkit::SpriteWidget* marked = Marked.Get()) {
    const engine::Vector3 at = unmarked->Object().LocalPosition();
    // Moves the filled part to the bar's left end: a bar 80 wide at x 0 puts it at -40.
    marked->Object().SetLocalPosition({at.x - static_cast<float>(width) / 2.0f, at.y, at.z});
  }
}

// The callback runs when the storyboard completes; the early returns, for a missing sprite or an
// unchanged width, do not call it.
void ProgressSegment::FillProgress(float progress, Callback callback, bool animate) {
  toolkit::SpriteWidget* marked = Marked.Get();
  toolkit::SpriteWidget* unmarked = Unmarked.Get();
  if (!marked || !unmarked) return;
  // Takes this segment's share of the overall progress: 2.5 with 2 stars before it gives 0.5, so a
  // bar 80 wide fills to 40.
  const float fraction = std::clamp(progress - static_cast<float>(CountMarketStarsBefore), 0.0f, 1.0f);
  const int target = static_cast<int>(fraction * static_cast<float>(unmarked->Width()));
  if (target == marked->Width()) return;

  Storyboard& storyboard = _storyboard.Replace(Object());
  auto growth = std::make_shared<DoubleAnimation>();
  growth->From = static_cast<float>(marked->Width());
  growth->To = static_cast<float>(target);
  growth->Duration = animate ? kFillDuration : engine::Duration{0};
  // The tick holds a reference and looks the widget up each time, so it does nothing once the
  // widget is gone.
  const engine::Ref<toolkit::SpriteWidget> markedRef(*marked);
  growth->Tick.Add([markedRef](float width) {
    if (auto* widget = markedRef.Get()) widget->SetWidth(static_cast<int>(width));
  });
  storyboard.Children.push_back(std::move(growth));
  storyboard.Completed.Add([callback = std::move(callback)](Storyboard&) {
    if (callback) callback();
  });
  storyboard.Begin();
}

}  // namespace tovrin
