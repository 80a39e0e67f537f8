#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"

namespace engine {

// A callback that reaches `owner` only while it exists: `f` (a member
// function or a callable taking T&) runs on the owner with the callback's
// arguments, or without them when it takes none; after the owner is
// destroyed the callback does nothing.
template <typename T, typename F>
auto Bind(T& owner, F f) {
  return [owner = Ref<T>(owner), f = std::move(f)](auto&&... args) {
    T* target = owner.Get();
    if (!target) return;
    if constexpr (std::is_invocable_v<F&, T&, decltype(args)...>) {
      std::invoke(f, *target, std::forward<decltype(args)>(args)...);
    } else {
      std::invoke(f, *target);
    }
  };
}

}  // namespace engine
