#pragma once

#include <cstdint>
#include <string>

#include "engine/Entity.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Scene;
class SceneObject;

// A script component on a scene object. The scene calls it through its
// lifecycle, in this order:
//   OnCreate      once, when created on an active object, else at its first activation
//   OnEnable      each time it becomes active and enabled
//   OnStart       once, before its first per-frame step (in the next first-frame pass)
//   OnFixedUpdate each fixed step (20 ms of scaled time)
//   OnUpdate      each frame
//   OnRendered    each frame, after the frame was drawn
//   OnDisable     each deactivation, and before destruction
//   OnDestroy     at the end of the frame in which it was destroyed (if it was created)
//   OnFocusChanged, OnPause when the application gains or loses focus, or pauses.
// An exception that escapes a callback is logged with the component's name and
// ends only that callback.
class Component : public Entity {
 public:
  Component() = default;
  ~Component() override = default;

  SceneObject& Object() const { return *_object; }
  engine::Scene& Scene() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const { return _live; }

  // Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);

  // The class name, for log lines.
  virtual std::string TypeName() const;

  // "Type on 'object'", for log lines.
  std::string Describe() const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnRendered() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool hasFocus) {}
  virtual void OnPause(bool paused) {}

 private:
  friend class Scene;
  friend class SceneObject;

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _queuedForStart = false;
  bool _destroyed = false;
  std::size_t _liveIndex = 0;
  // Bumped at each deactivation; routines started before it stop.
  std::uint64_t _activation = 0;
};

}  // namespace engine
