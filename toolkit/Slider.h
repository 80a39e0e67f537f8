#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "toolkit/SpriteWidget.h"
#include "toolkit/Widget.h"

namespace toolkit {

// A value from 0 to 1 set by dragging along a widget (the slider's own, on its
// object, with a collider for touches). The foreground sprite fills to the
// value and the thumb, if any, stands at it. Also the toolkit's progress bar:
// a slider that nobody drags.
class Slider : public engine::Component {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  engine::Ref<SpriteWidget> Foreground;
  engine::Ref<engine::SceneObject> Thumb;
  Direction FillDirection = Direction::LeftToRight;
  // Whether touches move it.
  bool Interactive = true;

  engine::Event<float> Changed{"Changed"};

  float Value() const { return _value; }
  // Clamped to 0..1; raises Changed when the value changes.
  void SetValue(float value);

  // The value at a screen point, along the slider's widget.
  float ValueAt(engine::Vector2 screen) const;

 protected:
  void OnStart() override;

 private:
  void Show();

  float _value = 0.0f;
  bool _hooked = false;
};

}  // namespace toolkit
