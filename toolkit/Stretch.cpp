/*
 * Computes a size from the container's rectangle, less padding and times the relative size, and
 * gives it to the widget, or to the local scale where the object has none. TargetSize marks an
 * axis the style leaves alone with -1, and Apply keeps the current value there. OnStart applies it
 * once; OnUpdate repeats that each frame unless RunOnlyOnce is set.
 */
#include "toolkit/Stretch.h"

#include <algorithm>
#include <cmath>

#include "toolkit/ContainerRect.h"
#include "toolkit/Widget.h"

namespace toolkit {

engine::Vector2 Stretch::TargetSize() {
  engine::SceneObject& self = Object();
  const engine::Rect rect = ContainerRect::In(Scene(), Container.Get(), self.Parent());
  const engine::Vector2 room{std::max(0.0f, rect.width - BorderPadding.x), std::max(0.0f, rect.height - BorderPadding.y)};
  const engine::Vector2 relative = engine::Vector2::Scale(room, RelativeSize);

  const auto ratioScale = [&](bool fill) {
    if (InitialSize.x <= 0.0f || InitialSize.y <= 0.0f) return relative;
    // The larger factor covers, the smaller one fits. An initial size of 50 by 50 against 200 by
    // 100 has factors 4 and 2: filling gives 200 by 200, fitting 100 by 100.
    const float sx = relative.x / InitialSize.x;
    const float sy = relative.y / InitialSize.y;
    return InitialSize * (fill ? std::max(sx, sy) : std::min(sx, sy));
  };

  switch (StretchStyle) {
    case Style::None: break;
    case Style::Horizontal: return {relative.x, -1.0f};
    case Style::Vertical: return {-1.0f, relative.y};
    case Style::Both: return relative;
    case Style::BasedOnHeight: return {relative.y, relative.y};
    case Style::FillKeepingRatio: return ratioScale(true);
    case Style::FitInternalKeepingRatio: return ratioScale(false);
  }
  return {-1.0f, -1.0f};
}

void Stretch::Apply() {
  _applied = true;
  if (StretchStyle == Style::None) return;
  const engine::Vector2 size = TargetSize();
  engine::SceneObject& self = Object();
  if (Widget* widget = self.GetComponent<Widget>()) {
    // Negative parts of the target mean "keep". Rounded: the way through
    // world space leaves 499.99997 where 500 was meant.
    const int width = size.x >= 0.0f ? static_cast<int>(std::lround(size.x)) : widget->Width();
    const int height = size.y >= 0.0f ? static_cast<int>(std::lround(size.y)) : widget->Height();
    widget->SetDimensions(width, height);
    return;
  }
  engine::Vector3 scale = self.LocalScale();
  if (size.x >= 0.0f) scale.x = size.x;
  if (size.y >= 0.0f) scale.y = size.y;
  // Writes only a real change, as this may run every frame.
  if (scale != self.LocalScale()) self.SetLocalScale(scale);
}

void Stretch::OnStart() { Apply(); }

void Stretch::OnUpdate() {
  if (RunOnlyOnce && _applied) return;
  Apply();
}

}  // namespace toolkit
