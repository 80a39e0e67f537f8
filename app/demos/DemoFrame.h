#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "hickory/Scene/PageParts.h"

namespace engine {
class Component;
class Scene;
class SceneObject;
}  // namespace engine
namespace toolkit {
class Atlas;
class LabelWidget;
}  // namespace toolkit
namespace tovrin {
class AppLocalizer;
}

namespace hickory::app {

// What the component demos share: the sky behind them, a title, a layout in
// design pixels fitted into the screen, the components' atlas, and labels
// that speak the device's language (English, or German with --language German).
class DemoFrame {
 public:
  // The scene's root, background and title ("Title" in English, `german` in German).
  DemoFrame(engine::Scene& scene, const std::string& title, const std::string& germanTitle);

  engine::Scene& Scene() const { return _scene; }
  // The toolkit's root: screen pixels from the centre.
  engine::SceneObject& Screen() const { return *_screen; }
  // Design pixels (2048 x 1536), fitted whole into the screen.
  engine::SceneObject& Layout() const { return *_layout; }
  const std::shared_ptr<toolkit::Atlas>& Atlas() const { return _parts.Atlas(); }
  // Parts drawn from the components' atlas.
  const PageParts& Parts() const { return _parts; }
  const std::filesystem::path& Font() const { return _font; }
  float ScreenWidth() const;
  float ScreenHeight() const;

  engine::SceneObject& Object(engine::SceneObject& parent, const std::string& name, engine::Vector2 at = {}) const;
  // A label whose text follows the language.
  toolkit::LabelWidget& Label(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                              const std::string& english, const std::string& german, int size) const;
  // Makes the text field `field` of `target` follow the language from now on.
  void Localize(engine::Component& target, const std::string& field, const std::string& english,
                const std::string& german) const;

 private:
  engine::Scene& _scene;
  engine::SceneObject* _screen = nullptr;
  engine::SceneObject* _layout = nullptr;
  PageParts _parts;
  std::filesystem::path _font;
  engine::Ref<tovrin::AppLocalizer> _localizer;
};

}  // namespace hickory::app
