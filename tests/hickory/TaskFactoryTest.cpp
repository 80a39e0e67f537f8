/*
 * Checks the lists of clock times that TaskFactory draws from a random generator. A table of kinds
 * ties each drawing method to its largest list and its allowed minutes, and ExpectValidTasks
 * applies the common rules to whatever is drawn. Further tests look at the spread of the draws,
 * the choice by cheese kind, the refused counts and the independence of calls. Each test seeds its
 * own generator, so a failure repeats exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"
#include "hickory/ClockState.h"
#include "hickory/TaskFactory.h"

namespace {

using hickory::ClockState;
using hickory::TaskFactory;
using Tasks = std::vector<ClockState>;
using Minutes = std::set<std::uint32_t>;

const Minutes OnTheHour = {0};
const Minutes HalfPast = {30};
const Minutes Quarters = {15, 45};
// Leaves out 0, 15, 30 and 45, which belong to the other kinds. The four sets share no value, so a
// list drawn with the wrong kind's minutes is caught.
const Minutes FiveMinuteSteps = {5, 10, 20, 25, 35, 40, 50, 55};

// One row of the table: how to draw a list of n tasks, the longest list allowed, and the minutes
// that may appear in it.
struct Kind {
  const char* name;
  std::function<Tasks(const TaskFactory&, int)> draw;
  int mostTasks;
  Minutes minutes;
};

// Whole hours stop at 11 tasks because twelve is left out and hours may not repeat; the other
// kinds have all twelve hours to draw from.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"hours", [](const TaskFactory& f, int n) { return f.HoursTasks(n); }, 11, OnTheHour},
      {"half hours", [](const TaskFactory& f, int n) { return f.HalfHoursTasks(n); }, 12,
       HalfPast},
      {"quarter hours", [](const TaskFactory& f, int n) { return f.QuarterHoursTasks(n); }, 12,
       Quarters},
      {"five minutes", [](const TaskFactory& f, int n) { return f.FiveMinsTasks(n); }, 12,
       FiveMinuteSteps},
  };
  return kinds;
}

// The rules every list obeys: the count asked for, distinct hours on the dial
// (no twelve o'clock for whole hours), minutes from the kind's set.
void ExpectValidTasks(const Tasks& tasks, std::size_t count, const Minutes& minutes,
                      bool allowTwelve) {
  // On a wrong count the checks below are skipped, but the caller goes on, because ASSERT leaves
  // this function alone.
  ASSERT_EQ(tasks.size(), count);
  std::set<std::uint32_t> hours;
  for (const ClockState& task : tasks) {
    EXPECT_GE(task.Hours, 1u);
    EXPECT_LE(task.Hours, allowTwelve ? 12u : 11u);
    EXPECT_TRUE(minutes.count(task.Minutes)) << "minutes " << task.Minutes;
    hours.insert(task.Hours);
  }
  // The set drops duplicates, so its size equals the count only when no hour came twice.
  EXPECT_EQ(hours.size(), count) << "hours repeat within one list";
}

TEST(TaskFactory, EveryKindDrawsDistinctHoursWithItsOwnMinutes) {
  engine::Random random(11);
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    // A count of 0 is valid and gives an empty list. The largest count is the hardest case, since
    // it must use up every hour of the kind.
    for (const int count : {0, 1, 2, 3, kind.mostTasks}) {
      for (int round = 0; round < 50; ++round) {
        const Tasks tasks = kind.draw(TaskFactory(random), count);
        // The longest list also tells whether twelve is allowed: 12 for three of the kinds, but 11
        // for whole hours, which makes the last argument false.
        ExpectValidTasks(tasks, static_cast<std::size_t>(count), kind.minutes,
                         kind.mostTasks == 12);
      }
    }
  }
}

TEST(TaskFactory, FullListsCoverTheWholeDial) {
  engine::Random random(12);

  std::set<std::uint32_t> hours;
  // Eleven distinct hours out of eleven possible ones must be all of them, whatever the generator
  // gives.
  for (const ClockState& task : TaskFactory(random).HoursTasks(11)) hours.insert(task.Hours);
  EXPECT_EQ(hours, (std::set<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

  hours.clear();
  for (const ClockState& task : TaskFactory(random).HalfHoursTasks(12)) hours.insert(task.Hours);
  EXPECT_EQ(hours, (std::set<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Over many draws every allowed minute shows up, and the two quarters about
// equally often; a seeded generator keeps this repeatable.
TEST(TaskFactory, MinutesAreSpreadOverTheirWholeSet) {
  engine::Random random(13);
  std::map<std::uint32_t, int> quarters;
  std::map<std::uint32_t, int> fives;

  for (int round = 0; round < 1000; ++round) {
    for (const ClockState& task : TaskFactory(random).QuarterHoursTasks(3)) ++quarters[task.Minutes];
    for (const ClockState& task : TaskFactory(random).FiveMinsTasks(3)) ++fives[task.Minutes];
  }

  // 1000 rounds of 3 tasks make 3000 draws, so each quarter is expected 1500 times. With
  // independent draws the standard deviation is about 27, which leaves the tolerance of 150 far
  // outside chance.
  ASSERT_EQ(quarters.size(), 2u);
  EXPECT_NEAR(quarters[15], 1500, 150);
  EXPECT_NEAR(quarters[45], 1500, 150);

  ASSERT_EQ(fives.size(), FiveMinuteSteps.size());
  // Here 3000 draws are shared by eight minutes: 3000 / 8 = 375 each, with a standard deviation of
  // about 18 against a tolerance of 100.
  for (const auto& [minute, count] : fives) EXPECT_NEAR(count, 375, 100) << "minute " << minute;
}

TEST(TaskFactory, FirstTaskIsAnyHourOfTheKind) {
  engine::Random random(14);
  // Each of the 11 hours can be expected first about 27 times in 300 rounds, so a missing one
  // points to a biased draw and not to bad luck.
  std::set<std::uint32_t> firstHours;
  for (int round = 0; round < 300; ++round) {
    firstHours.insert(TaskFactory(random).HoursTasks(3).front().Hours);
  }
  EXPECT_EQ(firstHours.size(), 11u);
}

TEST(TaskFactory, CheeseKindSelectsTheKindOfTime) {
  struct Case {
    int kind;
    Minutes minutes;
    bool allowTwelve;
  };
  // Kinds 1 to 4 have their own sets of minutes. Numbers outside that range, such as 0, 99 and -1,
  // are not refused but give five-minute tasks.
  const Case cases[] = {
      {1, OnTheHour, false},      {2, HalfPast, true},       {3, Quarters, true},
      {4, FiveMinuteSteps, true}, {0, FiveMinuteSteps, true}, {99, FiveMinuteSteps, true},
      {-1, FiveMinuteSteps, true},
  };

  engine::Random random(15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (int round = 0; round < 30; ++round) {
      ExpectValidTasks(TaskFactory(random).GetTasksByCheeseKind(c.kind, 2), 2, c.minutes,
                       c.allowTwelve);
    }
  }
}

TEST(TaskFactory, CountsBeyondTheDialAreRefused) {
  engine::Random random(16);
  const TaskFactory factory(random);

  EXPECT_THROW(factory.HoursTasks(12), std::invalid_argument);
  // The limit also holds when the kind is chosen by number: kind 1 means whole hours, so 12 tasks
  // are one too many.
  EXPECT_THROW(factory.GetTasksByCheeseKind(1, 12), std::invalid_argument);
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    // One past the table's limit is 12 for whole hours and 13 for the rest. A negative count is
    // refused as well, unlike 0.
    EXPECT_THROW(kind.draw(factory, kind.mostTasks + 1), std::invalid_argument);
    EXPECT_THROW(kind.draw(factory, -1), std::invalid_argument);
  }
}

// Leaving out twelve o'clock for whole hours must not change the factory:
// the same one still draws all twelve hours afterwards.
TEST(TaskFactory, CallsOnOneFactoryAreIndependent) {
  engine::Random random(17);
  const TaskFactory factory(random);

  // If this call took twelve out of hours kept by the factory, the next one could not fill a list
  // of twelve.
  const Tasks hours = factory.HoursTasks(11);
  const Tasks halves = factory.HalfHoursTasks(12);
  EXPECT_EQ(hours.size(), 11u);
  ExpectValidTasks(halves, 12, HalfPast, true);

  // Compares up to ten pairs of full lists by the order of their hours and stops at the first
  // difference. Two fair shuffles of twelve hours agree about once in 479 million, so ten equal
  // pairs would mean that the order never changes.
  bool differ = false;
  for (int round = 0; round < 10 && !differ; ++round) {
    const Tasks a = factory.HalfHoursTasks(12);
    const Tasks b = factory.HalfHoursTasks(12);
    differ = !std::equal(a.begin(), a.end(), b.begin(),
                         [](const ClockState& x, const ClockState& y) { return x.Hours == y.Hours; });
  }
  EXPECT_TRUE(differ) << "consecutive calls keep drawing the same order";
}

TEST(TaskFactory, SameSeedDrawsTheSameTasks) {
  // Two generators are needed: a second draw from the same one would carry on its sequence instead
  // of repeating it.
  engine::Random first(18);
  engine::Random second(18);
  const Tasks a = TaskFactory(first).FiveMinsTasks(3);
  const Tasks b = TaskFactory(second).FiveMinsTasks(3);

  // Must hold before the loop, which uses the length of a to index b.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Hours, b[i].Hours);
    EXPECT_EQ(a[i].Minutes, b[i].Minutes);
  }
}

}  // namespace
