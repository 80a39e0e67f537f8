/*
 * Draws the clock times a player is asked to set. The cheese kind picks one of four generators;
 * each takes its hours from ShuffledHours and adds minutes, fixed or drawn at random. Because
 * hours within one call are distinct, no two tasks of a call are equal, even where their minutes
 * repeat.
 */
#include "hickory/TaskFactory.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <string>

#include "TovrinLib/Core/StandardClassesExtended/ListExtendedMethods.h"

namespace hickory {

namespace {

constexpr int HoursOnDial = 12;
constexpr std::uint32_t TwelveOClock = 12;

constexpr std::uint32_t OnTheHour = 0;
constexpr std::uint32_t HalfPast = 30;
constexpr std::array<std::uint32_t, 2> QuarterMinutes = {15, 45};

// Five-minute steps leave out 0, 15, 30 and 45, so these tasks never repeat a
// task of the other three kinds.
constexpr std::array<std::uint32_t, 8> FiveMinuteSteps = {5, 10, 20, 25, 35, 40, 50, 55};

// These values are matched against the plain int given to GetTasksByCheeseKind; the safe room's
// kCheeseKind of 3, for example, means quarter hours.
enum class CheeseKind : int { Hours = 1, HalfHours = 2, QuarterHours = 3 };

}  // namespace

TaskFactory::TaskFactory(engine::Random& random) : _possibleHours(HoursOnDial), _random(random) {
  // Overwrites the twelve initial elements with 1 to 12.
  std::iota(_possibleHours.begin(), _possibleHours.end(), 1u);
}

std::vector<ClockState> TaskFactory::GetTasksByCheeseKind(int kind, int countTasks) const {
  switch (static_cast<CheeseKind>(kind)) {
    case CheeseKind::Hours: return HoursTasks(countTasks);
    case CheeseKind::HalfHours: return HalfHoursTasks(countTasks);
    case CheeseKind::QuarterHours: return QuarterHoursTasks(countTasks);
  }
  // Any kind outside 1 to 3, such as 0 or 4, gets five-minute tasks.
  return FiveMinsTasks(countTasks);
}

std::vector<ClockState> TaskFactory::HoursTasks(int count) const {
  std::vector<ClockState> tasks;
  // Twelve is left out, so 12:00 is not a task and count can be at most 11.
  for (const std::uint32_t hour : ShuffledHours(count, false)) tasks.push_back({hour, OnTheHour});
  return tasks;
}

std::vector<ClockState> TaskFactory::HalfHoursTasks(int count) const {
  std::vector<ClockState> tasks;
  for (const std::uint32_t hour : ShuffledHours(count, true)) tasks.push_back({hour, HalfPast});
  return tasks;
}

std::vector<ClockState> TaskFactory::QuarterHoursTasks(int count) const {
  std::vector<ClockState> tasks;
  for (const std::uint32_t hour : ShuffledHours(count, true)) {
    // The upper bound has to be exclusive: with two entries the valid picks are 0 and 1.
    const int pick = _random.Range(0, static_cast<int>(QuarterMinutes.size()));
    tasks.push_back({hour, QuarterMinutes[static_cast<std::size_t>(pick)]});
  }
  return tasks;
}

std::vector<ClockState> TaskFactory::FiveMinsTasks(int count) const {
  std::vector<ClockState> tasks;
  for (const std::uint32_t hour : ShuffledHours(count, true)) {
    const int pick = _random.Range(0, static_cast<int>(FiveMinuteSteps.size()));
    tasks.push_back({hour, FiveMinuteSteps[static_cast<std::size_t>(pick)]});
  }
  return tasks;
}

// The first `count` hours of a shuffled copy: distinct by construction.
std::vector<std::uint32_t> TaskFactory::ShuffledHours(int count, bool withTwelve) const {
  // Works on a copy, so erasing and shuffling leave the full set of hours for the next call.
  std::vector<std::uint32_t> hours = _possibleHours;
  if (!withTwelve) std::erase(hours, TwelveOClock);

  // Must come before the resize: a negative count would turn into a huge size, and one too large
  // would pad the list with hour 0. HoursTasks(12) throws, as 11 hours are left, while
  // HalfHoursTasks(12) uses every hour once. A count of 0 gives an empty list.
  if (count < 0 || count > static_cast<int>(hours.size())) {
    throw std::invalid_argument("TaskFactory: cannot draw " + std::to_string(count) +
                                " tasks with different hours from " +
                                std::to_string(hours.size()));
  }

  tovrin::ListExtendedMethods::Shuffle(hours, _random);
  hours.resize(static_cast<std::size_t>(count));
  return hours;
}

}  // namespace hickory
