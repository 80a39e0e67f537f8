#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "toolkit/Widget.h"

namespace toolkit {

// An on/off switch flipped by a click on its object (which needs a collider).
// The checkmark widget shows while it is on. Toggles of one group other than
// 0 are radio buttons: switching one on switches the others of the scene's
// group off, and a click does not switch the one that is on off.
class Toggle : public engine::Component {
 public:
  engine::Ref<Widget> Checkmark;
  int Group = 0;

  engine::Event<bool> Changed{"Changed"};

  bool Value() const { return _value; }
  // Raises Changed when the value changes.
  void SetValue(bool on);

 protected:
  void OnStart() override;

 private:
  void Show();

  bool _value = false;
  bool _hooked = false;
};

}  // namespace toolkit
