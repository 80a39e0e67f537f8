/*
 * Computes one factor for all three axes and writes it as the object's local scale. Scale fills in
 * the picture coefficient, remembers the screen size and applies ScaledSize; OnUpdate compares
 * that remembered size with the current one and scales again when they differ.
 */
#include "TovrinLib/Toolkit/Layout/Scaler.h"

#include "TovrinLib/Core/Layout/Stretch.h"
#include "TovrinLib/Core/ResourcesHelpers/Deprecated/GraphicCoefficient.h"
#include "engine/Scene.h"

namespace tovrin {

float Scaler::GetSmartScaleCoefficient(bool isSmartScaler, bool isUniform, engine::Vector2 containerSize,
                                       engine::Vector2 sourceSize, engine::Vector2 workareaSize,
                                       engine::Vector2 screenSize, float graphicCoefficient) {
  const float g = graphicCoefficient;
  // The source must overflow the screen on both axes while the work area fits on both. With g =
  // 0.5, a 2048x1536 source and an 1800x1300 work area on a 1000x700 screen, 1024x768 overflows
  // and 900x650 fits, so 0.5 is returned.
  if (isSmartScaler && sourceSize.x * g > screenSize.x && sourceSize.y * g > screenSize.y &&
      workareaSize.x * g <= screenSize.x && workareaSize.y * g <= screenSize.y) {
    return g;
  }
  return GetSimpleScaleCoefficient(isUniform, containerSize, sourceSize);
}

float Scaler::GetSimpleScaleCoefficient(bool isUniform, engine::Vector2 containerSize, engine::Vector2 sourceSize) {
  return isUniform ? Stretch::FindScaleCoefficientUniform(containerSize, sourceSize)
                   : Stretch::FindScaleCoefficientUniformToFill(containerSize, sourceSize);
}

engine::Vector2 Scaler::ScreenSize() const {
  const engine::Platform& platform = Scene().Platform();
  return {static_cast<float>(platform.ScreenWidth()), static_cast<float>(platform.ScreenHeight())};
}

engine::Vector3 Scaler::ScaledSize() const {
  const engine::Vector2 screen = ScreenSize();
  const engine::Vector2 container = Container ? Container->ViewSize() : screen;
  const float k =
      GetSmartScaleCoefficient(IsSmartScaler, IsUniform, container, SourceSize, WorkareaSize, screen, GraphicCoefficient);
  return {k, k, k};
}

void Scaler::Scale() {
  // The member hides the class of the same name, hence the qualified call. Until this has run, a
  // coefficient of 0 fails the smart test and the simple scale is used.
  if (GraphicCoefficient <= 0.0f) GraphicCoefficient = tovrin::GraphicCoefficient::GetCoefficient();
  _scaledForScreen = ScreenSize();
  Stretch::SetScreenSize(_scaledForScreen);
  Object().SetLocalScale(ScaledSize());
}

void Scaler::OnStart() { Scale(); }

void Scaler::OnUpdate() {
  if (ScreenSize() != _scaledForScreen) Scale();
}

}  // namespace tovrin
