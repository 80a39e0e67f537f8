#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameSystem.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace engine {

class KeyValueStore;

// The game's one scene: owns every object, runs the frame and the routines,
// and holds the engine's services.
//
// One frame, in order: input → fixed steps (20 ms each, at most 5) →
// first-frame steps of new components → per-frame steps → routines waiting on
// time or the next frame → draw → per-render steps → routines waiting for the
// end of the frame → destruction of what was destroyed during the frame.
class Scene {
 public:
  explicit Scene(std::uint64_t seed = 0);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // --- Objects ------------------------------------------------------------
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Builds a template's tree under `parent` (top level when null). The tree's
  // components are created only once the whole tree exists.
  SceneObject& Instantiate(const Template& t, SceneObject* parent = nullptr);

  // Detaches at once (handles read empty, OnDisable runs); frees at the end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  void Destroy(SceneObject* object) { if (object) Destroy(*object); }

  std::size_t RootCount() const;
  SceneObject& Root(std::size_t index) const;
  // Any object with this name, inactive ones included, depth first.
  SceneObject* Find(std::string_view name) const;
  // Every component of type T, inactive objects included when asked.
  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive = true) const {
    return _root->GetComponentsInChildren<T>(includeInactive);
  }
  template <typename T>
  T* FindComponent(bool includeInactive = true) const {
    return _root->GetComponentInChildren<T>(includeInactive);
  }

  TemplateLibrary& Templates() { return _templates; }

  // --- Frame --------------------------------------------------------------
  // Runs one frame that lasted `unscaledDeltaSeconds` of real time.
  void Step(double unscaledDeltaSeconds);
  bool InFrame() const { return _inFrame; }

  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);
  bool HasFocus() const { return _hasFocus; }
  bool Paused() const { return _paused; }

  void AddSystem(FrameSystem& system, int priority = 0);
  void RemoveSystem(FrameSystem& system);

  // --- Services -----------------------------------------------------------
  engine::Time& Time() { return _time; }
  const engine::Time& Time() const { return _time; }
  engine::Random& Random() { return _random; }
  engine::Input& Input() { return _input; }
  engine::Platform& Platform() { return *_platform; }
  void SetPlatform(std::unique_ptr<engine::Platform> platform);

  KeyValueStore* Store() const { return _store.get(); }
  void SetStore(std::unique_ptr<KeyValueStore> store);

  // Backend pieces by type (audio device, renderer, resources ...), owned elsewhere.
  template <typename T>
  void SetService(T* service) {
    _services[std::type_index(typeid(T))] = service;
  }
  template <typename T>
  T* Service() const {
    const auto it = _services.find(std::type_index(typeid(T)));
    return it == _services.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Runs `call` as a callback of `component`: an exception is logged as an
  // error naming the component and `what`, and goes no further.
  template <typename F>
  static void Guard(const Component* component, std::string_view what, F&& call) {
    try {
      call();
    } catch (const std::exception& error) {
      ReportError(component, what, error.what());
    } catch (...) {
      ReportError(component, what, "unknown exception");
    }
  }

  // Number of live routines; for tests and diagnostics.
  std::size_t RoutineCount() const;

  // Expires once the scene is gone, so that services which may outlive it
  // (the audio device) know not to reach back into it.
  std::weak_ptr<const void> Lifetime() const { return _lifetime; }

 private:
  friend class Component;
  friend class SceneObject;

  struct RunningRoutine {
    Routine::Handle handle;
    Ref<Component> owner;
    std::uint64_t activation = 0;
    std::shared_ptr<RoutineControl> control;
    RoutineWait wait = RoutineWait::None;
    double wakeTime = 0.0;
    std::uint64_t wakeFrame = 0;
  };

  struct SystemEntry {
    FrameSystem* system;
    int priority;
  };

  static void ReportError(const Component* component, std::string_view what, std::string_view message);

  // Lifecycle bookkeeping, called by objects and components.
  void Reconcile(Component& component);
  void ReconcileTree(SceneObject& object);
  void AddLive(Component& component);
  void RemoveLive(Component& component);
  void MergePendingLive();
  void CompactLive();
  void QueueDestroyed(std::unique_ptr<SceneObject> object);
  void QueueDestroyed(std::unique_ptr<Component> component);
  void MarkTreeDestroyed(SceneObject& object);
  static void ClearHandles(SceneObject& object);
  void FreeDestroyed();
  void DestroyEverything();

  // Routines.
  RoutineHandle Start(Component& owner, Routine routine);
  void Resume(RunningRoutine& routine);
  bool ShouldStop(const RunningRoutine& routine) const;
  void RunRoutines(bool endOfFrame);
  void Schedule(RunningRoutine& routine);

  // Frame phases.
  void RunFixedSteps();
  void RunStarts();
  template <typename Call>
  void ForEachStarted(std::string_view what, Call call);

  engine::Time _time;
  engine::Random _random;
  engine::Input _input;
  std::unique_ptr<engine::Platform> _platform;
  std::unique_ptr<KeyValueStore> _store;
  std::unordered_map<std::type_index, void*> _services;
  TemplateLibrary _templates;

  std::unique_ptr<SceneObject> _root;
  std::unique_ptr<SceneObject> _staging;  // inactive holder while templates build

  std::vector<Component*> _live;
  std::vector<Component*> _pendingLive;
  std::size_t _liveHoles = 0;
  std::vector<Ref<Component>> _startQueue;
  std::vector<Ref<Component>> _starting;

  std::vector<RunningRoutine> _routines;
  std::vector<RunningRoutine> _pendingRoutines;
  bool _runningRoutines = false;

  std::vector<std::unique_ptr<SceneObject>> _destroyedObjects;
  std::vector<std::unique_ptr<Component>> _destroyedComponents;
  // What FreeDestroyed is freeing now, and the components whose OnDestroy it calls.
  std::vector<std::unique_ptr<SceneObject>> _freeingObjects;
  std::vector<std::unique_ptr<Component>> _freeingComponents;
  std::vector<Component*> _dying;
  bool _freeing = false;

  // Snapshots for walks whose callbacks may change what is walked; one per
  // level of nesting, kept so that showing a page does not allocate.
  std::deque<std::vector<Entity*>> _walkBuffers;
  std::size_t _walkDepth = 0;

  std::vector<SystemEntry> _systems;
  bool _inFrame = false;
  bool _hasFocus = true;
  bool _paused = false;
  bool _tearingDown = false;
  // Last member: it expires only after the teardown above has run.
  std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
};

}  // namespace engine
