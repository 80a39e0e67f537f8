/*
 * Runs the springs, bodies and trigger contacts of one scene. Each fixed step applies the joints,
 * advances the bodies, takes the world shape of the active colliders and finds the pairs that
 * overlap. Comparing those pairs with the contacts of the step before yields exits and entries,
 * which Deliver raises on both colliders. Install registers with the scene and collects what is
 * already active; after that, Add and Remove keep the lists, and removing a collider ends its
 * contacts at once.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/SpringJoint2D.h"
#include "engine/Scene.h"

namespace engine {

Physics2D::~Physics2D() { Uninstall(); }

void Physics2D::Install(Scene& scene) {
  // Leaves the former scene first, so one physics serves one scene at a time and starts with empty
  // lists.
  Uninstall();
  _scene = &scene;
  _sceneLifetime = scene.Lifetime();
  scene.SetService<Physics2D>(this);
  scene.AddSystem(*this);
  // Picks up components that were active before this physics came; Add ignores one that is already
  // listed.
  for (Collider2D* collider : scene.FindComponents<Collider2D>(false)) {
    if (collider->IsActiveAndEnabled()) Add(*collider);
  }
  for (Rigidbody2D* body : scene.FindComponents<Rigidbody2D>(false)) {
    if (body->IsActiveAndEnabled()) Add(*body);
  }
  for (SpringJoint2D* joint : scene.FindComponents<SpringJoint2D>(false)) {
    if (joint->IsActiveAndEnabled()) Add(*joint);
  }
}

void Physics2D::Uninstall() {
  if (!_scene) return;
  // The scene may have died first. Then _scene points at nothing usable, and only the lists here
  // are cleared.
  if (!_sceneLifetime.expired()) {
    // Another physics may have taken the service since; its registration must stay.
    if (_scene->Service<Physics2D>() == this) _scene->SetService<Physics2D>(nullptr);
    _scene->RemoveSystem(*this);
  }
  _scene = nullptr;
  _sceneLifetime.reset();
  _colliders.clear();
  _bodies.clear();
  _joints.clear();
  // Contacts are dropped here without exit events.
  _contacts.clear();
}

// New colliders go to the end of the list, and their place in it later decides the order of
// contact events.
void Physics2D::Add(Collider2D& collider) {
  if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) {
    _colliders.emplace_back(collider);
  }
}

void Physics2D::Remove(Collider2D& collider) {
  std::erase_if(_colliders, [&](const Ref<Collider2D>& ref) { return ref.IsEmpty() || ref == &collider; });

  // Its contacts end now, while it still exists to be named in the exits.
  std::vector<Notice> exits;
  std::erase_if(_contacts, [&](const Contact& contact) {
    if (contact.keyA != &collider && contact.keyB != &collider) return false;
    exits.push_back({false, contact.a, contact.b});
    return true;
  });
  // Raised only after the contacts have left the list, so a listener that calls Remove again finds
  // none of them and raises no second exit.
  Deliver(exits);
}

void Physics2D::Add(Rigidbody2D& body) {
  if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.emplace_back(body);
}

void Physics2D::Remove(Rigidbody2D& body) {
  std::erase_if(_bodies, [&](const Ref<Rigidbody2D>& ref) { return ref.IsEmpty() || ref == &body; });
}

void Physics2D::Add(SpringJoint2D& joint) {
  if (std::find(_joints.begin(), _joints.end(), &joint) == _joints.end()) _joints.emplace_back(joint);
}

void Physics2D::Remove(SpringJoint2D& joint) {
  std::erase_if(_joints, [&](const Ref<SpringJoint2D>& ref) { return ref.IsEmpty() || ref == &joint; });
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 world) const {
  std::vector<Collider2D*> found;
  for (const Ref<Collider2D>& ref : _colliders) {
    Collider2D* collider = ref.Get();
    if (collider && collider->IsActiveAndEnabled() && collider->ContainsPoint(world)) found.push_back(collider);
  }
  return found;
}

// A pair counts when at least one side is a trigger and the two belong neither to the same object
// nor to the same body. Two colliders without a body may meet, hence the null test.
bool Physics2D::CanMeet(const Collider2D& a, const Collider2D& b) {
  if (!a.IsTrigger() && !b.IsTrigger()) return false;
  if (&a.Object() == &b.Object()) return false;
  const Rigidbody2D* bodyA = a.AttachedRigidbody();
  return bodyA == nullptr || bodyA != b.AttachedRigidbody();
}

bool Physics2D::InContact(const Collider2D* a, const Collider2D* b) const {
  return std::any_of(_contacts.begin(), _contacts.end(), [&](const Contact& c) {
    return (c.keyA == a && c.keyB == b) || (c.keyA == b && c.keyB == a);
  });
}

void Physics2D::OnFixedStep(Scene& scene) {
  const float seconds = static_cast<float>(scene.Time().DeltaTime());
  // The lists are walked as copies, since springs and bodies may come and go
  // meanwhile; the copies keep their room from step to step, so a steady
  // scene steps without allocating.
  // Springs first, so that the bodies integrate this step's forces.
  _jointsWalked.assign(_joints.begin(), _joints.end());
  for (const Ref<SpringJoint2D>& ref : _jointsWalked) {
    if (SpringJoint2D* joint = ref.Get(); joint && joint->IsActiveAndEnabled()) joint->Apply();
  }
  // Copied after the joints ran, so a body they added or removed is already accounted for.
  _bodiesWalked.assign(_bodies.begin(), _bodies.end());
  for (const Ref<Rigidbody2D>& ref : _bodiesWalked) {
    if (Rigidbody2D* body = ref.Get(); body && body->IsActiveAndEnabled()) body->Advance(seconds);
  }

  // Shapes are taken after the bodies moved, so contacts reflect this step's positions. Each is
  // computed once here, not once per pair.
  std::vector<Entry>& entries = _entries;
  entries.clear();
  for (std::size_t order = 0; order < _colliders.size(); ++order) {
    Collider2D* collider = _colliders[order].Get();
    if (!collider || !collider->IsActiveAndEnabled()) continue;
    Collider2D::Shape shape = collider->WorldShape();
    const Rect bounds = Collider2D::ShapeBounds(shape);
    entries.push_back({collider, order, shape, bounds});
  }
  // Sweep along x: only areas whose x ranges meet are compared.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.bounds.XMin() < b.bounds.XMin() || (a.bounds.XMin() == b.bounds.XMin() && a.order < b.order);
  });

  std::vector<Found>& found = _found;
  found.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Entries are sorted by left edge, so the first one that starts beyond this right edge ends
    // the search: all later ones start at least as far. With x ranges 0..2, 1..3 and 5..6, only
    // the first two are compared. Starting at i + 1 visits a pair once.
    for (std::size_t j = i + 1; j < entries.size() && entries[j].bounds.XMin() <= entries[i].bounds.XMax(); ++j) {
      const Entry* a = &entries[i];
      const Entry* b = &entries[j];
      // The cheap tests on bounds and ownership come before the exact shape test.
      if (!a->bounds.Overlaps(b->bounds) || !CanMeet(*a->collider, *b->collider)) continue;
      if (!Collider2D::ShapesOverlap(a->shape, b->shape)) continue;
      // Swaps only the local pointers: the collider listed earlier becomes the first of the pair,
      // whichever lies further left.
      if (b->order < a->order) std::swap(a, b);
      found.push_back({a->order, b->order, a->collider, b->collider});
    }
  }
  // Contacts, and so their events, come in the order the colliders were
  // enabled, whatever their places: the same on every run.
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
    return x.first < y.first || (x.first == y.first && x.second < y.second);
  });
  std::vector<Contact>& current = _currentContacts;
  current.clear();
  for (const Found& f : found) current.push_back({Ref<Collider2D>(f.a), Ref<Collider2D>(f.b), f.a, f.b});

  // Usually empty, and so no allocation: contacts change seldom.
  std::vector<Notice> notices;
  // Exits are gathered before entries, so listeners hear of ended contacts first.
  for (const Contact& old : _contacts) {
    const bool still = std::any_of(current.begin(), current.end(), [&](const Contact& c) {
      return (c.keyA == old.keyA && c.keyB == old.keyB) || (c.keyA == old.keyB && c.keyB == old.keyA);
    });
    if (!still) notices.push_back({false, old.a, old.b});
  }
  for (const Contact& now : current) {
    // _contacts still holds the previous step here; a pair missing from it is new.
    if (!InContact(now.keyA, now.keyB)) notices.push_back({true, now.a, now.b});
  }
  // Must come before Deliver, which looks up each entry in _contacts and would skip the new ones
  // otherwise. The old list goes back to _currentContacts, where its room is used again next step.
  _contacts.swap(current);
  Deliver(notices);
}

void Physics2D::Deliver(std::vector<Notice>& notices) {
  // Listeners may disable, destroy or move anything, this physics included;
  // each call checks that both colliders, and for an entry the contact,
  // still exist.
  for (const Notice& notice : notices) {
    for (int side = 0; side < 2; ++side) {
      Collider2D* self = (side == 0 ? notice.a : notice.b).Get();
      Collider2D* other = (side == 0 ? notice.b : notice.a).Get();
      // Looked up afresh for each side, since the first listener may have destroyed either
      // collider.
      if (!self || !other) break;
      if (notice.entered) {
        // If the first listener ended the contact, the second side is not told of the entry. Exits
        // need no such test, as their contact has already left the list.
        if (!InContact(self, other)) break;
        self->TriggerEntered.Raise(*other);
      } else {
        self->TriggerExited.Raise(*other);
      }
    }
  }
}

}  // namespace engine
