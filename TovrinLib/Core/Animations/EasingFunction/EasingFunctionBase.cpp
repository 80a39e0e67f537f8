#include "TovrinLib/Core/Animations/EasingFunction/EasingFunctionBase.h"

#include <cassert>

namespace tovrin {

const std::map<EasingMode, EasingFunctionBase::ModeTransform>& EasingFunctionBase::ModesMap() {
  // Inside the class the name EasingMode is the property, hence the qualified type.
  using Mode = tovrin::EasingMode;
  static const std::map<Mode, ModeTransform> modes = {
      {Mode::EaseIn, &EasingModes::EaseIn},
      {Mode::EaseOut, &EasingModes::EaseOut},
      {Mode::EaseInOut, &EasingModes::EaseInOut},
      {Mode::EaseOutIn, &EasingModes::EaseOutIn},
  };
  return modes;
}

float EasingFunctionBase::FunctionAndMode(float timeProgress) const {
  const auto& modes = ModesMap();
  const auto entry = modes.find(_easingMode);
  assert(entry != modes.end() && "easing mode outside the four known modes");
  const ModeTransform transform = entry != modes.end() ? entry->second : &EasingModes::EaseIn;

  // Captures only `this`, so the callable fits std::function's inline storage.
  return transform(timeProgress, [this](float progress) { return Function(progress); });
}

}  // namespace tovrin
