#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TovrinLib/Core/LocalStorage/DateTime.h"
#include "TovrinLib/Core/LocalStorage/OptionValue.h"
#include "engine/Event.h"
#include "engine/KeyValueStore.h"

namespace tovrin {

// Typed options over the engine's key/value store. An option P is two
// entries: P+"Value" holds the value, P+"Type" the name of its kind, so a
// value comes back in the kind it was saved in. Every save is flushed at once.
class OptionsProviderBase {
 public:
  static constexpr std::string_view ValueSufix = "Value";
  static constexpr std::string_view TypeSufix = "Type";

  static constexpr std::string_view IntType = "Int";
  static constexpr std::string_view FloatType = "Float";
  static constexpr std::string_view StringType = "String";
  static constexpr std::string_view BooleanType = "Boolean";
  static constexpr std::string_view CharType = "Char";
  static constexpr std::string_view DateTimeType = "DateTime";

  static constexpr std::string_view LaunchCountName = "LaunchCount";
  static constexpr std::string_view MbRateWasShowedName = "MBRateWasShowed";
  static constexpr std::string_view FirstLaunchName = "FirstLaunch";
  static constexpr std::string_view NotificationLater = "NotificationLater";
  static constexpr std::string_view PromoPrefix = "Promotion";

  virtual ~OptionsProviderBase() = 0;
  OptionsProviderBase(const OptionsProviderBase&) = delete;
  OptionsProviderBase& operator=(const OptionsProviderBase&) = delete;

  std::int32_t LaunchCount() const;
  void SetLaunchCount(std::int32_t value);
  // One more start, counted in the store itself so that two copies of the
  // game starting at once both count; it stops at the largest count.
  void IncrementLaunchCount();

  bool MbRateWasShowed() const;
  void SetMbRateWasShowed(bool value);

  // The first reading stores the current local time; every later reading
  // returns that moment.
  DateTime FirstLaunch();

  bool IsShowNotificationLater(std::string_view notificationId) const;
  void ShowNotificationLater(std::string_view notificationId, bool show);

  bool IsPromoShown(std::string_view name) const;
  void MarkPromoAsShown(std::string_view name);

  // Raised by OnPropertyChanged with the sender and the property's name.
  engine::Event<OptionsProviderBase&, const std::string&> PropertyChanged{"PropertyChanged"};

 protected:
  explicit OptionsProviderBase(engine::KeyValueStore& store) : _store(store) {}

  // Nothing for no value.
  void Save(std::string_view propertyName, const OptionValue& value);

  // The stored value in its stored kind, or defaultValue when the option is
  // missing, half written or of a kind this store does not know.
  OptionValue GetValueOrDefault(std::string_view propertyName,
                                const OptionValue& defaultValue) const;

  // GetValueOrDefault taken as T; a value stored as another kind reads as the
  // default, with a warning.
  template <typename T>
  T GetValueOrDefaultAs(std::string_view propertyName, T defaultValue) const {
    const OptionValue value = GetValueOrDefault(propertyName, OptionValue(defaultValue));
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    WarnOfKindMismatch(propertyName, value, OptionValue(defaultValue));
    return defaultValue;
  }

  // Adds to an Int option in the store itself, in one transaction with its
  // kind, stopping at the ends of the 32-bit range; an absent option, or one
  // of another kind, counts from 0.
  void AddToInt(std::string_view propertyName, std::int32_t delta);

  static std::string PropKey(std::string_view propertyName);
  static std::string TypeKey(std::string_view propertyName);

  void SaveDateTime(std::string_view propertyName, const DateTime& value);
  DateTime LoadDateTime(std::string_view propertyName) const;

  void OnPropertyChanged(std::string_view propertyName);

 private:
  void SaveInt(std::string_view propertyName, std::int32_t value);
  void SaveFloat(std::string_view propertyName, float value);
  void SaveString(std::string_view propertyName, std::string_view value);
  void SaveBoolean(std::string_view propertyName, bool value);
  void SaveChar(std::string_view propertyName, char16_t value);

  // The value entry and the kind entry, written together.
  void SaveEntry(std::string_view propertyName, engine::KeyValueStore::Change value,
                 std::string_view kind);

  std::int32_t LoadInt(std::string_view propertyName) const;
  float LoadFloat(std::string_view propertyName) const;
  std::string LoadString(std::string_view propertyName) const;
  bool LoadBoolean(std::string_view propertyName) const;
  // nullopt for an empty text.
  std::optional<char16_t> LoadChar(std::string_view propertyName) const;

  bool ContainsPref(std::string_view propertyName) const;

  void WarnOfKindMismatch(std::string_view propertyName, const OptionValue& found,
                          const OptionValue& expected) const;

  engine::KeyValueStore& _store;
};

}  // namespace tovrin
