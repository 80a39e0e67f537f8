/*
 * Sizes and places a widget by its container's corner, then fits its collider. Redraw does it in
 * one pass: the screen gives the scale factor, the factor gives size and margin, and these give
 * the position and the touch area. It needs the widget that OnCreate looks up and does nothing
 * without it.
 */
#include "TovrinLib/Toolkit/Layout/UICornerLayout.h"

#include <algorithm>

#include "TovrinLib/Core/Layout/Stretch.h"
#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace tovrin {

void UICornerLayout::OnCreate() {
  _widget = Object().GetComponent<toolkit::Widget>();
  if (!_widget) engine::Log::Error("UICornerLayout: I can not find widget");
}

void UICornerLayout::Redraw() {
  if (!_widget) return;
  const engine::Platform& platform = Scene().Platform();
  const engine::Vector2 screen{static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight())};
  Stretch::SetScreenSize(screen);

  // A 1296x1164 screen against the 648x388 standard gives 2 by width and 3 by height, so the min
  // mode takes 2 and the max mode 3.
  const float byWidth = screen.x / StandardScreenSizes.x;
  const float byHeight = screen.y / StandardScreenSizes.y;
  switch (ScaleModeValue) {
    case ScaleMode::ScreenWidth: _scaleCoeff = byWidth; break;
    case ScaleMode::ScreenHeight: _scaleCoeff = byHeight; break;
    case ScaleMode::MinOfWidthAndHeight: _scaleCoeff = std::min(byWidth, byHeight); break;
    case ScaleMode::MaxOfWidthAndHeight: _scaleCoeff = std::max(byWidth, byHeight); break;
    case ScaleMode::BasedOnOtherWidgetKeepingRatio:
      // Without a BaseWidget the factor keeps its previous value, which starts at 1.
      if (BaseWidget) _scaleCoeff = static_cast<float>(BaseWidget->Width()) / StandardScreenSizes.x;
      break;
  }
  const float k = _scaleCoeff;

  // ParentWidget wins over ParentPanel when both are set. The scale factor does not depend on this
  // choice.
  engine::Vector2 parent = screen;
  if (ParentWidget) {
    parent = ParentWidget->LocalSize();
  } else if (ParentPanel) {
    parent = ParentPanel->ViewSize();
  }

  const engine::Vector2 size = DefaultSize * k;
  const engine::Vector2 margin = DefaultMarginSize * k;
  // With k = 2, a default size of 46 and a default margin of 10, the centre lies 46 + 20 = 66 in
  // from the corner.
  const engine::Vector2 fromCorner = size * 0.5f + margin;

  engine::SceneObject& self = Object();
  std::optional<engine::Vector2> place;
  engine::Vector2 towardsCorner;
  switch (PositionLayout) {
    case Position::LeftBottom: place = fromCorner; towardsCorner = {-1, -1}; break;
    case Position::LeftTop: place = engine::Vector2{fromCorner.x, parent.y - fromCorner.y}; towardsCorner = {-1, 1}; break;
    case Position::RightBottom: place = engine::Vector2{parent.x - fromCorner.x, fromCorner.y}; towardsCorner = {1, -1}; break;
    case Position::RightTop: place = parent - fromCorner; towardsCorner = {1, 1}; break;
    case Position::LeftMiddle:
    case Position::RightMiddle: break;
  }
  // The places above are measured from the container's bottom left, while the local position is
  // measured from its centre. In a container 1296 wide, x = 66 becomes 66 - 648 = -582.
  if (place) self.SetLocalPosition({place->x - parent.x * 0.5f, place->y - parent.y * 0.5f, 0.0f});

  _widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));

  auto* collider = self.GetComponent<engine::BoxCollider2D>();
  if (!collider) return;
  // Read after SetDimensions, so the collider follows the new size, with its fractions cut off.
  const engine::Vector2 widget = _widget->LocalSize();
  switch (ColliderExtensionMode) {
    case BoxColliderExtension::None:
      collider->SetSize(widget);
      break;
    case BoxColliderExtension::Equally: {
      // The part is added on both sides: 0.25 gives a factor of 1.5.
      const float d = BoxColliderExtensionPart * 2.0f + 1.0f;
      collider->SetSize(widget * d);
      collider->SetOffset({});
      break;
    }
    case BoxColliderExtension::FillCorner:
      collider->SetSize(margin + widget);
      // Half a margin towards the corner, so the touch area reaches into it.
      collider->SetOffset({towardsCorner.x * margin.x * 0.5f, towardsCorner.y * margin.y * 0.5f});
      break;
    case BoxColliderExtension::EquallyAndFillCorner:
      // A whole margin on either side of the widget, so the collider stays centred.
      collider->SetSize(margin * 2.0f + widget);
      collider->SetOffset({});
      break;
  }
}

}  // namespace tovrin
