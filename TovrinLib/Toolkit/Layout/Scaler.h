#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "toolkit/Panel.h"

namespace tovrin {

// Scales its object so that content designed at SourceSize fits the view of
// Container (the whole screen without one): uniformly inside it, or to cover
// it. A smart scaler shows the content at the pictures' own scale when that
// overflows the screen but keeps WorkareaSize, the part that must stay
// visible, on it. It scales on its first frame and again whenever the screen
// changes size.
class Scaler : public engine::Component {
 public:
  engine::Ref<toolkit::Panel> Container;
  bool IsSmartScaler = false;
  bool IsUniform = true;
  engine::Vector2 SourceSize{2048.0f, 1536.0f};
  engine::Vector2 WorkareaSize{2048.0f, 1536.0f};
  // The pictures' global scale; 0 until the scaler first scales, when it is
  // read from the scaling rules unless a scene set it.
  float GraphicCoefficient = 0.0f;

  void Scale();
  engine::Vector3 ScaledSize() const;

  static float GetSmartScaleCoefficient(bool isSmartScaler, bool isUniform, engine::Vector2 containerSize,
                                        engine::Vector2 sourceSize, engine::Vector2 workareaSize,
                                        engine::Vector2 screenSize, float graphicCoefficient);
  static float GetSimpleScaleCoefficient(bool isUniform, engine::Vector2 containerSize, engine::Vector2 sourceSize);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Vector2 ScreenSize() const;

  engine::Vector2 _scaledForScreen;
};

}  // namespace tovrin
