/*
 * Picks the value for the current language and writes it into a field of another component by
 * name. Enabling runs Init, which finds a localizer, asks GetObject for the value and hands it to
 * NamedFields. A language that changes while the object stays active shows only when Init runs
 * again.
 */
#include "TovrinLib/Core/Localizer/ComponentLockalizer.h"

#include <algorithm>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/StandardClassesExtended/NamedFields.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace tovrin {

void ComponentLockalizer::OnEnable() { Init(); }

void ComponentLockalizer::Init() {
  // A localizer set beforehand wins over the one on the application object.
  if (AppLocalizer.IsEmpty() && EntryPointBase::Current) {
    if (auto* found = EntryPointBase::Current->Object().GetComponent<tovrin::AppLocalizer>()) AppLocalizer = *found;
  }
  engine::Component* target = TargetComponent.Get();
  if (!target || TargetField.empty()) {
    engine::Log::Error(Describe() + ": TargetComponent and TargetField must both be set");
    return;
  }
  const NamedFields::Result result = NamedFields::Set(*target, TargetField, GetObject().Value());
  if (result != NamedFields::Result::Set) {
    engine::Log::Error(Describe() + ": " + NamedFields::Describe(result, *target, TargetField));
  }
}

// The first match wins. With languages English and French but one value, French has index 1, 1 < 1
// fails, and DefaultValue is returned.
const SerializableValue& ComponentLockalizer::GetObject() const {
  const tovrin::AppLocalizer* localizer = AppLocalizer.Get();
  if (!localizer || localizer->IsDefaultValues()) return DefaultValue;
  const std::optional<std::string> language = localizer->GetCurrentLanguage();
  if (!language) return DefaultValue;
  const auto it = std::find(LanguageObjectPair.begin(), LanguageObjectPair.end(), *language);
  if (it == LanguageObjectPair.end()) return DefaultValue;
  // A list of values shorter than the list of languages falls back too.
  const auto index = static_cast<std::size_t>(it - LanguageObjectPair.begin());
  return index < LocalizationValues.size() ? LocalizationValues[index] : DefaultValue;
}

}  // namespace tovrin
