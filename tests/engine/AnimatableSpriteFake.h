#pragma once

#include <string>
#include <vector>

#include "engine/AnimatableSprite.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace enginetest {

// Stands in for a sprite widget: remembers what the animation wrote.
class AnimatableSpriteFake : public engine::Component, public engine::AnimatableSprite {
 public:
  std::vector<std::string> names;  // every sprite name written, in order
  float depth = 0.0f;
  engine::Color color = engine::Color::White();
  int depthWrites = 0;
  int colorWrites = 0;

  void SetAnimatedSpriteName(const std::string& name) override { names.push_back(name); }
  void SetAnimatedDepth(float value) override {
    depth = value;
    ++depthWrites;
  }
  void SetAnimatedColor(engine::Color value) override {
    color = value;
    ++colorWrites;
  }

  const std::string& Shown() const {
    static const std::string none;
    return names.empty() ? none : names.back();
  }
};

}  // namespace enginetest
