/*
 * Turns a press or drag on the slider's object into a progress value. OnStart subscribes to the
 * object's touch listener once; each press and drag step then passes the pointer's screen position
 * through ValueAt to SetValue. Interactive is read at every event, so it can be switched at any
 * time.
 */
#include "toolkit/Slider.h"

#include <algorithm>

#include "engine/Scene.h"
#include "toolkit/ScreenSpace.h"
#include "toolkit/TouchListener.h"
#include "toolkit/Widget.h"

namespace toolkit {

float Slider::ValueAt(engine::Vector2 screen) const {
  const Widget* widget = Object().GetComponent<Widget>();
  if (!widget) return Value();
  // In the object's own space its position, rotation and scale drop out. With corners at x -50 and
  // 150, a local x of 0 gives 50 / 200 = 0.25.
  const engine::Vector3 local = Object().InverseTransformPoint(ScreenSpace::ScreenToWorldPoint(Scene(), screen));
  const auto corners = widget->LocalCorners();
  if (FillDirection == Direction::BottomToTop) {
    const float height = corners[1].y - corners[0].y;
    return height > 0.0f ? std::clamp((local.y - corners[0].y) / height, 0.0f, 1.0f) : Value();
  }
  const float width = corners[3].x - corners[0].x;
  return width > 0.0f ? std::clamp((local.x - corners[0].x) / width, 0.0f, 1.0f) : Value();
}

void Slider::OnStart() {
  ProgressBar::OnStart();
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
