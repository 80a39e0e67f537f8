/*
 * Builds and tears down object hierarchies in a scene. AddChild clones a template and fits the
 * clone under a parent, while Remove and RemoveAllChild both end in Destroy, whose two overloads
 * ignore null and already destroyed targets.
 */
#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"

namespace tovrin {

engine::SceneObject& SceneObjectExtendetMethods::AddChild(engine::Scene& scene,
                                                          engine::SceneObject* parent,
                                                          const engine::Template& prefab,
                                                          bool worldPositionStays) {
  engine::SceneObject& clone = scene.Instantiate(prefab, nullptr);
  // Without a live parent the clone keeps its own layer and stays as Instantiate placed it.
  if (!parent || parent->IsDestroyed()) return clone;
  clone.SetParent(parent, worldPositionStays);
  // Comes after SetParent so that the reset is relative to the new parent.
  clone.ResetLocalTransform();
  clone.SetLayer(parent->Layer());
  return clone;
}

void SceneObjectExtendetMethods::Destroy(engine::SceneObject* object) {
  if (object && !object->IsDestroyed()) object->Scene().Destroy(*object);
}

void SceneObjectExtendetMethods::Destroy(engine::Component* component) {
  if (component && !component->IsDestroyed()) component->Scene().Destroy(*component);
}

void SceneObjectExtendetMethods::Remove(engine::SceneObject& root, engine::SceneObject& child) {
  if (child.Parent() == &root) Destroy(&child);
}

void SceneObjectExtendetMethods::RemoveAllChild(engine::SceneObject& object) {
  // Destroy detaches at once, so the count drops with every call.
  while (object.ChildCount() > 0) Destroy(&object.Child(0));
}

}  // namespace tovrin
