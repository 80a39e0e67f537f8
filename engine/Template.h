#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneObject;

// A named builder that creates an object tree: the engine's scene template.
// The builder makes the tree's root under `parent` and returns it; the root's
// own active flag is the template's "saved active" state.
class Template {
 public:
  using Builder = std::function<SceneObject&(Scene& scene, SceneObject& parent)>;

  Template() = default;
  Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

  const std::string& Name() const { return _name; }
  bool IsSet() const { return static_cast<bool>(_builder); }
  explicit operator bool() const { return IsSet(); }

  SceneObject& Build(Scene& scene, SceneObject& parent) const { return _builder(scene, parent); }

 private:
  std::string _name;
  Builder _builder;
};

// The templates a game registers by name.
class TemplateLibrary {
 public:
  void Register(Template t) { _templates[t.Name()] = std::move(t); }
  const Template* Find(std::string_view name) const {
    const auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : &it->second;
  }
  Template Get(std::string_view name) const {
    const Template* t = Find(name);
    return t ? *t : Template();
  }

 private:
  std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace engine
