#pragma once

#include <optional>
#include <string_view>

#include "TovrinLib/Core/LocalStorage/DateTime.h"

namespace tovrin {

// Reads the ordinary date texts that earlier versions of the game stored:
// "12/23/2026 10:15:00 AM", "12/23/2026 22:15:00", "2026-12-23 22:15:00",
// "23.12.2026 22:15". A date is year-first with '-', '/' or '.', month-first
// with '/' (day-first when the first number cannot be a month), or day-first
// with '.' or '-'. The time (optional, midnight without it) is H:mm, H:mm:ss
// or H:mm:ss.fffffff, with an optional AM/PM and an optional zone ("Z",
// "+01:00", "+0100", "+01"). Without a zone the moment's zone is unspecified.
class LegacyDateTimeParser {
 public:
  static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace tovrin
