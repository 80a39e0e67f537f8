#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovrin {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar moment from year 1 to 9999 in ticks of 100 ns, counted from
// 0001-01-01 00:00 on the clock of its zone. A local moment carries its
// offset from UTC, so the instant it names is known and survives storage.
class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
  static constexpr std::int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999
  static constexpr std::chrono::minutes MaxOffset{14 * 60};

  constexpr DateTime() = default;

  // nullopt outside years 1 to 9999, or for an offset beyond 14 hours. The
  // offset counts only for local moments.
  static std::optional<DateTime> FromTicks(std::int64_t ticks,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           std::chrono::minutes offset = {});
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0,
                                           std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           std::chrono::minutes offset = {});

  // The current moment as local time in the system's zone, and in UTC.
  static DateTime Now();
  static DateTime UtcNow();

  std::int64_t Ticks() const { return _ticks; }
  DateTimeKind Kind() const { return _kind; }
  std::chrono::minutes Offset() const { return _offset; }

  // The instant in UTC ticks; a moment of unspecified zone counts as UTC.
  std::int64_t UtcTicks() const { return _ticks - _offset.count() * TicksPerMinute; }
  bool IsSameInstant(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  std::int64_t FractionTicks() const { return _ticks % TicksPerSecond; }

  // "2026-12-23T22:15:00.0000000+01:00": every digit and the zone ("Z" for
  // UTC, nothing for an unspecified zone), so that parsing gives it back.
  std::string ToRoundTripString() const;

  // Exactly the form above; nullopt for anything else.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);

  // Same ticks, kind and offset; IsSameInstant compares instants.
  friend bool operator==(const DateTime&, const DateTime&) = default;

 private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind, std::chrono::minutes offset)
      : _ticks(ticks), _kind(kind), _offset(offset) {}

  static DateTime FromSystemTime(std::chrono::system_clock::time_point time, bool local);

  std::int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
  std::chrono::minutes _offset{0};
};

}  // namespace tovrin
