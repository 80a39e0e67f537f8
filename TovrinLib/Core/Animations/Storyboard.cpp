#include "TovrinLib/Core/Animations/Storyboard.h"

#include "engine/Scene.h"

namespace tovrin {

void Storyboard::Begin() {
  IsEnabled = true;
  for (const auto& child : Children) child->InitAnimation();
}

void Storyboard::Stop() {
  IsEnabled = false;
  if (IsDestroyOnStop) Scene().Destroy(*this);
}

void Storyboard::OnCompleted() { Completed.Raise(*this); }

void Storyboard::OnUpdate() {
  if (!IsEnabled) return;

  const float delta = static_cast<float>(Scene().Time().DeltaTime());
  bool anyRunning = false;
  // Indexed and re-checked each turn, so a listener that stops the
  // storyboard ends the frame's reports there.
  for (std::size_t i = 0; i < Children.size() && IsEnabled; ++i) {
    SimpleAnimationBase& child = *Children[i];
    if (!child.IsEnabled) continue;
    child.OnTick(delta);
    anyRunning = true;
  }
  if (anyRunning || !IsEnabled) return;

  // Completion comes one frame after the last child gave its final value.
  IsEnabled = false;
  OnCompleted();
  Scene().Destroy(*this);
}

}  // namespace tovrin
