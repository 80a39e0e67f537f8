/*
 * Keeps typed options in a key-value store, each under two keys: one for the value and one for the
 * name of its kind. The typed save methods all pass through SaveEntry, which writes the pair
 * together. Reading goes through GetValueOrDefault, which asks ContainsPref for both keys and then
 * lets the stored kind choose the loader. Booleans are held as integers, and characters and dates
 * as text. The named options, such as the launch count and the promo marks, are thin calls on top
 * of this with fixed names or prefixes.
 */
#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "TovrinLib/Core/LocalStorage/LegacyDateTimeParser.h"
#include "engine/Log.h"

namespace tovrin {

namespace {

// Stands in for text that does not start with a well-formed UTF-8 character.
constexpr char16_t ReplacementCharacter = u'\uFFFD';

// UTF-8 for the code unit. A lone surrogate half gets the same three-byte
// form as any other unit of its range, so that it reads back too.
std::string EncodeCodeUnit(char16_t unit) {
  const unsigned value = unit;
  std::string bytes;
  if (value < 0x80) {
    bytes += static_cast<char>(value);
  } else if (value < 0x800) {
    bytes += static_cast<char>(0xC0 | (value >> 6));
    bytes += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    // The surrogate 0xD83D becomes ED A0 BD, which strict UTF-8 does not allow but FirstCodeUnit
    // accepts.
    bytes += static_cast<char>(0xE0 | (value >> 12));
    bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (value & 0x3F));
  }
  return bytes;
}

// The first UTF-16 code unit of a UTF-8 text: for a character beyond the
// basic plane that is the high surrogate of its pair.
char16_t FirstCodeUnit(std::string_view text) {
  // A plain char may be signed, and a byte above 0x7F would then turn negative and spoil the
  // comparisons and shifts.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const auto continuation = [&](std::size_t count) {
    if (text.size() <= count) return false;
    for (std::size_t i = 1; i <= count; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return false;
    }
    return true;
  };

  // Needs a text that is not empty; LoadChar makes sure of that.
  const unsigned lead = byte(0);
  if (lead < 0x80) return static_cast<char16_t>(lead);
  if ((lead & 0xE0) == 0xC0 && continuation(1)) {
    const unsigned value = ((lead & 0x1F) << 6) | (byte(1) & 0x3F);
    // Refuses a character written longer than needed: C1 81 would decode to 0x41, which belongs in
    // one byte.
    if (value >= 0x80) return static_cast<char16_t>(value);
  } else if ((lead & 0xF0) == 0xE0 && continuation(2)) {
    const unsigned value = ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    // Surrogate halves are let through on purpose, because EncodeCodeUnit writes them in this
    // form.
    if (value >= 0x800) return static_cast<char16_t>(value);
  } else if ((lead & 0xF8) == 0xF0 && continuation(3)) {
    const unsigned value = ((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) |
                           ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    if (value >= 0x10000 && value <= 0x10FFFF) {
      // For U+1F600 the rest after subtracting 0x10000 is 0xF600, whose upper bits are 0x3D, so
      // the result is 0xD83D. The low surrogate is dropped, as an option holds one unit.
      return static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
    }
  }
  return ReplacementCharacter;
}

// Both integer widths share one name, matching what Save stores, so a message cannot tell them
// apart.
std::string_view KindName(const OptionValue& value) {
  return std::visit(
      [](const auto& alternative) -> std::string_view {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>) {
          return OptionsProviderBase::IntType;
        } else if constexpr (std::is_same_v<T, float>) {
          return OptionsProviderBase::FloatType;
        } else if constexpr (std::is_same_v<T, std::string>) {
          return OptionsProviderBase::StringType;
        } else if constexpr (std::is_same_v<T, bool>) {
          return OptionsProviderBase::BooleanType;
        } else if constexpr (std::is_same_v<T, char16_t>) {
          return OptionsProviderBase::CharType;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return OptionsProviderBase::DateTimeType;
        } else {
          return "no value";
        }
      },
      value);
}

}  // namespace

OptionsProviderBase::~OptionsProviderBase() = default;

std::int32_t OptionsProviderBase::LaunchCount() const {
  return GetValueOrDefaultAs<std::int32_t>(LaunchCountName, 0);
}

void OptionsProviderBase::SetLaunchCount(std::int32_t value) { Save(LaunchCountName, value); }

// Hands the store a difference instead of a total, so no count read here can be out of date by the
// time it is written.
void OptionsProviderBase::IncrementLaunchCount() { AddToInt(LaunchCountName, 1); }

bool OptionsProviderBase::MbRateWasShowed() const {
  return GetValueOrDefaultAs<bool>(MbRateWasShowedName, false);
}

void OptionsProviderBase::SetMbRateWasShowed(bool value) { Save(MbRateWasShowedName, value); }

// The first call fixes the moment and later calls read it back. If the stored text cannot be
// parsed, LoadDateTime gives the current time, so the answer then moves with each call.
DateTime OptionsProviderBase::FirstLaunch() {
  if (!ContainsPref(FirstLaunchName)) SaveDateTime(FirstLaunchName, DateTime::Now());
  return GetValueOrDefaultAs<DateTime>(FirstLaunchName, DateTime::Now());
}

// An id with nothing stored counts as true, so a notification stays wanted until
// ShowNotificationLater saves false for it.
bool OptionsProviderBase::IsShowNotificationLater(std::string_view notificationId) const {
  return GetValueOrDefaultAs<bool>(std::string(NotificationLater) + std::string(notificationId),
                                   true);
}

void OptionsProviderBase::ShowNotificationLater(std::string_view notificationId, bool show) {
  Save(std::string(NotificationLater) + std::string(notificationId), show);
}

// The prefix and the name together form the option's name, so MarkPromoAsShown must build it in
// the same way. A promo with no entry counts as not shown.
bool OptionsProviderBase::IsPromoShown(std::string_view name) const {
  return GetValueOrDefaultAs<bool>(std::string(PromoPrefix) + std::string(name), false);
}

void OptionsProviderBase::MarkPromoAsShown(std::string_view name) {
  Save(std::string(PromoPrefix) + std::string(name), true);
}

// The alternative held by the value picks the save method, and a 16-bit integer widens to 32 bits
// on the way. An empty value matches no branch: nothing is written and an earlier entry stays as
// it was.
void OptionsProviderBase::Save(std::string_view propertyName, const OptionValue& value) {
  std::visit(
      [&](const auto& alternative) {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t>) {
          SaveInt(propertyName, alternative);
        } else if constexpr (std::is_same_v<T, float>) {
          SaveFloat(propertyName, alternative);
        } else if constexpr (std::is_same_v<T, std::string>) {
          SaveString(propertyName, alternative);
        } else if constexpr (std::is_same_v<T, bool>) {
          SaveBoolean(propertyName, alternative);
        } else if constexpr (std::is_same_v<T, char16_t>) {
          SaveChar(propertyName, alternative);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          SaveDateTime(propertyName, alternative);
        }
      },
      value);
}

OptionValue OptionsProviderBase::GetValueOrDefault(std::string_view propertyName,
                                                   const OptionValue& defaultValue) const {
  if (!ContainsPref(propertyName)) return defaultValue;
  const std::string kind = _store.GetString(TypeKey(propertyName));
  // An empty kind is treated like a missing option, without the error logged for an unknown one.
  if (kind.empty()) return defaultValue;

  // The stored kind decides, not the kind of the default, so the result may hold another
  // alternative than the caller's default does.
  if (kind == IntType) return LoadInt(propertyName);
  if (kind == FloatType) return LoadFloat(propertyName);
  if (kind == StringType) return LoadString(propertyName);
  if (kind == BooleanType) return LoadBoolean(propertyName);
  if (kind == CharType) {
    const std::optional<char16_t> character = LoadChar(propertyName);
    // An empty text holds no character, so the default is returned.
    return character ? OptionValue(*character) : defaultValue;
  }
  // Unlike a character, a date that cannot be parsed does not give the caller's default:
  // LoadDateTime answers with the current time.
  if (kind == DateTimeType) return LoadDateTime(propertyName);

  engine::Log::Error("GetValueOrDefault: typeName " + engine::Log::Excerpt(kind) + " is not suported.");
  return defaultValue;
}

// The two suffixes are part of the stored format. Changing either makes ContainsPref miss every
// option saved before, which then reads as its default.
std::string OptionsProviderBase::PropKey(std::string_view propertyName) {
  return std::string(propertyName) + std::string(ValueSufix);
}

std::string OptionsProviderBase::TypeKey(std::string_view propertyName) {
  return std::string(propertyName) + std::string(TypeSufix);
}

void OptionsProviderBase::SaveInt(std::string_view propertyName, std::int32_t value) {
  SaveEntry(propertyName, engine::KeyValueStore::Change::SetInt(PropKey(propertyName), value), IntType);
}

void OptionsProviderBase::SaveFloat(std::string_view propertyName, float value) {
  SaveEntry(propertyName, engine::KeyValueStore::Change::SetFloat(PropKey(propertyName), value),
            FloatType);
}

void OptionsProviderBase::SaveString(std::string_view propertyName, std::string_view value) {
  SaveEntry(propertyName, engine::KeyValueStore::Change::SetString(PropKey(propertyName), value),
            StringType);
}

void OptionsProviderBase::SaveBoolean(std::string_view propertyName, bool value) {
  // Stored as 1 or 0 under the integer form; only the kind name tells it from a number when it is
  // read back.
  SaveEntry(propertyName, engine::KeyValueStore::Change::SetInt(PropKey(propertyName), value ? 1 : 0),
            BooleanType);
}

void OptionsProviderBase::SaveChar(std::string_view propertyName, char16_t value) {
  // Stored as UTF-8 text, so even a unit that is half of a pair comes back unchanged through
  // LoadChar.
  SaveEntry(propertyName,
            engine::KeyValueStore::Change::SetString(PropKey(propertyName), EncodeCodeUnit(value)),
            CharType);
}

void OptionsProviderBase::SaveDateTime(std::string_view propertyName, const DateTime& value) {
  // The round-trip form carries the ticks, kind and offset, so the loaded value equals the saved
  // one under operator==.
  SaveEntry(propertyName,
            engine::KeyValueStore::Change::SetString(PropKey(propertyName), value.ToRoundTripString()),
            DateTimeType);
}

// The kind is written along with the sum, so a counter first created by adding can be read like
// one that was saved.
void OptionsProviderBase::AddToInt(std::string_view propertyName, std::int32_t delta) {
  SaveEntry(propertyName, engine::KeyValueStore::Change::AddInt(PropKey(propertyName), delta), IntType);
}

void OptionsProviderBase::SaveEntry(std::string_view propertyName,
                                    engine::KeyValueStore::Change value, std::string_view kind) {
  // Value first, kind last, in one transaction: the option is never seen
  // half written, not even by a second copy of the game.
  std::vector<engine::KeyValueStore::Change> changes;
  changes.push_back(std::move(value));
  changes.push_back(engine::KeyValueStore::Change::SetString(TypeKey(propertyName), kind));
  _store.Write(std::move(changes));
  _store.Save();
}

std::int32_t OptionsProviderBase::LoadInt(std::string_view propertyName) const {
  return _store.GetInt(PropKey(propertyName));
}

float OptionsProviderBase::LoadFloat(std::string_view propertyName) const {
  return _store.GetFloat(PropKey(propertyName));
}

std::string OptionsProviderBase::LoadString(std::string_view propertyName) const {
  return _store.GetString(PropKey(propertyName));
}

bool OptionsProviderBase::LoadBoolean(std::string_view propertyName) const {
  // Exactly 1 means true; any other integer reads as false.
  return _store.GetInt(PropKey(propertyName)) == 1;
}

std::optional<char16_t> OptionsProviderBase::LoadChar(std::string_view propertyName) const {
  const std::string text = _store.GetString(PropKey(propertyName));
  if (text.empty()) return std::nullopt;
  return FirstCodeUnit(text);
}

DateTime OptionsProviderBase::LoadDateTime(std::string_view propertyName) const {
  const std::string text = _store.GetString(PropKey(propertyName));
  // Tried first because the legacy parser accepts this form too, and going there would log a
  // warning on each ordinary load.
  if (const std::optional<DateTime> exact = DateTime::ParseRoundTrip(text)) return *exact;

  if (const std::optional<DateTime> legacy = LegacyDateTimeParser::Parse(text)) {
    engine::Log::Warning("Loaded legacy DateTime \u201C" + engine::Log::Excerpt(text) +
                         "\u201D for key " + engine::Log::Excerpt(propertyName));
    // The value is not written back in the new form, so the same warning comes again at the next
    // load until the option is saved anew.
    return *legacy;
  }

  // The stored text stays as it is: whoever looks at the store later still
  // sees what was there.
  engine::Log::Warning("Couldn\u2019t parse DateTime \u201C" + engine::Log::Excerpt(text) +
                       "\u201D for key " + engine::Log::Excerpt(propertyName) + ", returning now()");
  return DateTime::Now();
}

void OptionsProviderBase::OnPropertyChanged(std::string_view propertyName) {
  // The name is copied into a string only when somebody listens.
  if (PropertyChanged.HasListeners()) PropertyChanged.Raise(*this, std::string(propertyName));
}

bool OptionsProviderBase::ContainsPref(std::string_view propertyName) const {
  // An entry with just one of its two keys counts as absent, since a value without its kind cannot
  // be read.
  return _store.HasKey(PropKey(propertyName)) && _store.HasKey(TypeKey(propertyName));
}

// Only logs. The message says that the default is read, so it belongs where the caller then
// returns that default.
void OptionsProviderBase::WarnOfKindMismatch(std::string_view propertyName,
                                             const OptionValue& found,
                                             const OptionValue& expected) const {
  engine::Log::Warning("Option " + std::string(propertyName) + " is stored as " +
                       std::string(KindName(found)) + ", not as " +
                       std::string(KindName(expected)) + "; reading its default");
}

}  // namespace tovrin
