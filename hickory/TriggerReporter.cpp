/*
 * Forwards trigger events from the colliders found on its object at enabling. The action is looked
 * up at each event, so it may be set later.
 */
#include "hickory/TriggerReporter.h"

#include "engine/SceneObject.h"

namespace hickory {

void TriggerReporter::OnEnable() {
  for (engine::Collider2D* collider : Object().GetComponents<engine::Collider2D>()) {
    const auto listener = collider->TriggerEntered.Add([this](engine::Collider2D& other) {
      if (TriggerEnterAction) TriggerEnterAction(other);
    });
    _subscriptions.push_back({collider, listener});
  }
}

void TriggerReporter::OnDisable() {
  for (const Subscription& subscription : _subscriptions) {
    // A collider may be gone by now, so the reference is resolved first.
    if (engine::Collider2D* collider = subscription.collider.Get()) collider->TriggerEntered.Remove(subscription.listener);
  }
  _subscriptions.clear();
}

}  // namespace hickory
