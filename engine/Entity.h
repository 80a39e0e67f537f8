#pragma once

#include <memory>

namespace engine {

class Entity;

// The shared cell that every handle to an entity points at. Destroying the
// entity clears it, so handles read empty from then on.
struct EntityAnchor {
  Entity* entity = nullptr;
};

// Base of scene objects and components: what an engine::Ref can observe.
class Entity {
 public:
  Entity() : _anchor(std::make_shared<EntityAnchor>(EntityAnchor{this})) {}
  virtual ~Entity() { _anchor->entity = nullptr; }

  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  bool IsDestroyed() const { return _anchor->entity == nullptr; }
  const std::shared_ptr<EntityAnchor>& Anchor() const { return _anchor; }

 protected:
  friend class Scene;

  // From here on every handle reads empty; the memory stays valid until the
  // scene frees it at the end of the frame.
  void MarkDestroyed() { _anchor->entity = nullptr; }

 private:
  std::shared_ptr<EntityAnchor> _anchor;
};

}  // namespace engine
