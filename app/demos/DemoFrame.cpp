/*
 * Sets up the surroundings a component demo needs: the toolkit root, the sky colour, a language
 * localizer and a fitted layout with an optional title. Label creates a label and leaves its text
 * to Localize, which attaches a small localizer object below the component it serves. Those
 * objects all refer to the one AppLocalizer made in the constructor, so it has to exist before the
 * first label.
 */
#include "app/demos/DemoFrame.h"

#include "TovrinLib/Core/Localizer/AppLocalizer.h"
#include "TovrinLib/Core/Localizer/ComponentLockalizer.h"
#include "TovrinLib/Toolkit/Localizer/ToolkitFields.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Scene/ComponentArt.h"
#include "hickory/Scene/FrameArt.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Root.h"

namespace hickory::app {

namespace {
constexpr int kTitleSize = 96;
constexpr engine::Vector2 kTitleAt{0.0f, 640.0f};
constexpr int kTitleDepth = 50;
const engine::Color kTitleColor = engine::Color::FromBytes(30, 70, 150);
}  // namespace

DemoFrame::DemoFrame(engine::Scene& scene, const std::string& title, const std::string& germanTitle)
    : _scene(scene), _parts(scene, ComponentArt::Make(scene)), _font(frame_art::FontFile(scene)) {
  // Done before any Localize call, since those address the field to change by its name, such as
  // "Text".
  tovrin::ToolkitFields::Register();
  toolkit::Root& root = toolkit::Root::Create(scene);
  _screen = &root.Object();
  if (auto* renderer = scene.Service<engine::Renderer>()) renderer->SetClearColor(frame_art::kSky);
  // Must come before the title below, because Localize copies this reference into each localizer
  // it creates.
  _localizer = Object(*_screen, "Localizer").AddComponent<tovrin::AppLocalizer>();
  _localizer->SupportedLanguages = {"English", "German"};

  _layout = &Object(*_screen, "GameLayout");
  PageParts::Fit(*_layout);
  // An empty title creates no label at all.
  if (!title.empty()) Label(*_layout, "Title", kTitleAt, title, germanTitle, kTitleSize).SetDepth(kTitleDepth);
}

// Asked of the platform on each call, so the answer follows a resized window.
float DemoFrame::ScreenWidth() const { return static_cast<float>(_scene.Platform().ScreenWidth()); }
float DemoFrame::ScreenHeight() const { return static_cast<float>(_scene.Platform().ScreenHeight()); }

engine::SceneObject& DemoFrame::Object(engine::SceneObject& parent, const std::string& name, engine::Vector2 at) const {
  return _parts.Object(parent, name, at);
}

toolkit::LabelWidget& DemoFrame::Label(engine::SceneObject& parent, const std::string& name, engine::Vector2 at,
                                       const std::string& english, const std::string& german, int size) const {
  auto& label = Object(parent, name, at).AddComponent<toolkit::LabelWidget>();
  label.SetFontFile(_font);
  label.SetFontSize(size);
  label.SetColor(kTitleColor);
  // The text is not set directly; it arrives when the localizer's object is activated.
  Localize(label, "Text", english, german);
  return label;
}

void DemoFrame::Localize(engine::Component& target, const std::string& field, const std::string& english,
                         const std::string& german) const {
  // A localizer applies its value each time its object becomes active: it
  // gets its settings while its own object is still inactive.
  engine::SceneObject& holder = _scene.CreateObject("Localized " + field, &target.Object());
  holder.SetActive(false);
  auto& localizer = holder.AddComponent<tovrin::ComponentLockalizer>();
  localizer.AppLocalizer = _localizer;
  localizer.TargetComponent = target;
  localizer.TargetField = field;
  localizer.DefaultValue = tovrin::SerializableValue::OfString(english);
  // The two lists are matched by position, German with its text. English has no entry and is
  // served by DefaultValue; a further language needs an entry in both lists and in
  // SupportedLanguages.
  localizer.LanguageObjectPair = {"German"};
  localizer.LocalizationValues = {tovrin::SerializableValue::OfString(german)};
  holder.SetActive(true);
}

}  // namespace hickory::app
