/*
 * Keeps a tree of objects in which each parent owns its children and components, and derives
 * active state and world transforms from that tree. Changes to the active flag or the parent end
 * in RefreshActiveInHierarchy(), which pushes the new state down and hands components to the scene
 * to reconcile. Transform setters only mark the subtree dirty; LocalToWorld() rebuilds matrices on
 * demand, parents first. DetachChild() and AdoptChild() move ownership alone, so their caller must
 * bring transform and active state up to date afterwards.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Scene.h"

namespace engine {

// A new object has no parent and counts as inactive in the hierarchy, although its own flag starts
// true.
SceneObject::SceneObject(engine::Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)) {}

// Members go in reverse order of declaration, so the components are destroyed before the children.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayerRecursively(int layer) {
  _layer = layer;
  for (const auto& child : _children) child->SetLayerRecursively(layer);
}

// --- Active state ---------------------------------------------------------

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Under an inactive parent this only records the wish: the refresh finds nothing changed and
  // stops.
  _activeSelf = active;
  RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
  const bool parentActive = _parent && _parent->_activeInHierarchy;
  const bool active = _activeSelf && parentActive && !_destroyed;
  if (active == _activeInHierarchy) return;
  // Stored before the walk, because the children read it through their parent pointer.
  _activeInHierarchy = active;
  if (!active) {
    for (const auto& component : _components) ++component->_activation;
  }

  // Callbacks may add or destroy components and children: walk a snapshot,
  // and let the scene check each one's state as it comes to it.
  auto& buffers = _scene->_walkBuffers;
  if (_scene->_walkDepth == buffers.size()) buffers.emplace_back();
  // Each nesting level has its own buffer. A nested refresh may append another while this
  // reference is in use, so the container must keep its elements in place.
  std::vector<Entity*>& snapshot = buffers[_scene->_walkDepth++];
  snapshot.clear();
  for (const auto& component : _components) snapshot.push_back(component.get());
  const std::size_t componentCount = snapshot.size();
  for (const auto& child : _children) snapshot.push_back(child.get());

  for (std::size_t i = 0; i < snapshot.size(); ++i) {
    if (i < componentCount) {
      auto* component = static_cast<Component*>(snapshot[i]);
      // Skips a component that a callback has moved off this object since the snapshot.
      if (component->_object == this) _scene->Reconcile(*component);
    } else {
      auto* child = static_cast<SceneObject*>(snapshot[i]);
      if (child->_parent == this) child->RefreshActiveInHierarchy();
    }
  }
  --_scene->_walkDepth;
}

// --- Hierarchy ------------------------------------------------------------

SceneObject* SceneObject::Parent() const {
  if (_parent == _scene->_root.get() || _parent == _scene->_staging.get()) return nullptr;
  return _parent;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = _parent; o; o = o->_parent) {
    if (o == &ancestor) return true;
  }
  return false;
}

std::size_t SceneObject::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return i;
  }
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const std::size_t from = SiblingIndex();
  // The index is the final position. In [A, B, C], moving A to 1 leaves [B, C] and then gives [B,
  // A, C]; an index of 9 becomes 2.
  index = std::min(index, siblings.size() - 1);
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
  const auto it = std::find_if(_children.begin(), _children.end(),
                               [&](const auto& owned) { return owned.get() == &child; });
  assert(it != _children.end());
  // Ownership is taken out first, since erasing a filled slot would destroy the child.
  auto owned = std::move(*it);
  _children.erase(it);
  owned->_parent = nullptr;
  return owned;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, std::size_t index) {
  child->_parent = this;
  index = std::min(index, _children.size());
  _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (_destroyed) return;
  SceneObject* target = parent ? parent : _scene->_root.get();
  if (target == _parent) return;
  // Never under itself or its own descendant.
  if (target == this || target->IsChildOf(*this)) return;

  // Read while the old parent still applies. Position() also leaves this object's matrix clean, so
  // the dirty mark below takes hold and moves the version on.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();

  auto self = _parent->DetachChild(*this);
  target->AdoptChild(std::move(self), target->_children.size());

  if (keepWorld) {
    // These setters convert through the new parent, so they must follow the adoption.
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = target->LossyScale();
    // World scale 2 under a parent scale of 4 gives 0.5; a zero parent scale gives 0 instead of
    // infinity or NaN.
    auto safeDivide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                   safeDivide(worldScale.z, parentScale.z)});
  } else {
    MarkTransformDirty();
  }
  // Runs once, after the move, so going from one active parent to another triggers no deactivation
  // in between.
  RefreshActiveInHierarchy();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->_name != head) continue;
    if (slash == std::string_view::npos) return child.get();
    // A failed branch does not end the search: for "arm/hand", a second child named "arm" is tried
    // when the first has no "hand".
    if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) {
  if (_name == name) return this;
  for (const auto& child : _children) {
    if (SceneObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

// --- Transform ------------------------------------------------------------

void SceneObject::MarkTransformDirty() {
  // A dirty object's descendants are dirty too, so the walk stops there; whoever
  // saw the last version has read the matrix since, which made it clean.
  if (_transformDirty) return;
  _transformDirty = true;
  // Several setters in a row count as one step until the matrix is read again.
  ++_transformVersion;
  for (const auto& child : _children) child->MarkTransformDirty();
}

void SceneObject::SetLocalPosition(Vector3 position) {
  _localPosition = position;
  MarkTransformDirty();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
  _localRotation = rotation.Normalized();
  MarkTransformDirty();
}

void SceneObject::SetLocalScale(Vector3 scale) {
  _localScale = scale;
  MarkTransformDirty();
}

void SceneObject::ResetLocalTransform() {
  _localPosition = {};
  _localRotation = Quaternion::Identity();
  _localScale = Vector3::One();
  MarkTransformDirty();
}

const Matrix4& SceneObject::LocalToWorld() const {
  if (_transformDirty) {
    const Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    // Reading the parent first cleans the whole chain above, which keeps the rule that a clean
    // object has no dirty ancestor.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _transformDirty = false;
  }
  return _localToWorld;
}

void SceneObject::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
  return _parent ? (_parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void SceneObject::SetRotation(Quaternion rotation) {
  // World is parent times local, so local is the parent's inverse times world.
  SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 SceneObject::LossyScale() const {
  return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

// --- Components -----------------------------------------------------------

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  // Set before the scene sees the component, which is passed on without its object.
  added._object = this;
  _components.push_back(std::move(component));
  // A destroyed object still takes ownership, because AddComponent() returns a reference either
  // way.
  if (_destroyed) {
    _scene->Destroy(added);
    return;
  }
  _scene->Reconcile(added);
}

// The caller becomes the owner; the component's object pointer is left as it was.
std::unique_ptr<Component> SceneObject::DetachComponent(Component& component) {
  const auto it = std::find_if(_components.begin(), _components.end(),
                               [&](const auto& owned) { return owned.get() == &component; });
  assert(it != _components.end());
  auto owned = std::move(*it);
  _components.erase(it);
  return owned;
}

}  // namespace engine
