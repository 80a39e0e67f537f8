/*
 * Drives a tree of objects through its lifecycle: Reconcile compares a component's flags with the
 * state it should be in and calls OnCreate, OnEnable and OnDisable, while Step runs the frame's
 * passes over live components, routines and systems. Callbacks may create, enable, destroy or
 * start things in the middle of a pass, so new entries wait in pending lists, removed ones leave
 * null holes, and destroyed objects stay in memory until FreeDestroyed. Component callbacks run
 * through Guard, so one that throws does not end the frame.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr std::size_t kPending = std::numeric_limits<std::size_t>::max();
// Accumulated frame times carry rounding; a step that is short by less than
// this still counts as a whole fixed step.
constexpr double kFixedStepSlack = 1e-9;

}  // namespace

Scene::Scene(std::uint64_t seed)
    : _random(seed),
      _platform(std::make_unique<engine::Platform>()),
      _root(std::make_unique<SceneObject>(*this, "<scene>")),
      _staging(std::make_unique<SceneObject>(*this, "<staging>")) {
  _root->_activeInHierarchy = true;
  _staging->_activeSelf = false;
  Log::SetClock([this](double& time, std::uint64_t& frame) {
    time = _time.UnscaledNow();
    frame = _time.FrameCount();
  });
}

// The log clock captures this scene, so it is cleared before the members go, but only after the
// teardown, whose callbacks may still log.
Scene::~Scene() {
  DestroyEverything();
  Log::SetClock(nullptr);
}

// Re-reading the child count each turn also picks up objects that an OnDisable creates meanwhile.
// Coroutine handles do not own their frames, so routines still listed at the end are destroyed by
// hand.
void Scene::DestroyEverything() {
  _tearingDown = true;
  while (_root->ChildCount() > 0) Destroy(_root->Child(_root->ChildCount() - 1));
  while (_staging->ChildCount() > 0) Destroy(_staging->Child(_staging->ChildCount() - 1));
  FreeDestroyed();
  for (auto* list : {&_routines, &_pendingRoutines}) {
    for (RunningRoutine& routine : *list) {
      if (routine.handle) routine.handle.destroy();
    }
    list->clear();
  }
}

void Scene::SetPlatform(std::unique_ptr<engine::Platform> platform) { _platform = std::move(platform); }

void Scene::SetStore(std::unique_ptr<KeyValueStore> store) { _store = std::move(store); }

// --- Objects ----------------------------------------------------------------

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
  SceneObject* target = parent && !parent->_destroyed ? parent : _root.get();
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& created = *object;
  target->AdoptChild(std::move(object), target->_children.size());
  created.RefreshActiveInHierarchy();
  // Under a destroyed parent the new object is destroyed at once, but the returned reference stays
  // valid until FreeDestroyed runs.
  if (parent && parent->_destroyed) Destroy(created);
  return created;
}

SceneObject& Scene::Instantiate(const Template& t, SceneObject* parent) {
  if (!t) {
    Log::Error("Instantiate: the template is not set");
    return CreateObject("(missing template)", parent);
  }
  // Build the whole tree under the inactive holder first, so that no
  // component of it is created before its siblings exist.
  SceneObject& root = t.Build(*this, *_staging);
  root.SetParent(parent, false);
  return root;
}

std::size_t Scene::RootCount() const { return _root->ChildCount(); }

SceneObject& Scene::Root(std::size_t index) const { return _root->Child(index); }

SceneObject* Scene::Find(std::string_view name) const {
  for (const auto& child : _root->_children) {
    if (SceneObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

// Sets only the flags: Reconcile then finds the tree's components unwanted, and a Destroy called
// on the same tree from an OnDisable returns early.
void Scene::MarkTreeDestroyed(SceneObject& object) {
  object._destroyed = true;
  for (const auto& component : object._components) component->_destroyed = true;
  for (const auto& child : object._children) MarkTreeDestroyed(*child);
}

void Scene::ClearHandles(SceneObject& object) {
  object.MarkDestroyed();
  for (const auto& component : object._components) component->MarkDestroyed();
  for (const auto& child : object._children) ClearHandles(*child);
}

void Scene::Destroy(SceneObject& object) {
  if (object._destroyed || &object == _root.get() || &object == _staging.get()) return;
  // Disable first, while handles still resolve inside OnDisable, then clear
  // the handles and detach.
  MarkTreeDestroyed(object);
  object.RefreshActiveInHierarchy();
  ClearHandles(object);
  QueueDestroyed(object._parent->DetachChild(object));
}

void Scene::Destroy(Component& component) {
  if (component._destroyed) return;
  component._destroyed = true;
  Reconcile(component);
  component.MarkDestroyed();
  // The OnDisable run by Reconcile may have destroyed the object too; the component then stays
  // attached and is freed with that object's tree.
  if (!component._object->_destroyed) {
    QueueDestroyed(component._object->DetachComponent(component));
  }
}

void Scene::QueueDestroyed(std::unique_ptr<SceneObject> object) {
  _destroyedObjects.push_back(std::move(object));
}

void Scene::QueueDestroyed(std::unique_ptr<Component> component) {
  _destroyedComponents.push_back(std::move(component));
}

namespace {

void CollectCreated(SceneObject& object, std::vector<Component*>& out) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) out.push_back(&object.ComponentAt(i));
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectCreated(object.Child(i), out);
}

}  // namespace

// Works in rounds until both queues stay empty: OnDestroy first, then the routines of dead owners,
// then the memory. A round gathers its components before the first OnDestroy, so they are all
// still in memory while one another's callbacks run.
void Scene::FreeDestroyed() {
  // Called again from an OnDestroy below, the loop here takes what it queued.
  if (_freeing) return;
  _freeing = true;
  // OnDestroy may destroy more; go until nothing is left. The queues and the
  // lists being freed trade places and keep their room, so a frame that
  // destroys something allocates nothing for it.
  while (!_destroyedComponents.empty() || !_destroyedObjects.empty()) {
    _freeingComponents.swap(_destroyedComponents);
    _freeingObjects.swap(_destroyedObjects);

    for (const auto& component : _freeingComponents) _dying.push_back(component.get());
    for (const auto& object : _freeingObjects) CollectCreated(*object, _dying);
    for (Component* component : _dying) {
      // A component whose OnCreate never ran, such as one whose object was never active, gets no
      // OnDestroy.
      if (component->_created) Guard(component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    _dying.clear();

    // Routines of dead owners go before their owners' memory does.
    for (auto* list : {&_routines, &_pendingRoutines}) {
      for (RunningRoutine& routine : *list) {
        if (routine.handle && !routine.owner) {
          routine.handle.destroy();
          routine.handle = {};
          routine.control->finished = true;
        }
      }
      // RunRoutines walks _routines by index and holds a reference into it, so during its pass
      // emptied entries stay; it erases them itself at the end.
      if (!_runningRoutines) {
        std::erase_if(*list, [](const RunningRoutine& routine) { return !routine.handle; });
      }
    }
    _freeingComponents.clear();
    _freeingObjects.clear();
  }
  _freeing = false;
}

// --- Lifecycle --------------------------------------------------------------

void Scene::Reconcile(Component& c) {
  const SceneObject& object = *c._object;
  if (!c._destroyed && !c._created && object._activeInHierarchy) {
    c._created = true;
    Guard(&c, "OnCreate", [&] { c.OnCreate(); });
  }

  const bool wanted = !c._destroyed && c._created && c._enabled && c._object->_activeInHierarchy;
  if (wanted && !c._live) {
    c._live = true;
    AddLive(c);
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have switched the component off again, and one still waiting from an earlier
    // enabling must not be queued twice.
    if (c._live && !c._started && !c._queuedForStart) {
      c._queuedForStart = true;
      _startQueue.emplace_back(c);
    }
  } else if (!wanted && c._live) {
    c._live = false;
    RemoveLive(c);
    Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void Scene::AddLive(Component& component) {
  component._liveIndex = kPending;
  _pendingLive.push_back(&component);
}

void Scene::RemoveLive(Component& component) {
  if (component._liveIndex == kPending) {
    std::replace(_pendingLive.begin(), _pendingLive.end(), &component, static_cast<Component*>(nullptr));
    return;
  }
  // Erasing here would shift the entries a running pass is walking and the indices stored in later
  // components, so the slot is only nulled until CompactLive.
  _live[component._liveIndex] = nullptr;
  ++_liveHoles;
}

void Scene::MergePendingLive() {
  for (Component* component : _pendingLive) {
    if (!component) continue;
    component->_liveIndex = _live.size();
    _live.push_back(component);
  }
  _pendingLive.clear();
}

// Closes the holes in order and renumbers: with slot 1 of three empty, the component at index 2
// moves to 1. It must not run inside a pass, which walks by index.
void Scene::CompactLive() {
  if (_liveHoles == 0) return;
  std::erase(_live, nullptr);
  for (std::size_t i = 0; i < _live.size(); ++i) _live[i]->_liveIndex = i;
  _liveHoles = 0;
}

// --- Frame ------------------------------------------------------------------

template <typename Call>
void Scene::ForEachStarted(std::string_view what, Call call) {
  MergePendingLive();
  // Components enabled during the pass wait for the next one; disabled ones
  // leave a hole that is skipped.
  const std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _live[i];
    if (!component || !component->_started) continue;
    Guard(component, what, [&] { call(*component); });
  }
}

// The queue is swapped out first, so a component enabled by an OnStart waits for the next frame.
// One disabled while waiting is dropped with _queuedForStart cleared, so enabling it again queues
// it again.
void Scene::RunStarts() {
  MergePendingLive();
  std::swap(_starting, _startQueue);
  for (const Ref<Component>& ref : _starting) {
    Component* component = ref.Get();
    if (!component) continue;
    component->_queuedForStart = false;
    if (!component->_live || component->_started) continue;
    component->_started = true;
    Guard(component, "OnStart", [&] { component->OnStart(); });
  }
  _starting.clear();
}

// Turns scaled frame time into whole fixed steps and carries the rest over: with a 0.02 s step, a
// 0.05 s frame runs two and leaves 0.01. A time scale of zero adds nothing.
void Scene::RunFixedSteps() {
  _time._fixedAccumulator += _time._deltaTime;
  int steps = 0;
  while (_time._fixedAccumulator + kFixedStepSlack >= Time::kFixedStep &&
         steps < Time::kMaxFixedStepsPerFrame) {
    _time._fixedAccumulator -= Time::kFixedStep;
    _time._fixedTime += Time::kFixedStep;
    _time._inFixedStep = true;
    ForEachStarted("OnFixedUpdate", [](Component& c) { c.OnFixedUpdate(); });
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->OnFixedStep(*this);
    _time._inFixedStep = false;
    ++steps;
  }
  // A frame that took too long drops the steps it could not run, so a slow
  // device does not spiral.
  if (_time._fixedAccumulator >= Time::kFixedStep) {
    // With a limit of five steps, a 0.25 s frame has 0.15 left after them, of which only the
    // remainder 0.01 is kept.
    _time._fixedAccumulator = std::fmod(_time._fixedAccumulator, Time::kFixedStep);
  }
  // The slack lets a step run slightly early, which can leave a tiny negative rest.
  if (_time._fixedAccumulator < 0.0) _time._fixedAccumulator = 0.0;
}

void Scene::Step(double unscaledDeltaSeconds) {
  if (unscaledDeltaSeconds < 0.0 || !std::isfinite(unscaledDeltaSeconds)) unscaledDeltaSeconds = 0.0;
  _inFrame = true;
  ++_time._frameCount;
  _time._unscaledDeltaTime = unscaledDeltaSeconds;
  _time._deltaTime = unscaledDeltaSeconds * _time._timeScale;
  _time._unscaledTime += unscaledDeltaSeconds;
  _time._time += _time._deltaTime;

  for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->OnInput(*this);
  RunFixedSteps();
  // Starts come before updates, so a component enabled during the fixed steps gets OnStart and
  // OnUpdate in this frame, while one enabled in an OnUpdate starts in the next.
  RunStarts();
  ForEachStarted("OnUpdate", [](Component& c) { c.OnUpdate(); });
  RunRoutines(false);
  for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->OnUpdated(*this);
  for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->OnDraw(*this);
  ForEachStarted("OnRendered", [](Component& c) { c.OnRendered(); });
  RunRoutines(true);
  for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i].system->OnEndOfFrame(*this);
  FreeDestroyed();
  CompactLive();
  // Changes the store could not write yet are tried again between frames.
  if (_store) _store->RetryWhenDue(_time.UnscaledNow());
  _inFrame = false;
}

void Scene::SetFocus(bool hasFocus) {
  _hasFocus = hasFocus;
  ForEachStarted("OnFocusChanged", [hasFocus](Component& c) { c.OnFocusChanged(hasFocus); });
}

void Scene::SetPaused(bool paused) {
  _paused = paused;
  ForEachStarted("OnPause", [paused](Component& c) { c.OnPause(paused); });
  // A paused game may be killed without another word (a phone does).
  if (paused && _store) _store->RetryPendingWrites();
}

// Adding a system again moves it instead of doubling it. Lower priorities run first, equal ones in
// the order added: into 0, 0, 10 a new 0 goes third.
void Scene::AddSystem(FrameSystem& system, int priority) {
  RemoveSystem(system);
  const auto at = std::find_if(_systems.begin(), _systems.end(),
                               [priority](const SystemEntry& e) { return e.priority > priority; });
  _systems.insert(at, {&system, priority});
}

void Scene::RemoveSystem(FrameSystem& system) {
  std::erase_if(_systems, [&](const SystemEntry& e) { return e.system == &system; });
}

void Scene::ReportError(const Component* component, std::string_view what, std::string_view message) {
  std::string line = component ? component->Describe() : std::string("(engine)");
  line += " failed in ";
  line += what;
  line += ": ";
  line += message;
  Log::Error(line);
}

// --- Routines ---------------------------------------------------------------

RoutineHandle Scene::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (owner._destroyed || !owner._object->_activeInHierarchy) {
    handle.destroy();
    Log::Error("StartRoutine: " + owner.Describe() + " is not active; the routine does not start");
    return {};
  }

  RunningRoutine running{handle, Ref<Component>(owner), owner._activation,
                         std::make_shared<RoutineControl>()};
  RoutineHandle result(running.control);
  // The first stretch runs on the local entry, because a routine started from inside it pushes to
  // _pendingRoutines and could move the entries stored there.
  Resume(running);
  if (running.handle) {
    Schedule(running);
    _pendingRoutines.push_back(std::move(running));
  }
  return result;
}

void Scene::Resume(RunningRoutine& routine) {
  auto& promise = routine.handle.promise();
  // Cleared so that the previous wait is not read again; Schedule turns None into a wait for the
  // next frame.
  promise.wait = RoutineWait::None;
  promise.until = nullptr;
  routine.handle.resume();

  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
      ReportError(routine.owner.Get(), "a routine", error.what());
    } catch (...) {
      ReportError(routine.owner.Get(), "a routine", "unknown exception");
    }
  }
  // A finished coroutine stays suspended at its end, so its frame is freed here. ShouldStop
  // catches a routine that stopped itself or destroyed its owner while running. The promise lives
  // in that frame and is gone afterwards.
  if (promise.error || routine.handle.done() || ShouldStop(routine)) {
    routine.handle.destroy();
    routine.handle = {};
    routine.control->finished = true;
  }
}

// In frame 10 a timed or next-frame wait gets wakeFrame 11, so even WaitForSeconds(0) skips to the
// next frame; an end-of-frame wait gets 10 and can still resume in this frame's last pass.
void Scene::Schedule(RunningRoutine& routine) {
  const auto& promise = routine.handle.promise();
  routine.wait = promise.wait;
  routine.wakeFrame = _time._frameCount + 1;
  switch (promise.wait) {
    case RoutineWait::Seconds:
      routine.wakeTime = _time._time + promise.seconds;
      break;
    case RoutineWait::RealSeconds:
      routine.wakeTime = _time._unscaledTime + promise.seconds;
      break;
    case RoutineWait::EndOfFrame:
      routine.wakeFrame = _time._frameCount;
      break;
    case RoutineWait::None:
      routine.wait = RoutineWait::NextFrame;
      break;
    case RoutineWait::NextFrame:
    case RoutineWait::Until:
      break;
  }
}

// A changed activation number ends the routine even if the object is active again by the time of
// the check. Disabling only the component does not end it.
bool Scene::ShouldStop(const RunningRoutine& routine) const {
  const Component* owner = routine.owner.Get();
  return routine.control->stopped || !owner || !owner->_object->_activeInHierarchy ||
         owner->_activation != routine.activation;
}

void Scene::RunRoutines(bool endOfFrame) {
  // Routines started during the pass below go to _pendingRoutines, so _routines does not grow and
  // the reference into it stays valid.
  for (RunningRoutine& routine : _pendingRoutines) _routines.push_back(std::move(routine));
  _pendingRoutines.clear();

  _runningRoutines = true;
  const std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningRoutine& routine = _routines[i];
    if (!routine.handle) continue;
    // Checked before the wait, so a stopped routine is freed however long it still had to wait.
    if (ShouldStop(routine)) {
      routine.handle.destroy();
      routine.handle = {};
      routine.control->finished = true;
      continue;
    }
    if ((routine.wait == RoutineWait::EndOfFrame) != endOfFrame) continue;
    if (_time._frameCount < routine.wakeFrame) continue;

    bool due = true;
    switch (routine.wait) {
      case RoutineWait::Seconds: due = _time._time + kFixedStepSlack >= routine.wakeTime; break;
      case RoutineWait::RealSeconds: due = _time._unscaledTime + kFixedStepSlack >= routine.wakeTime; break;
      case RoutineWait::Until: {
        auto& until = routine.handle.promise().until;
        due = false;
        // A condition that throws is logged and counts as not yet true, so it is asked again next
        // frame.
        Guard(routine.owner.Get(), "a routine's wait condition", [&] { due = !until || until(); });
        break;
      }
      default: break;
    }
    if (!due) continue;

    Resume(routine);
    if (routine.handle) Schedule(routine);
  }
  _runningRoutines = false;
  std::erase_if(_routines, [](const RunningRoutine& routine) { return !routine.handle; });
}

// Entries emptied during a pass have no handle and are not counted.
std::size_t Scene::RoutineCount() const {
  std::size_t count = 0;
  for (const auto* list : {&_routines, &_pendingRoutines}) {
    for (const RunningRoutine& routine : *list) count += routine.handle ? 1 : 0;
  }
  return count;
}

}  // namespace engine
