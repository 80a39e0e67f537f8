#pragma once

#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "hickory/ClockState.h"

namespace hickory {

// Draws lists of clock tasks for one kind of time. Within a list the hours are
// all different; minutes may repeat. Callers make a new factory per request and
// own the list they get back.
class TaskFactory {
 public:
  explicit TaskFactory(engine::Random& random);

  // Kind of cheese: 1 whole hours, 2 half hours, 3 quarter hours, anything
  // else five-minute steps.
  std::vector<ClockState> GetTasksByCheeseKind(int kind, int countTasks) const;

  // Whole hours never include twelve o'clock, so at most 11 of them; the
  // others allow up to 12. A count outside that throws std::invalid_argument.
  std::vector<ClockState> HoursTasks(int count) const;
  std::vector<ClockState> HalfHoursTasks(int count) const;
  std::vector<ClockState> QuarterHoursTasks(int count) const;
  std::vector<ClockState> FiveMinsTasks(int count) const;

 private:
  std::vector<std::uint32_t> ShuffledHours(int count, bool withTwelve) const;

  std::vector<std::uint32_t> _possibleHours;
  engine::Random& _random;
};

}  // namespace hickory
