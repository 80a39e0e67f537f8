#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "TovrinLib/Core/StandardClassesExtended/SceneObjectExtendetMethods.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"

namespace tovrin {

// Builds a settings list control by control, each from the template that
// is registered for its type.
class SettingsHelperBase : public engine::Component {
 public:
  // The object that holds the controls.
  engine::Ref<engine::SceneObject> SettingsList;

  // A new control of type T at the end of the list, or null (logged) when
  // there is no list or no template for T.
  template <typename T>
  T* AddControl() {
    engine::SceneObject* list = SettingsList.Get();
    if (!list) {
      engine::Log::Error("Can`t find SettingsList.");
      return nullptr;
    }
    const auto found = _prefabsDictionary.find(std::type_index(typeid(T)));
    if (found == _prefabsDictionary.end() || !found->second) {
      engine::Log::Error(Describe() + ": no template fits the control type");
      return nullptr;
    }
    const engine::Template& prefab = found->second;
    engine::SceneObject& made = SceneObjectExtendetMethods::AddChild(Scene(), list, prefab, true);
    made.SetName(std::to_string(_setttingsControls.size()) + "." + prefab.Name());
    _setttingsControls.emplace_back(made);
    T* control = made.GetComponent<T>();
    if (!control) engine::Log::Error(Describe() + ": control '" + made.Name() + "' lacks its component");
    InitComponent(made);
    return control;
  }

  virtual void InitComponent(engine::SceneObject& control) = 0;

  const std::vector<engine::Ref<engine::SceneObject>>& Controls() const { return _setttingsControls; }

  std::string TypeName() const override { return "SettingsHelperBase"; }

 protected:
  template <typename T>
  void RegisterPrefab(const engine::Template& prefab) {
    _prefabsDictionary[std::type_index(typeid(T))] = prefab;
  }

  std::vector<engine::Ref<engine::SceneObject>> _setttingsControls;
  std::map<std::type_index, engine::Template> _prefabsDictionary;
};

}  // namespace tovrin
