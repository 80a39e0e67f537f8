/*
 * Builds a settings list whose controls show stored options and save each change as it is
 * reported. BuildSettingsDemo makes the options on the scene's store, hands them to
 * SettingsDemoState and gives a SettingsHelper one template for each kind of row. Once the holder
 * is active, the helper makes the controls, and those with a value get the stored one first and
 * their change handler after. The handlers refer to the options without owning them, so the state
 * must live as long as the controls.
 */
#include "app/demos/SettingsDemo.h"

#include <memory>
#include <string>

#include "TovrinLib/Toolkit/Layout/UIList.h"
#include "TovrinLib/Toolkit/Settings/SettingsButtonSimple.h"
#include "TovrinLib/Toolkit/Settings/SettingsCheckbox.h"
#include "TovrinLib/Toolkit/Settings/SettingsHelper.h"
#include "TovrinLib/Toolkit/Settings/SettingsRadioButtonGroup.h"
#include "TovrinLib/Toolkit/Settings/SettingsSlider.h"
#include "TovrinLib/Toolkit/Settings/SettingsTitle.h"
#include "app/demos/DemoFrame.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Scene/ComponentArt.h"
#include "hickory/Scene/ComponentTemplates.h"
#include "toolkit/LabelWidget.h"
#include "toolkit/Panel.h"
#include "toolkit/ScrollView.h"
#include "toolkit/SpriteWidget.h"

namespace hickory::app {

namespace {

constexpr float kListWidthPart = 0.8f;
constexpr float kListHeightPart = 0.9f;

// The demo's own options beside the game's: kept under names of their own.
class DemoOptions : public OptionsProvider {
 public:
  static constexpr std::string_view LoudnessName = "DemoLoudness";
  static constexpr std::string_view HandsName = "DemoHands";

  using OptionsProvider::OptionsProvider;

  // Gives 80, on the slider's scale of 0 to 100, until a value has been saved.
  float Loudness() const { return GetValueOrDefaultAs<float>(LoudnessName, 80.0f); }
  void SetLoudness(float value) { Save(LoudnessName, tovrin::OptionValue(value)); }
  // The values are those listed in kHands; 0 stands until a choice has been saved.
  std::int32_t Hands() const { return GetValueOrDefaultAs<std::int32_t>(HandsName, 0); }
  void SetHands(std::int32_t value) { Save(HandsName, tovrin::OptionValue(value)); }
};

// Owns the options for as long as the list shows.
class SettingsDemoState : public engine::Component {
 public:
  // The handlers hold a reference to the object behind this pointer, so replacing it while the
  // list exists would leave them with a deleted one.
  std::unique_ptr<DemoOptions> Options;
};

// The numbers are what gets stored, so they must keep their meaning and match the keys of
// RadiobuttonsLabels. The player reads those labels, not the names here.
const auto kHands = std::make_shared<const tovrin::EnumType>(
    tovrin::EnumType{"Hands", {{0, "BothHands"}, {1, "MinuteHandFirst"}}});

// The helper makes the control from its templates, so these must be set before the call. The field
// picks which text gets the two languages: the radio group uses "Title", the other callers
// "Label".
template <typename T>
T& Add(tovrin::SettingsHelper& helper, const DemoFrame& frame, const std::string& english, const std::string& german,
       const std::string& field = "Label") {
  T* control = helper.AddControl<T>();
  frame.Localize(*control, field, english, german);
  return *control;
}

}  // namespace

bool BuildSettingsDemo(engine::Scene& scene) {
  engine::KeyValueStore* store = scene.Store();
  if (!store) {
    engine::Log::Error("The settings demo needs the store");
    return false;
  }
  DemoFrame frame(scene, "", "");
  if (!frame.Atlas()) return false;
  const ComponentTemplates templates(frame.Atlas(), frame.Font());
  // RadiobuttonsLabels takes plain strings, not a pair of languages as Localize does, so the
  // language for them is chosen here, once.
  const bool german = scene.Platform().SystemLanguage() == "German";

  engine::SceneObject& holder = frame.Object(frame.Screen(), "Settings demo");
  // Inactive until the helper has its scroll view, background, list and templates; the controls
  // are added only after it is active again.
  holder.SetActive(false);
  auto& state = holder.AddComponent<SettingsDemoState>();
  state.Options = std::make_unique<DemoOptions>(*store);
  DemoOptions& options = *state.Options;

  engine::SceneObject& view = frame.Object(holder, "Settings");
  auto& panel = view.AddComponent<toolkit::Panel>();
  panel.SetClipping(toolkit::Panel::Clipping::Clip);
  auto& scroll = view.AddComponent<toolkit::ScrollView>();
  // On a screen of 1280 by 720 the background is 1024 by 648.
  auto& background = frame.Parts().SizedSprite(view, "Background", ComponentArt::kRow, {}, -1,
                                               static_cast<int>(kListWidthPart * frame.ScreenWidth()),
                                               static_cast<int>(kListHeightPart * frame.ScreenHeight()));
  background.SetSpriteType(toolkit::SpriteWidget::Type::Sliced);
  background.SetAlpha(0.55f);
  engine::SceneObject& list = frame.Object(view, "SettingsList");
  list.AddComponent<tovrin::UIList>().RunOnlyOnce = false;

  auto& helper = view.AddComponent<tovrin::SettingsHelper>();
  helper.ScrollView = scroll;
  helper.Background = background;
  helper.SettingsList = list;
  helper.CheckboxPrefab = templates.CheckboxRow();
  helper.SliderPrefab = templates.SliderRow();
  helper.TitlePrefab = templates.TitleRow();
  helper.RedirectPrefab = templates.RedirectRow();
  helper.RadioButtonsGroupPrefab = templates.RadioGroupRow();
  helper.ButtonSimplePrefab = templates.ButtonRow();
  holder.SetActive(true);

  Add<tovrin::SettingsTitle>(helper, frame, "Sound", "Ton");
  auto& music = Add<tovrin::SettingsCheckbox>(helper, frame, "Music", "Musik");
  // The stored value goes in before OnChange is set, so that showing it does not save it again.
  music.InitValue(options.PlayBackgroundSound());
  music.OnChange = [&options](const bool& on) { options.SetPlayBackgroundSound(on); };

  auto& loudness = Add<tovrin::SettingsSlider>(helper, frame, "Loudness", "Lautstärke");
  // The range comes before the value, so that a stored 80 is placed on a scale of 0 to 100.
  loudness.Min = 0.0f;
  loudness.Max = 100.0f;
  loudness.InitValue(options.Loudness());
  loudness.OnChange = [&options](const float& value) { options.SetLoudness(value); };

  // A plain button shows no text of its own: its label is the template's.
  auto& tryIt = *helper.AddControl<tovrin::SettingsButtonSimple>();
  if (auto* text = tryIt.Object().GetComponentInChildren<toolkit::LabelWidget>(true)) {
    frame.Localize(*text, "Text", "Try the sound", "Ton probieren");
  }
  auto& sound = tryIt.Object().AddComponent<engine::AudioSource>();
  if (auto* resources = scene.Service<engine::Resources>()) sound.SetClip(resources->LoadAudioClip(ComponentTemplates::kStarSound));
  if (tovrin::UIButtonSimple* button = tryIt.UiButtonSimple.Get()) {
    const engine::Ref<engine::AudioSource> source(sound);
    button->Click.Add([source, &options](tovrin::UIButtonSimpleBase&) {
      if (!source) return;
      // Read at the click, so the slider's latest saved value counts: 80 gives a volume of 0.8.
      source->SetVolume(options.Loudness() / 100.0f);
      source->Play();
    });
  }

  Add<tovrin::SettingsTitle>(helper, frame, "Clock", "Uhr");
  auto& hands = Add<tovrin::SettingsRadioButtonGroup>(helper, frame, "Hands to turn", "Zeiger zum Drehen", "Title");
  hands.RadiobuttonsLabels = german ? std::map<std::int32_t, std::string>{{0, "Beide Zeiger"}, {1, "Erst der Minutenzeiger"}}
                                    : std::map<std::int32_t, std::string>{{0, "Both hands"}, {1, "The minute hand first"}};
  hands.InitValue(tovrin::EnumValue{kHands, options.Hands()});
  hands.OnChange = [&options](const std::optional<tovrin::EnumValue>& value) {
    // An empty value carries no choice, so the stored one is kept.
    if (value) options.SetHands(value->Value);
  };
  return true;
}

}  // namespace hickory::app
