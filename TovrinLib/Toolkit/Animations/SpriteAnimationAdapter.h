#pragma once

#include <string>

#include "engine/AnimatableSprite.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "toolkit/SpriteWidget.h"

namespace tovrin {

// Lets the engine's keyframe clips drive a sprite widget: the clips animate
// the plain fields below (as the AnimatableSprite of the widget's object),
// and each frame the adapter copies what changed to the widget. Values come
// through at once when a clip writes them, so the widget never lags the clip
// by a frame, whichever of the two is stepped first.
class SpriteAnimationAdapter : public engine::Component, public engine::AnimatableSprite {
 public:
  // The name of the sprite in the widget's atlas; an empty name is never applied.
  std::string Sprite;
  // Drawing depth, animated as a number and truncated toward zero.
  float Depth = 0.0f;
  engine::Color Color = engine::Color::White();

  // Drives another widget than the one found on this object.
  void SetUISprite(toolkit::SpriteWidget* uiSprite) { _uiSprite = uiSprite; }

  void SetAnimatedSpriteName(const std::string& name) override;
  void SetAnimatedDepth(float depth) override;
  void SetAnimatedColor(engine::Color color) override;

  std::string TypeName() const override { return "SpriteAnimationAdapter"; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  // Colours closer than this, summed over the squared channel differences, count as equal.
  static constexpr float kColorChangeThreshold = 9.9999994e-11f;

  void CopyChanges();

  engine::Color _prevColor = engine::Color::White();
  float _prevDepth = 0.0f;
  std::string _prevSprite;
  engine::Ref<toolkit::SpriteWidget> _uiSprite;
};

}  // namespace tovrin
