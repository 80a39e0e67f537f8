/*
 * Flips a stored flag on clicks and mirrors it in the checkmark's alpha; switching on also clears
 * the other toggles of the same group.
 */
#include "toolkit/Toggle.h"

#include "engine/Scene.h"
#include "toolkit/TouchListener.h"

namespace toolkit {

void Toggle::SetValue(bool on) {
  if (on == _value) {
    Show();
    return;
  }
  _value = on;
  Show();
  if (on && Group != 0) {
    // The new value is already stored here. Each other toggle goes off through its own SetValue,
    // so its Changed(false) is raised before this one's Changed(true).
    for (Toggle* other : Scene().FindComponents<Toggle>(true)) {
      if (other != this && other->Group == Group && other->Value()) other->SetValue(false);
    }
  }
  Changed.Raise(_value);
}

void Toggle::Show() {
  if (Checkmark) Checkmark->SetAlpha(_value ? 1.0f : 0.0f);
}

void Toggle::OnStart() {
  Show();
  if (_hooked) return;
  _hooked = true;
  const engine::Ref<Toggle> self(this);
  TouchListener::Get(Object()).Click.Add([self](engine::SceneObject&) {
    if (!self || !self->IsActiveAndEnabled()) return;
    if (self->Group != 0 && self->Value()) return;
    self->SetValue(!self->Value());
  });
}

}  // namespace toolkit
