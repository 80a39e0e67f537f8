#pragma once

#include <string>

#include "engine/Color.h"

namespace engine {

// What a keyframe clip's sprite tracks drive on their target object. The
// engine knows no widgets: a component that draws a sprite (or one that
// forwards to such a widget) implements this, and the animation finds it with
// GetComponent on the track's target. The names say "animated" so that they
// never clash with a widget's own setters.
class AnimatableSprite {
 public:
  virtual ~AnimatableSprite() = default;

  // Called when the sprite key in effect changes, not every frame.
  virtual void SetAnimatedSpriteName(const std::string& name) = 0;
  // Interpolated as a number; integer depths are the implementer's rounding.
  virtual void SetAnimatedDepth(float depth) = 0;
  // Straight alpha, interpolated channel by channel.
  virtual void SetAnimatedColor(Color color) = 0;
};

}  // namespace engine
