#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Entity.h"
#include "engine/Matrix4.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace engine {

class Scene;

// An object of the scene: a transform, an active flag and components. Its
// parent owns it; the scene owns the top-level objects.
class SceneObject : public Entity {
 public:
  SceneObject(engine::Scene& scene, std::string name);
  ~SceneObject() override;

  engine::Scene& Scene() const { return *_scene; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  // Sets the layer of this object and every descendant.
  void SetLayerRecursively(int layer);

  // --- Active state -------------------------------------------------------
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // --- Hierarchy ----------------------------------------------------------
  // Null for a top-level object.
  SceneObject* Parent() const;
  // Moves this object under `parent` (null: top level), keeping its world
  // position, rotation and scale when `keepWorld` is true.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  std::size_t ChildCount() const { return _children.size(); }
  SceneObject& Child(std::size_t index) const { return *_children[index]; }
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  bool IsChildOf(const SceneObject& ancestor) const;

  // A direct child by name, or a path of names separated by '/'.
  SceneObject* FindChild(std::string_view path) const;
  // This object or any descendant, inactive ones included, depth first.
  SceneObject* FindDescendant(std::string_view name);

  // --- Transform ----------------------------------------------------------
  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale, ignoring the skew that rotated parents may add.
  Vector3 LossyScale() const;

  const Matrix4& LocalToWorld() const;
  Matrix4 WorldToLocal() const { return LocalToWorld().InverseAffine(); }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().MultiplyPoint(world); }
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

  // Resets position, rotation and scale to identity.
  void ResetLocalTransform();

  // Moves on when the world transform changes after LocalToWorld() was last
  // read; read the version, then the matrix.
  std::uint64_t TransformVersion() const { return _transformVersion; }

  // --- Components ---------------------------------------------------------
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (component->_destroyed) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
      if (component->_destroyed) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }

  // Depth first from this object; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  // This object or the nearest ancestor with a T.
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->Parent()) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  std::size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(std::size_t index) const { return *_components[index]; }

 private:
  friend class Scene;
  friend class Component;

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
      if (component->_destroyed) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> DetachComponent(Component& component);
  std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
  void AdoptChild(std::unique_ptr<SceneObject> child, std::size_t index);
  void RefreshActiveInHierarchy();
  void MarkTransformDirty();

  engine::Scene* _scene;
  std::string _name;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyed = false;

  SceneObject* _parent = nullptr;  // the scene's root for top-level objects
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::One();
  mutable Matrix4 _localToWorld;
  mutable bool _transformDirty = true;
  std::uint64_t _transformVersion = 0;
};

}  // namespace engine
