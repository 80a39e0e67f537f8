#pragma once

#include <string>
#include <vector>

#include "TovrinLib/Core/Localizer/AppLocalizer.h"
#include "TovrinLib/Core/Localizer/SerializableValue.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace tovrin {

// Writes one named field of a component with the value for the current
// language, each time its object becomes active: the value paired with the
// language, or DefaultValue. The field must be one the component offers by
// name (NamedFields).
class ComponentLockalizer : public engine::Component {
 public:
  // Not set: the one on the application object.
  engine::Ref<tovrin::AppLocalizer> AppLocalizer;
  SerializableValue DefaultValue;
  // The field's type, for the scene's editor; not used to choose.
  std::string FieldType;
  std::vector<std::string> LanguageObjectPair;
  // Parallel to LanguageObjectPair.
  std::vector<SerializableValue> LocalizationValues;
  std::string TargetField;
  engine::Ref<engine::Component> TargetComponent;

  void Init();
  const SerializableValue& GetObject() const;

  std::string TypeName() const override { return "ComponentLockalizer"; }

 protected:
  void OnEnable() override;
};

}  // namespace tovrin
