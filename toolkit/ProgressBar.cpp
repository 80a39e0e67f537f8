/*
 * Keeps a clamped value and shows it through a sprite's fill and a thumb's position.
 */
#include "toolkit/ProgressBar.h"

#include <algorithm>

#include "toolkit/Widget.h"

namespace toolkit {

void ProgressBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == _value) {
    Show();
    return;
  }
  _value = value;
  // Stored and shown before the event, so listeners already read the new value.
  Show();
  Changed.Raise(_value);
}

void ProgressBar::OnStart() { Show(); }

void ProgressBar::Show() {
  if (Foreground) Foreground->SetFillAmount(_value);
  const Widget* widget = Object().GetComponent<Widget>();
  if (!Thumb || !widget) return;
  const auto corners = widget->LocalCorners();
  engine::Vector3 at = Thumb->LocalPosition();
  if (FillDirection == Direction::BottomToTop) {
    at.y = corners[0].y + (corners[1].y - corners[0].y) * _value;
  } else {
    // Corners 0 and 3 span the width: from -100 to 100, a value of 0.25 gives -50.
    at.x = corners[0].x + (corners[3].x - corners[0].x) * _value;
  }
  Thumb->SetLocalPosition(at);
}

}  // namespace toolkit
