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
  Ref(T* target) : _target(target), _anchor(target ? target->Anchor() : nullptr) {}  // NOLINT
  Ref(T& target) : _target(&target), _anchor(target.Anchor()) {}                      // NOLINT

  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _target(other.Get()), _anchor(other.Get() ? other.AnchorCell() : nullptr) {}  // NOLINT

  // Keeping the typed pointer beside the anchor lets a Ref of a type that is
  // only declared be read, and copes with any base-class layout.
  T* Get() const { return _anchor && _anchor->entity ? _target : nullptr; }

  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }

  void Reset() {
    _anchor.reset();
    _target = nullptr;
  }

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
  T* _target = nullptr;
  std::shared_ptr<EntityAnchor> _anchor;
};

}  // namespace engine
