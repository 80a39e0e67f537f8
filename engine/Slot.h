#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

// One component that its owner makes again and again (a timer, an
// animation): making a new one ends and destroys the one before, so that no
// older one runs on beside it. Ending calls the component's Stop() when it
// has one.
template <typename T>
class Slot {
 public:
  T* Get() const { return _held.Get(); }
  T* operator->() const { return _held.Get(); }
  explicit operator bool() const { return static_cast<bool>(_held); }
  bool IsEmpty() const { return _held.IsEmpty(); }

  // A new T on `object` in place of the one held before.
  T& Replace(SceneObject& object) {
    Clear();
    T& made = object.AddComponent<T>();
    _held = made;
    return made;
  }

  // Ends and destroys the component held, if any.
  void Clear() {
    if constexpr (requires(T& held) { held.Stop(); }) {
      if (T* held = _held.Get()) held->Stop();
    }
    // Stopping may have destroyed it already.
    if (T* held = _held.Get()) held->Scene().Destroy(*held);
    _held.Reset();
  }

 private:
  Ref<T> _held;
};

}  // namespace engine
