#pragma once

#include <memory>
#include <type_traits>

#include "engine/Entity.h"

namespace engine {

// A handle to a scene object or component that reads empty once the target is
// destroyed. Components keep Refs, never raw pointers, to anything they do not own.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an empty handle reads naturally as nullptr
  Ref(T* target) : _anchor(target ? target->Anchor() : nullptr) {}  // NOLINT
  Ref(T& target) : _anchor(target.Anchor()) {}                      // NOLINT

  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _anchor(other.AnchorCell()) {}  // NOLINT

  T* Get() const {
    if (!_anchor || !_anchor->entity) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Entity>) {
      return _anchor->entity;
    } else {
      return static_cast<T*>(_anchor->entity);
    }
  }

  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }

  void Reset() { _anchor.reset(); }

  // Same target (two empty handles are equal, as are two handles of one destroyed target).
  template <typename U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  const std::shared_ptr<EntityAnchor>& AnchorCell() const { return _anchor; }

  // Cast to a more derived type; empty when the target is not a U.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  std::shared_ptr<EntityAnchor> _anchor;
};

}  // namespace engine
