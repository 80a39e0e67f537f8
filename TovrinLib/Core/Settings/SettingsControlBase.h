#pragma once

#include <functional>
#include <utility>

#include "engine/Component.h"

namespace tovrin {

// What every settings control shares: a typed value and the callback that
// hears of each change made through Value.
template <typename T>
class SettingsControlBase : public engine::Component {
 public:
  std::function<void(const T&)> OnChange;

  const T& Value() const { return _value; }
  // Stores the value and tells OnChange.
  void SetValue(T value) {
    _value = std::move(value);
    if (OnChange) OnChange(_value);
  }
  // Stores the value without telling anyone: the control's starting value.
  void InitValue(T value) { _value = std::move(value); }

 protected:
  T _value{};
};

}  // namespace tovrin
