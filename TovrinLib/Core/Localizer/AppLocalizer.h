#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tovrin {

// Says which language the application speaks: the device's, or one chosen
// with the scene. It sits on the application object, where localizers find it.
class AppLocalizer : public engine::Component {
 public:
  // The selection that means: use every localizer's default value.
  static inline const std::string DefaultLocalizationName = "Default";

  // The languages the application offers; informative only.
  std::vector<std::string> SupportedLanguages;
  bool SystemLanguage = true;
  // Used when SystemLanguage is off: a system language's name, or "Default".
  std::string SelectedLanguage;

  // The device's language, or SelectedLanguage when it names one; nothing
  // when SelectedLanguage names no language (logged once per name).
  std::optional<std::string> GetCurrentLanguage() const;
  bool IsDefaultValues() const;

  std::string TypeName() const override { return "AppLocalizer"; }

 private:
  mutable std::string _reportedUnknown;
};

}  // namespace tovrin
