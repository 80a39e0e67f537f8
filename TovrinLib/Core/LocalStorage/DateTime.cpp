/*
 * Converts between ticks on the zone's own clock, calendar fields and the round-trip text. Parsed
 * text goes through FromParts and then FromTicks, which hold the range rules, while the system
 * clock path builds its value directly. Calendar work is left to the chrono library, with the day
 * count shifted between year 1 and the Unix epoch. ToRoundTripString and ParseRoundTrip rely on
 * the same fixed character positions, so a change to one needs the same change in the other.
 */
#include "TovrinLib/Core/LocalStorage/DateTime.h"

#include <cstdio>
#include <ctime>

namespace tovrin {

namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;

constexpr std::size_t RoundTripLengthWithoutZone = 27;  // yyyy-MM-ddTHH:mm:ss.fffffff
constexpr std::size_t FractionDigits = 7;

// Ticks are whole days plus a time of day, so the division drops the time. Tick 0 becomes day
// -719162 of the Unix count, which is 0001-01-01.
chr::year_month_day CivilDate(std::int64_t ticks) {
  const std::int64_t days = ticks / DateTime::TicksPerDay - DaysBeforeUnixEpoch;
  return chr::year_month_day{chr::sys_days{chr::days{days}}};
}

// Reads a run of exactly `count` digits at `position`.
std::optional<int> Digits(std::string_view text, std::size_t position, std::size_t count) {
  if (position + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = position; i < position + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind,
                                            chr::minutes offset) {
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  // A stray offset on a UTC or unspecified moment is dropped, since UtcTicks would subtract it and
  // operator== would compare it.
  if (kind != DateTimeKind::Local) offset = chr::minutes{0};
  if (offset > MaxOffset || offset < -MaxOffset) return std::nullopt;
  return DateTime(ticks, kind, offset);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, std::int64_t fractionTicks,
                                            DateTimeKind kind, chr::minutes offset) {
  // Checked before the chrono types are built, because their month and day hold only small numbers
  // and a large one would not survive to be refused by ok().
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                                 chr::day{static_cast<unsigned>(day)}};
  // Refuses days the month does not have, such as 30 February, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      fractionTicks < 0 || fractionTicks >= TicksPerSecond) {
    return std::nullopt;
  }
  const std::int64_t days = chr::sys_days{date}.time_since_epoch().count() + DaysBeforeUnixEpoch;
  const std::int64_t ticks = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute +
                             second * TicksPerSecond + fractionTicks;
  return FromTicks(ticks, kind, offset);
}

DateTime DateTime::Now() { return FromSystemTime(chr::system_clock::now(), true); }

DateTime DateTime::UtcNow() { return FromSystemTime(chr::system_clock::now(), false); }

DateTime DateTime::FromSystemTime(chr::system_clock::time_point time, bool local) {
  using Ticks = chr::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
  // Floor rounds to the earlier tick on both sides of 1970, where a plain cast would round towards
  // zero.
  const std::int64_t utcTicks = chr::floor<Ticks>(time.time_since_epoch()).count() +
                                DaysBeforeUnixEpoch * TicksPerDay;
  if (!local) return DateTime(utcTicks, DateTimeKind::Utc, chr::minutes{0});

  const std::time_t seconds = chr::system_clock::to_time_t(chr::floor<chr::seconds>(time));
  std::tm zone{};
  localtime_r(&seconds, &zone);
  // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment, so 3600
  // becomes 60 minutes.
  const chr::minutes offset{zone.tm_gmtoff / 60};
  // The ticks are moved onto the local clock: 21:15 UTC with an offset of 60 is kept as 22:15, and
  // UtcTicks takes the hour off again.
  return DateTime(utcTicks + offset.count() * TicksPerMinute, DateTimeKind::Local, offset);
}

int DateTime::Year() const { return static_cast<int>(CivilDate(_ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDate(_ticks).day())); }

std::string DateTime::ToRoundTripString() const {
  const chr::year_month_day date = CivilDate(_ticks);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), Hour(), Minute(), Second(),
                static_cast<long long>(FractionTicks()));
  std::string result = text;

  if (_kind == DateTimeKind::Utc) return result + "Z";
  if (_kind == DateTimeKind::Local) {
    // The sign is split off first, because dividing -90 directly would give both hours and minutes
    // a minus. This way it prints as "-01:30".
    const long long minutes = _offset.count() < 0 ? -_offset.count() : _offset.count();
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", _offset.count() < 0 ? '-' : '+',
                  minutes / 60, minutes % 60);
    result += text;
  }
  return result;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
  // Guards the fixed indexes and the substr below, which need at least 27 characters.
  if (text.size() < RoundTripLengthWithoutZone) return std::nullopt;
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  // All seven digits are required, so the number is already a count of ticks and needs no scaling.
  const auto fraction = Digits(text, 20, FractionDigits);
  if (!year || !month || !day || !hour || !minute || !second || !fraction || text[4] != '-' ||
      text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' || text[19] != '.') {
    return std::nullopt;
  }

  const std::string_view zone = text.substr(RoundTripLengthWithoutZone);
  DateTimeKind kind = DateTimeKind::Unspecified;
  chr::minutes offset{0};
  if (zone == "Z") {
    kind = DateTimeKind::Utc;
  } else if (!zone.empty()) {
    const auto offsetHours = Digits(zone, 1, 2);
    const auto offsetMinutes = Digits(zone, 4, 2);
    // The size is tested first, so the characters of a short zone are not read.
    if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' ||
        !offsetHours || !offsetMinutes || *offsetMinutes > 59) {
      return std::nullopt;
    }
    kind = DateTimeKind::Local;
    // The sign covers hours and minutes together: "-01:30" gives -90. FromTicks later refuses
    // anything beyond 14 hours.
    offset = chr::minutes{(*offsetHours * 60 + *offsetMinutes) * (zone[0] == '-' ? -1 : 1)};
  }
  return FromParts(*year, *month, *day, *hour, *minute, *second, *fraction, kind, offset);
}

}  // namespace tovrin
