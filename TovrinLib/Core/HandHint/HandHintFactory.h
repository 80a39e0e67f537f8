#pragma once

#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "TovrinLib/Core/HandHint/HandHintBase.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Template.h"

namespace tovrin {

// Makes hand hints of a wanted kind from one template per kind.
class HandHintFactory : public engine::Component {
 public:
  // A template and the kind of hint component it carries.
  struct HintPrefab {
    std::type_index Kind;
    engine::Template Prefab;
  };

  template <typename T>
  static HintPrefab PrefabOf(engine::Template prefab) {
    static_assert(std::is_base_of_v<HandHintBase, T>, "hint templates carry a hand hint");
    return {std::type_index(typeid(T)), std::move(prefab)};
  }

  // --- Scene configuration -------------------------------------------------
  std::vector<HintPrefab> HintsPrefabs;

  // A new hint of exactly kind T under the factory's object, or null when no
  // template is of that kind.
  template <typename T>
  T* CreateHint() {
    const engine::Template* prefab = FindPrefab(std::type_index(typeid(T)));
    if (!prefab) return nullptr;
    engine::SceneObject& clone = Clone(*prefab);
    return clone.GetComponentInChildren<T>(true);
  }

  std::string TypeName() const override { return "HandHintFactory"; }

 private:
  const engine::Template* FindPrefab(std::type_index kind) const;
  engine::SceneObject& Clone(const engine::Template& prefab);
};

}  // namespace tovrin
