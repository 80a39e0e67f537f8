/*
 * Resolves the application's language from two settings: the device's language while
 * SystemLanguage is on, otherwise SelectedLanguage.
 */
#include "TovrinLib/Core/Localizer/AppLocalizer.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SystemLanguages.h"

namespace tovrin {

std::optional<std::string> AppLocalizer::GetCurrentLanguage() const {
  if (SystemLanguage) return Scene().Platform().SystemLanguage();
  if (engine::IsSystemLanguage(SelectedLanguage)) return SelectedLanguage;
  // "Default" is a valid choice, so it returns nothing without an error. Only the last reported
  // name is kept, which stops repeated calls from logging it again.
  if (SelectedLanguage != DefaultLocalizationName && _reportedUnknown != SelectedLanguage) {
    _reportedUnknown = SelectedLanguage;
    engine::Log::Error(Describe() + ": SelectedLanguage '" + SelectedLanguage +
                       "' names no language; the default values are used");
  }
  return std::nullopt;
}

bool AppLocalizer::IsDefaultValues() const {
  if (SystemLanguage) return false;
  return SelectedLanguage == DefaultLocalizationName;
}

}  // namespace tovrin
