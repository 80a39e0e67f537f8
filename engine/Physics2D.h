#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/FrameSystem.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Scene;
class SpringJoint2D;

// The scene's 2D physics: pulls the dynamic bodies by their springs, moves
// the bodies, and reports trigger contacts (Collider2D::TriggerEntered /
// TriggerExited) at every fixed step, after the components' fixed steps.
// Colliders, bodies and springs find it as the
// scene's Physics2D service while they are enabled. The backends install one;
// a test without a backend installs its own.
class Physics2D : public FrameSystem {
 public:
  Physics2D() = default;
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // Registers as the scene's physics service and frame system, taking in the
  // colliders and bodies already enabled. It may outlive the scene: it then
  // lets go without reaching back into it.
  void Install(Scene& scene);
  void Uninstall();

  // Enabled colliders containing a world point, in the order they were enabled.
  std::vector<Collider2D*> OverlapPoint(Vector2 world) const;

  // Pairs in contact now.
  std::size_t ContactCount() const { return _contacts.size(); }

  void OnFixedStep(Scene& scene) override;

  // Collider2D and Rigidbody2D side: enabling and disabling.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(SpringJoint2D& joint);
  void Remove(SpringJoint2D& joint);

 private:
  struct Contact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    const Collider2D* keyA;  // identity only, never followed
    const Collider2D* keyB;
  };
  struct Notice {
    bool entered;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
  };
  struct Entry {
    Collider2D* collider;
    std::size_t order;  // when it was enabled, among the others
    Collider2D::Shape shape;
    Rect bounds;
  };
  struct Found {
    std::size_t first;
    std::size_t second;
    Collider2D* a;
    Collider2D* b;
  };

  static bool CanMeet(const Collider2D& a, const Collider2D& b);
  bool InContact(const Collider2D* a, const Collider2D* b) const;
  void Deliver(std::vector<Notice>& notices);

  Scene* _scene = nullptr;
  std::weak_ptr<const void> _sceneLifetime;
  std::vector<Ref<Collider2D>> _colliders;
  std::vector<Ref<Rigidbody2D>> _bodies;
  std::vector<Ref<SpringJoint2D>> _joints;
  std::vector<Contact> _contacts;
  // Working lists of a fixed step, kept so that their room is reused.
  std::vector<Ref<SpringJoint2D>> _jointsWalked;
  std::vector<Ref<Rigidbody2D>> _bodiesWalked;
  std::vector<Entry> _entries;
  std::vector<Found> _found;
  std::vector<Contact> _currentContacts;
};

}  // namespace engine
