#pragma once

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace tovrin {

// Building and tearing down object hierarchies the way the whole library does it.
class SceneObjectExtendetMethods {
 public:
  // Builds the template; with a parent, puts the clone under it with a reset
  // local transform and the parent's layer (the clone's own object only).
  static engine::SceneObject& AddChild(engine::Scene& scene, engine::SceneObject* parent,
                                       const engine::Template& prefab, bool worldPositionStays);

  // The same, answering the clone's component of type T (null if it has none).
  template <typename T>
  static T* AddChildByComponent(engine::Scene& scene, engine::SceneObject* parent,
                                const engine::Template& prefab, bool worldPositionStays) {
    return AddChild(scene, parent, prefab, worldPositionStays).GetComponent<T>();
  }

  // Detaches at once; the engine frees it at the end of the frame.
  static void Destroy(engine::SceneObject* object);
  static void Destroy(engine::Component* component);

  // Destroys `child` if it is a direct child of `root`.
  static void Remove(engine::SceneObject& root, engine::SceneObject& child);

  static void RemoveAllChild(engine::SceneObject& object);
};

}  // namespace tovrin
