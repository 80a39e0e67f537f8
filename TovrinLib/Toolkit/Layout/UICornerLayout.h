#pragma once

#include "TovrinLib/Core/Layout/ScaleMode.h"
#include "TovrinLib/Core/Layout/UICornerLayoutBase.h"
#include "engine/Ref.h"
#include "toolkit/Panel.h"
#include "toolkit/Widget.h"

namespace tovrin {

// The corner layout of a toolkit widget: sizes it from design pixels by a
// scale factor of the screen, puts its centre DefaultSize / 2 + margin in from
// the corner of its container (the screen, ParentWidget or ParentPanel), and
// sizes the box collider on its object as ColliderExtensionMode says.
// LeftMiddle and RightMiddle are not placed (the widget is only sized).
class UICornerLayout : public UICornerLayoutBase {
 public:
  engine::Ref<toolkit::Panel> ParentPanel;
  engine::Ref<toolkit::Widget> ParentWidget;
  engine::Ref<toolkit::Widget> BaseWidget;
  engine::Vector2 StandardScreenSizes{648.0f, 388.0f};
  engine::Vector2 DefaultSize{46.0f, 46.0f};
  ScaleMode ScaleModeValue = ScaleMode::MinOfWidthAndHeight;

  void Redraw() override;
  float ScaleCoeff() const { return _scaleCoeff; }

 protected:
  void OnCreate() override;

 private:
  float _scaleCoeff = 1.0f;
  engine::Ref<toolkit::Widget> _widget;
};

}  // namespace tovrin
