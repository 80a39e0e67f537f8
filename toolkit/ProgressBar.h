#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "toolkit/SpriteWidget.h"

namespace toolkit {

// A value from 0 to 1 shown along the widget on its object: the foreground
// sprite fills to it and the thumb, if any, stands at it.
class ProgressBar : public engine::Component {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  engine::Ref<SpriteWidget> Foreground;
  engine::Ref<engine::SceneObject> Thumb;
  Direction FillDirection = Direction::LeftToRight;

  engine::Event<float> Changed{"Changed"};

  float Value() const { return _value; }
  // Clamped to 0..1; raises Changed when the value changes.
  void SetValue(float value);

 protected:
  void OnStart() override;
  // Shows the value on the foreground and the thumb.
  void Show();

 private:
  float _value = 0.0f;
};

}  // namespace toolkit
