/*
 * Links a component to its scene through the object that carries it, and builds its name for log
 * lines. Enabling and starting routines are passed on to the scene, which does the lifecycle work.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

engine::Scene& Component::Scene() const { return _object->Scene(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before the component has an object only the flag is kept.
  if (_object) _object->Scene().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return _object->Scene().Start(*this, std::move(routine));
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Namespaces add nothing for a reader of the log.
  const auto colon = name.rfind("::");
  // "engine::Camera" becomes "Camera".
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::string Component::Describe() const {
  return TypeName() + " on '" + (_object ? _object->Name() : std::string("?")) + "'";
}

}  // namespace engine
