/*
 * Checks how a ComponentLockalizer picks a value by language and writes it into a named field of
 * another component. The fixture supplies the application's localizer, a Caption as the target and
 * a log capture. A test puts the ComponentLockalizer on a separate inactive object, sets the
 * language, then activates that object, which is the moment the value is applied. Settings
 * therefore have to be in place before SetActive(true). The caption's text shows what was written,
 * the error count what was refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TovrinLib/Core/Localizer/AppLocalizer.h"
#include "TovrinLib/Core/Localizer/ComponentLockalizer.h"
#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

using tovrin::AppLocalizer;
using tovrin::ComponentLockalizer;
using tovrin::SerializableValue;

// The start value "unset" tells a caption nobody wrote to from one that was given the default,
// "Hello".
class Caption : public engine::Component {
 public:
  std::string text = "unset";
  void SetText(std::string value) { text = std::move(value); }
};

class LocalizerTest : public ::testing::Test {
 protected:
  // Members are initialised in this order, so the scene has to stand before the references created
  // from it.
  engine::Scene scene{1};
  engine::SceneObject& app = scene.CreateObject("app");
  AppLocalizer& localizer = app.AddComponent<AppLocalizer>();
  engine::SceneObject& object = scene.CreateObject("caption");
  Caption& caption = object.AddComponent<Caption>();
  engine::LogCapture log;

  // The name has to equal the TargetField set in Localize, since the setter is found by that
  // string.
  void SetUp() override { tovrin::NamedFields::Register<Caption>("Text", &Caption::SetText); }

  // A localizer of the caption's text with English and German values,
  // added on an inactive object so that the test decides when it applies.
  ComponentLockalizer& Localize(engine::SceneObject& on) {
    auto& lockalizer = on.AddComponent<ComponentLockalizer>();
    lockalizer.AppLocalizer = localizer;
    lockalizer.TargetComponent = caption;
    lockalizer.TargetField = "Text";
    lockalizer.DefaultValue = SerializableValue::OfString("Hello");
    // The two lists run in parallel: index 0 pairs "English" with "Hi", index 1 pairs "German"
    // with "Hallo".
    lockalizer.LanguageObjectPair = {"English", "German"};
    lockalizer.LocalizationValues = {SerializableValue::OfString("Hi"), SerializableValue::OfString("Hallo")};
    return lockalizer;
  }
};

TEST_F(LocalizerTest, TheLanguageChoosesTheValueEachTimeTheObjectIsActivated) {
  struct Case {
    bool system;
    std::string device;
    std::string selected;
    std::string expected;
  };
  // With system true the device's language decides, so an English device gives "Hi" although
  // German is selected. With false the selection decides, and its case matters: "german" is not
  // "German".
  const std::vector<Case> cases = {
      {true, "German", "", "Hallo"},
      {true, "English", "German", "Hi"},
      {true, "French", "", "Hello"},
      {false, "German", "Default", "Hello"},
      {false, "English", "German", "Hallo"},
      {false, "German", "Klingon", "Hello"},
      {false, "German", "german", "Hello"},
  };
  engine::SceneObject& holder = scene.CreateObject("holder");
  holder.SetActive(false);
  Localize(holder);
  for (const Case& c : cases) {
    scene.Platform().SetSystemLanguage(c.device);
    localizer.SystemLanguage = c.system;
    localizer.SelectedLanguage = c.selected;
    holder.SetActive(true);
    EXPECT_EQ(caption.text, c.expected) << c.device << " / " << c.selected;
    holder.SetActive(false);
    // Without this reset, an activation that writes nothing could pass on the text of the row
    // before: the last two rows both expect "Hello".
    caption.text = "unset";
  }
  // An unparseable selection is said once, not on every activation.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "'Klingon' and 'german' each once";
}

TEST_F(LocalizerTest, ShortValueListsAndMissingLocalizersFallBackToTheDefault) {
  scene.Platform().SetSystemLanguage("German");
  engine::SceneObject& holder = scene.CreateObject("holder");
  holder.SetActive(false);
  ComponentLockalizer& lockalizer = Localize(holder);
  // German has index 1, which one remaining value no longer covers, so the default is taken.
  lockalizer.LocalizationValues.resize(1);
  holder.SetActive(true);
  EXPECT_EQ(caption.text, "Hello");

  holder.SetActive(false);
  lockalizer.AppLocalizer = {};
  holder.SetActive(true);
  EXPECT_EQ(caption.text, "Hello") << "no application localizer: the default";
}

TEST_F(LocalizerTest, ALocalizerWithoutItsTargetLogsAndChangesNothing) {
  engine::SceneObject& holder = scene.CreateObject("holder");
  holder.SetActive(false);
  ComponentLockalizer& lockalizer = Localize(holder);
  lockalizer.TargetField.clear();
  holder.SetActive(true);
  EXPECT_EQ(caption.text, "unset");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  holder.SetActive(false);
  lockalizer.TargetField = "Text";
  lockalizer.DefaultValue = SerializableValue::OfInt(3);
  // With no languages left the int default is the value chosen; the localized strings would have
  // fitted the setter.
  lockalizer.LanguageObjectPair.clear();
  holder.SetActive(true);
  EXPECT_EQ(caption.text, "unset") << "an int for a string field is refused";
  // The count runs on from the first half: one error for the empty field name, one for the int.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

// The members keep their values side by side and Type alone selects the one returned. A number
// that names no type gives an empty std::any.
TEST(SerializableValueTest, ValueAnswersTheMemberTheTypeNames) {
  SerializableValue value;
  value.IntValue = 4;
  value.FloatValue = 2.5f;
  value.Vector3Vaulue = {1, 2, 3};
  value.Type = tovrin::SerializeType::Float;
  EXPECT_EQ(std::any_cast<float>(value.Value()), 2.5f);
  value.Type = tovrin::SerializeType::Vector3;
  EXPECT_EQ(std::any_cast<engine::Vector3>(value.Value()), (engine::Vector3{1, 2, 3}));
  value.Type = static_cast<tovrin::SerializeType>(42);
  EXPECT_FALSE(value.Value().has_value());
}

}  // namespace
