/*
 * Finds the template listed for an exact hint type and puts a fresh copy, unscaled and centred,
 * under the factory's object.
 */
#include "TovrinLib/Core/HandHint/HandHintFactory.h"

namespace tovrin {

const engine::Template* HandHintFactory::FindPrefab(std::type_index kind) const {
  for (const HintPrefab& entry : HintsPrefabs) {
    // An entry with an empty template is passed over, so a later one of the same kind can serve.
    if (entry.Kind == kind && entry.Prefab) return &entry.Prefab;
  }
  return nullptr;
}

engine::SceneObject& HandHintFactory::Clone(const engine::Template& prefab) {
  engine::SceneObject& clone = Scene().Instantiate(prefab, &Object());
  clone.SetLocalScale(engine::Vector3::One());
  clone.SetLocalPosition(engine::Vector3{});
  return clone;
}

}  // namespace tovrin
