/*
 * Reads a date, then an optional time, AM/PM mark and zone, in one forward pass. The read
 * functions all consume from one Cursor, so the order of calls in Parse is the grammar and nothing
 * is read twice. They check mostly the shape of the text; whether the month, day, hour and so on
 * exist is left to DateTime::FromParts, whose nullopt becomes the result of the parse.
 */
#include "TovrinLib/Core/LocalStorage/LegacyDateTimeParser.h"

#include <cctype>
#include <chrono>
#include <cstdint>

namespace tovrin {

namespace {

constexpr int MaxFractionDigits = 7;

// Walks the text once. A read that fails ends the whole parse, so it need not
// give back what it consumed.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : _text(text) {}

  bool AtEnd() const { return _position == _text.size(); }
  // The zero character at the end is neither a digit nor a separator, so the readers can test the
  // next character without asking AtEnd first.
  char Peek() const { return AtEnd() ? '\0' : _text[_position]; }

  bool Take(char c) {
    if (Peek() != c) return false;
    ++_position;
    return true;
  }

  bool TakeSpaces() {
    const std::size_t start = _position;
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(Peek()))) ++_position;
    return _position != start;
  }

  // A run of one to maxDigits digits, with the number of digits read.
  std::optional<int> Number(int maxDigits, int& digits) {
    int value = 0;
    digits = 0;
    while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(Peek()))) {
      value = value * 10 + (_text[_position++] - '0');
      ++digits;
    }
    // A run longer than allowed fails instead of being split: with maxDigits 2, "123" is not read
    // as 12 with a 3 left over.
    if (digits == 0 || std::isdigit(static_cast<unsigned char>(Peek()))) return std::nullopt;
    return value;
  }

  std::optional<int> Number(int maxDigits) {
    int digits = 0;
    return Number(maxDigits, digits);
  }

  // A word such as "AM", in any case.
  bool TakeWord(std::string_view word) {
    if (_text.size() - _position < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      // Only the text is raised to upper case, so the word itself must be passed in capitals.
      if (std::toupper(static_cast<unsigned char>(_text[_position + i])) != word[i]) return false;
    }
    _position += word.size();
    return true;
  }

 private:
  std::string_view _text;
  std::size_t _position = 0;
};

struct Date {
  int year = 0;
  int month = 0;
  int day = 0;
};

struct Time {
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fractionTicks = 0;
};

struct Zone {
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::chrono::minutes offset{0};
};

std::optional<Date> ReadDate(Cursor& cursor) {
  int firstDigits = 0;
  const auto first = cursor.Number(4, firstDigits);
  if (!first) return std::nullopt;
  const char separator = cursor.Peek();
  if (separator != '-' && separator != '/' && separator != '.') return std::nullopt;
  cursor.Take(separator);
  const auto second = cursor.Number(2);
  // Both separators must be the same, so "12/23-2026" is refused.
  if (!second || !cursor.Take(separator)) return std::nullopt;
  int thirdDigits = 0;
  const auto third = cursor.Number(4, thirdDigits);
  if (!third) return std::nullopt;

  // The number of digits decides the order: four at the front mean a year, and then the last
  // number is a day of at most two digits.
  if (firstDigits == 4) {
    if (thirdDigits > 2) return std::nullopt;
    return Date{*first, *second, *third};
  }
  if (firstDigits > 2 || thirdDigits != 4) return std::nullopt;
  if (separator != '/') return Date{*third, *second, *first};
  // "23/12/2026" can only be day-first, while "04/05/2026" is read as April 5. With both numbers
  // above 12 the month-first reading below is refused by FromParts.
  if (*first > 12 && *second <= 12) return Date{*third, *second, *first};
  return Date{*third, *first, *second};
}

std::optional<Time> ReadTime(Cursor& cursor) {
  Time time;
  const auto hour = cursor.Number(2);
  if (!hour || !cursor.Take(':')) return std::nullopt;
  int digits = 0;
  const auto minute = cursor.Number(2, digits);
  // The hour may have one digit but minutes need two, so "9:05" passes and "9:5" does not.
  if (!minute || digits != 2) return std::nullopt;
  time.hour = *hour;
  time.minute = *minute;
  if (!cursor.Take(':')) return time;

  const auto second = cursor.Number(2, digits);
  if (!second || digits != 2) return std::nullopt;
  time.second = *second;
  if (!cursor.Take('.') && !cursor.Take(',')) return time;

  const auto fraction = cursor.Number(MaxFractionDigits, digits);
  if (!fraction) return std::nullopt;
  time.fractionTicks = *fraction;
  // Scales a short fraction up to ticks: ".5" reads as 5 with one digit and is multiplied by ten
  // six times, giving 5,000,000.
  for (int i = digits; i < MaxFractionDigits; ++i) time.fractionTicks *= 10;
  return time;
}

// Moves a 12-hour clock reading onto the 24-hour clock.
bool ApplyDesignator(Cursor& cursor, Time& time) {
  const bool am = cursor.TakeWord("AM");
  const bool pm = !am && cursor.TakeWord("PM");
  // Without a mark the hour stands as read, on the 24-hour clock.
  if (!am && !pm) return true;
  if (time.hour < 1 || time.hour > 12) return false;
  // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12 and
  // 10 PM gives 22.
  time.hour = time.hour % 12 + (pm ? 12 : 0);
  return true;
}

std::optional<Zone> ReadZone(Cursor& cursor) {
  if (cursor.Take('Z') || cursor.Take('z')) return Zone{DateTimeKind::Utc, {}};
  const char sign = cursor.Peek();
  // No zone is not a failure here; any other text left over is caught by the AtEnd check in Parse.
  if (sign != '+' && sign != '-') return Zone{};
  cursor.Take(sign);

  int digits = 0;
  const auto hours = cursor.Number(4, digits);
  if (!hours) return std::nullopt;
  int totalMinutes = 0;
  if (digits == 4) {
    // Four digits hold hours and minutes together: "+0130" reads as 130, which gives 1 * 60 + 30 =
    // 90.
    totalMinutes = *hours / 100 * 60 + *hours % 100;
    if (*hours % 100 > 59) return std::nullopt;
  } else if (digits <= 2) {
    totalMinutes = *hours * 60;
    if (cursor.Take(':')) {
      const auto minutes = cursor.Number(2, digits);
      if (!minutes || digits != 2 || *minutes > 59) return std::nullopt;
      totalMinutes += *minutes;
    }
  } else {
    // Three digits could be split in two ways, so they are refused.
    return std::nullopt;
  }
  return Zone{DateTimeKind::Local, std::chrono::minutes{sign == '-' ? -totalMinutes : totalMinutes}};
}

}  // namespace

std::optional<DateTime> LegacyDateTimeParser::Parse(std::string_view text) {
  Cursor cursor(text);
  cursor.TakeSpaces();
  const std::optional<Date> date = ReadDate(cursor);
  if (!date) return std::nullopt;

  Time time;
  Zone zone;
  const bool spaced = cursor.TakeSpaces();
  if (!cursor.AtEnd()) {
    // The time follows either spaces or a 'T', not both: after spaces a 'T' reaches ReadTime and
    // fails as an hour.
    if (!spaced && !cursor.Take('T')) return std::nullopt;
    const std::optional<Time> read = ReadTime(cursor);
    if (!read) return std::nullopt;
    time = *read;
    cursor.TakeSpaces();
    if (!ApplyDesignator(cursor, time)) return std::nullopt;
    cursor.TakeSpaces();
    const std::optional<Zone> readZone = ReadZone(cursor);
    if (!readZone) return std::nullopt;
    zone = *readZone;
    cursor.TakeSpaces();
    // Leftover text voids the whole result, so a date with an unknown ending is not half accepted.
    if (!cursor.AtEnd()) return std::nullopt;
  }
  return DateTime::FromParts(date->year, date->month, date->day, time.hour, time.minute,
                             time.second, time.fractionTicks, zone.kind, zone.offset);
}

}  // namespace tovrin
