#include "toolkit/Slider.h"

#include <algorithm>

#include "engine/Scene.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/TouchListener.h"

namespace toolkit {

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == _value) {
    Show();
    return;
  }
  _value = value;
  Show();
  Changed.Raise(_value);
}

float Slider::ValueAt(engine::Vector2 screen) const {
  const Widget* widget = Object().GetComponent<Widget>();
  if (!widget) return _value;
  const engine::Vector3 local = Object().InverseTransformPoint(ScreenSpace::ScreenToWorldPoint(Scene(), screen));
  const auto corners = widget->LocalCorners();
  if (FillDirection == Direction::BottomToTop) {
    const float height = corners[1].y - corners[0].y;
    return height > 0.0f ? std::clamp((local.y - corners[0].y) / height, 0.0f, 1.0f) : _value;
  }
  const float width = corners[3].x - corners[0].x;
  return width > 0.0f ? std::clamp((local.x - corners[0].x) / width, 0.0f, 1.0f) : _value;
}

void Slider::Show() {
  if (Foreground) Foreground->SetFillAmount(_value);
  const Widget* widget = Object().GetComponent<Widget>();
  if (!Thumb || !widget) return;
  const auto corners = widget->LocalCorners();
  engine::Vector3 at = Thumb->LocalPosition();
  if (FillDirection == Direction::BottomToTop) {
    at.y = corners[0].y + (corners[1].y - corners[0].y) * _value;
  } else {
    at.x = corners[0].x + (corners[3].x - corners[0].x) * _value;
  }
  Thumb->SetLocalPosition(at);
}

void Slider::OnStart() {
  Show();
  if (_hooked) return;
  _hooked = true;
  // The listener may outlive the slider; the handle tells.
  const engine::Ref<Slider> self(this);
  const engine::Ref<TouchListener> listener(TouchListener::Get(Object()));
  const auto follow = [self, listener] {
    if (self && listener && self->Interactive) self->SetValue(self->ValueAt(listener->PointerPosition()));
  };
  listener->Press.Add([follow](engine::SceneObject&, bool pressed) {
    if (pressed) follow();
  });
  listener->Drag.Add([follow](engine::SceneObject&, engine::Vector2) { follow(); });
}

}  // namespace toolkit
