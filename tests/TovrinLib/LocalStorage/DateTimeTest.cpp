/*
 * Checks DateTime and LegacyDateTimeParser with tables of texts and expected fields. Parts holds
 * the fields of a moment and Make turns them into a DateTime, which the tests compare with parsed
 * or printed text. The round-trip form is strict and must survive both directions unchanged, while
 * the legacy parser takes looser forms and is judged by the round-trip text of its result. The
 * test of the current time first fixes the process's zone through ZoneOverride, so its offset does
 * not depend on the machine.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TovrinLib/Core/LocalStorage/DateTime.h"
#include "TovrinLib/Core/LocalStorage/LegacyDateTimeParser.h"

namespace {

using tovrin::DateTime;
using tovrin::DateTimeKind;
using std::chrono::minutes;

struct Parts {
  int year, month, day, hour, minute, second;
  // Counts ten-millionths of a second: 1234567 prints as .1234567, and 1 prints as .0000001.
  std::int64_t fraction;
  DateTimeKind kind;
  // Positive east of UTC, negative west: -330 prints as -05:30.
  minutes offset;
};

// A refused moment fails the test but does not stop it; value_or then supplies a default DateTime,
// so an empty optional is not dereferenced.
DateTime Make(const Parts& p) {
  const std::optional<DateTime> moment = DateTime::FromParts(
      p.year, p.month, p.day, p.hour, p.minute, p.second, p.fraction, p.kind, p.offset);
  EXPECT_TRUE(moment.has_value());
  return moment.value_or(DateTime());
}

TEST(DateTime, RoundTripTextKeepsEveryDigitAndTheZone) {
  struct Case {
    Parts parts;
    const char* text;
  };
  // The rows include both ends of the range, a leap day, the +14:00 offset and a local moment at
  // +00:00, which must keep its offset text and not turn into Z.
  const std::vector<Case> cases = {
      {{2026, 12, 23, 22, 15, 0, 1234567, DateTimeKind::Local, minutes{60}},
       "2026-12-23T22:15:00.1234567+01:00"},
      {{2026, 12, 23, 7, 5, 9, 1, DateTimeKind::Local, minutes{-330}},
       "2026-12-23T07:05:09.0000001-05:30"},
      {{2026, 6, 1, 0, 0, 0, 0, DateTimeKind::Local, minutes{0}}, "2026-06-01T00:00:00.0000000+00:00"},
      {{2026, 6, 1, 12, 30, 0, 0, DateTimeKind::Utc, minutes{0}}, "2026-06-01T12:30:00.0000000Z"},
      {{2026, 6, 1, 12, 30, 0, 0, DateTimeKind::Unspecified, minutes{0}},
       "2026-06-01T12:30:00.0000000"},
      {{2024, 2, 29, 23, 59, 59, 9999999, DateTimeKind::Local, minutes{14 * 60}},
       "2024-02-29T23:59:59.9999999+14:00"},
      {{1, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified, minutes{0}}, "0001-01-01T00:00:00.0000000"},
      {{9999, 12, 31, 23, 59, 59, 9999999, DateTimeKind::Utc, minutes{0}},
       "9999-12-31T23:59:59.9999999Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DateTime moment = Make(c.parts);
    EXPECT_EQ(moment.ToRoundTripString(), c.text);
    // Compares an optional with a moment, so a text that fails to parse is unequal and fails here
    // without a separate check.
    EXPECT_EQ(DateTime::ParseRoundTrip(c.text), moment);
    EXPECT_EQ(moment.Year(), c.parts.year);
    EXPECT_EQ(moment.Month(), c.parts.month);
    EXPECT_EQ(moment.Day(), c.parts.day);
    EXPECT_EQ(moment.Hour(), c.parts.hour);
    EXPECT_EQ(moment.Minute(), c.parts.minute);
    EXPECT_EQ(moment.Second(), c.parts.second);
    EXPECT_EQ(moment.FractionTicks(), c.parts.fraction);
  }
  // MaxTicks is itself a valid moment, the last tick of the year 9999.
  EXPECT_EQ(Make({9999, 12, 31, 23, 59, 59, 9999999, DateTimeKind::Utc, minutes{0}}).Ticks(),
            DateTime::MaxTicks);
}

TEST(DateTime, RoundTripParseTakesNothingButTheExactForm) {
  // Some rows miss the form by a single character, such as six or eight fraction digits, a
  // lower-case z or a trailing space. Others have the right shape but name a moment that does not
  // exist, such as 29 February 2026 or hour 24.
  const std::vector<const char*> texts = {
      "",
      "2026-12-23T22:15:00",
      "2026-12-23T22:15:00.123456",
      "2026-12-23T22:15:00.12345678",
      "2026-12-23 22:15:00.0000000",
      "2026-12-23T22:15:00.0000000z",
      "2026-12-23T22:15:00.0000000Zjunk",
      "2026-12-23T22:15:00.0000000+01:00 ",
      "2026-12-23T22:15:00.0000000+1:00",
      "2026-12-23T22:15:00.0000000+0100",
      "2026-12-23T22:15:00.0000000+01:60",
      "2026-12-23T22:15:00.0000000+15:00",
      "2026-02-29T22:15:00.0000000",
      "2026-13-01T22:15:00.0000000",
      "2026-12-23T24:00:00.0000000",
      "2026-12-23T22:60:00.0000000",
      "0000-12-23T22:15:00.0000000",
      "+026-12-23T22:15:00.0000000",
  };
  for (const char* text : texts) EXPECT_EQ(DateTime::ParseRoundTrip(text), std::nullopt) << text;
}

TEST(DateTime, FromPartsRefusesMomentsThatDoNotExist) {
  EXPECT_FALSE(DateTime::FromParts(2025, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2026, 4, 31));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 24));
  // A fraction has to stay below one full second, so TicksPerSecond is the first value refused.
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTime::TicksPerSecond));
  // Fifteen hours lies beyond the offset limit; fourteen is accepted in the round-trip table
  // above.
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, minutes{-15 * 60}));
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
  // Only a local moment has an offset.
  EXPECT_EQ(DateTime::FromTicks(0, DateTimeKind::Utc, minutes{60})->Offset(), minutes{0});
}

TEST(DateTime, InstantsCompareAcrossZones) {
  // 23:15 at +01:00 is 22:15 UTC, so both name one instant. Equality is stricter than
  // IsSameInstant and still tells them apart.
  const DateTime berlin = Make({2026, 12, 23, 23, 15, 0, 0, DateTimeKind::Local, minutes{60}});
  const DateTime utc = Make({2026, 12, 23, 22, 15, 0, 0, DateTimeKind::Utc, minutes{0}});
  EXPECT_TRUE(berlin.IsSameInstant(utc));
  EXPECT_NE(berlin, utc);
  EXPECT_EQ(berlin.UtcTicks(), utc.Ticks());
}

// Sets the process's zone for one test; a POSIX rule needs no zone files.
class ZoneOverride {
 public:
  explicit ZoneOverride(const char* zone) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not outlive a change to the variable.
    if (const char* old = getenv("TZ")) _old = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again, so the new zone takes effect at once.
    tzset();
  }
  ~ZoneOverride() {
    if (_old) {
      setenv("TZ", _old->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which differs from an empty TZ; the destructor then removes
  // the variable instead of setting it.
  std::optional<std::string> _old;
};

TEST(DateTime, NowIsLocalTimeInTheSystemZone) {
  // POSIX rules count hours west of UTC as positive, so -5:30 means 330 minutes ahead of UTC.
  const ZoneOverride zone("HKY-5:30");
  const DateTime now = DateTime::Now();
  const DateTime utcNow = DateTime::UtcNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  EXPECT_EQ(now.Offset(), minutes{330});
  EXPECT_EQ(utcNow.Kind(), DateTimeKind::Utc);
  // The two clocks are read one after the other, so the instants may differ slightly but must lie
  // within a second.
  EXPECT_LT(std::abs(now.UtcTicks() - utcNow.UtcTicks()), DateTime::TicksPerSecond);
  EXPECT_EQ(now.Ticks() - now.UtcTicks(), 330 * DateTime::TicksPerMinute);

  // An independent reading of the clock, cut to whole seconds. The cut alone can cost almost a
  // second, hence the two seconds allowed below.
  const std::int64_t unixSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(
          std::chrono::system_clock::now().time_since_epoch())
          .count();
  const std::int64_t unixEpoch = Make({1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc, minutes{0}}).Ticks();
  EXPECT_LT(std::abs(utcNow.Ticks() - unixEpoch - unixSeconds * DateTime::TicksPerSecond),
            2 * DateTime::TicksPerSecond);
}

TEST(LegacyDateTimeParser, ReadsTheOrdinaryForms) {
  struct Case {
    const char* text;
    Parts expected;
  };
  const DateTimeKind none = DateTimeKind::Unspecified;
  // 12 AM is hour 0 and 12 PM is hour 12. With slashes the month comes first, so 1/2/2026 is 2
  // January, but 23/12/2026 is read day first because there is no month 23. A text without a zone
  // stays Unspecified; -0800 gives 8 * 60 = 480 minutes west.
  const std::vector<Case> cases = {
      {"12/23/2026 10:15:00 AM", {2026, 12, 23, 10, 15, 0, 0, none, minutes{0}}},
      {"12/23/2026 10:15:00 PM", {2026, 12, 23, 22, 15, 0, 0, none, minutes{0}}},
      {"12/23/2026 12:05:00 AM", {2026, 12, 23, 0, 5, 0, 0, none, minutes{0}}},
      {"12/23/2026 12:05:00 PM", {2026, 12, 23, 12, 5, 0, 0, none, minutes{0}}},
      {"1/2/2026 9:05 am", {2026, 1, 2, 9, 5, 0, 0, none, minutes{0}}},
      {"12/23/2026 22:15:00", {2026, 12, 23, 22, 15, 0, 0, none, minutes{0}}},
      {"23/12/2026 22:15", {2026, 12, 23, 22, 15, 0, 0, none, minutes{0}}},
      {"2026-12-23 22:15:00", {2026, 12, 23, 22, 15, 0, 0, none, minutes{0}}},
      {"2026/12/23 22:15:07", {2026, 12, 23, 22, 15, 7, 0, none, minutes{0}}},
      {"23.12.2026 22:15", {2026, 12, 23, 22, 15, 0, 0, none, minutes{0}}},
      {"23-12-2026 22:15", {2026, 12, 23, 22, 15, 0, 0, none, minutes{0}}},
      {"2026-12-23", {2026, 12, 23, 0, 0, 0, 0, none, minutes{0}}},
      {"  12/23/2026 10:15:00 AM  ", {2026, 12, 23, 10, 15, 0, 0, none, minutes{0}}},
      {"2026-12-23T22:15:00.5", {2026, 12, 23, 22, 15, 0, 5000000, none, minutes{0}}},
      {"2026-12-23T22:15:00Z", {2026, 12, 23, 22, 15, 0, 0, DateTimeKind::Utc, minutes{0}}},
      {"2026-12-23 22:15:00 +05:30",
       {2026, 12, 23, 22, 15, 0, 0, DateTimeKind::Local, minutes{330}}},
      {"12/23/2026 10:15 PM -0800",
       {2026, 12, 23, 22, 15, 0, 0, DateTimeKind::Local, minutes{-480}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DateTime> parsed = tovrin::LegacyDateTimeParser::Parse(c.text);
    // Has to be an ASSERT, since the next line dereferences the result.
    ASSERT_TRUE(parsed.has_value());
    // The text holds the fields, the fraction and the zone, so one comparison covers them and a
    // failure prints both moments readably.
    EXPECT_EQ(parsed->ToRoundTripString(), Make(c.expected).ToRoundTripString());
  }
}

TEST(LegacyDateTimeParser, RefusesTextsThatAreNoDate) {
  // Years need four digits and minutes two, and a 12-hour time runs from 1 to 12, so 13:00 PM and
  // 0:15 AM are refused. Separators may not be mixed within a date, and nothing may follow a
  // complete text except spaces.
  const std::vector<const char*> texts = {
      "",
      "   ",
      "no date",
      "12/23/26 10:15",
      "13/13/2026",
      "2026-02-30 10:00",
      "2026-12-23 25:00",
      "2026-12-23 10:5",
      "12/23/2026 13:00 PM",
      "12/23/2026 0:15 AM",
      "2026-12-23 22:15 tomorrow",
      "2026-12-23 22:15:00 +15:00",
      "2026-12-23 22:15:00.12345678",
      "12/23/2026/1",
      "12-23/2026",
      "20261223",
  };
  for (const char* text : texts) {
    EXPECT_EQ(tovrin::LegacyDateTimeParser::Parse(text), std::nullopt) << text;
  }
}

}  // namespace
