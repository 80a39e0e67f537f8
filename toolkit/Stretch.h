#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector2.h"

namespace toolkit {

// Sizes the widget on its object (or, without one, scales the object) to a
// part of a container: a widget, a panel's view, or the screen when no
// container is set. Applied every frame, or once.
class Stretch : public engine::Component {
 public:
  enum class Style {
    None,
    Horizontal,               // width only
    Vertical,                 // height only
    Both,                     // width and height
    BasedOnHeight,            // both from the container's height, keeping a square
    FillKeepingRatio,         // InitialSize scaled to cover the container
    FitInternalKeepingRatio,  // InitialSize scaled to fit inside the container
  };

  engine::Ref<engine::SceneObject> Container;
  Style StretchStyle = Style::Both;
  // Parts of the container's width and height.
  engine::Vector2 RelativeSize{1.0f, 1.0f};
  // The content's own proportions, for the styles that keep them.
  engine::Vector2 InitialSize{1.0f, 1.0f};
  // Taken off the container's size before the relative size applies (both sides together).
  engine::Vector2 BorderPadding;
  bool RunOnlyOnce = false;

  // The size the style gives, in the object's parent units.
  engine::Vector2 TargetSize();
  void Apply();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool _applied = false;
};

}  // namespace toolkit
