/*
 * Checks shuffling and random picking with generators seeded by fixed numbers. Single results are
 * not compared with a stored order; the tests look at what must hold for any draw, such as the
 * same elements after sorting, and at how often each outcome comes up over many runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "TovrinLib/Core/StandardClassesExtended/ListExtendedMethods.h"
#include "engine/Random.h"

namespace {

using tovrin::ListExtendedMethods;

TEST(ListExtendedMethods, ShuffleOfShortListsLeavesThemAlone) {
  engine::Random random(1);

  std::vector<int> empty;
  ListExtendedMethods::Shuffle(empty, random);
  EXPECT_TRUE(empty.empty());

  std::vector<std::string> one = {"only"};
  ListExtendedMethods::Shuffle(one, random);
  EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(ListExtendedMethods, ShuffleReturnsAPermutation) {
  engine::Random random(2);
  std::vector<int> hours(12);
  std::iota(hours.begin(), hours.end(), 1);

  // One shuffle may happen to return the original order, so it is enough that one of the twenty
  // rounds differs.
  bool reordered = false;
  for (int round = 0; round < 20; ++round) {
    std::vector<int> shuffled = hours;
    ListExtendedMethods::Shuffle(shuffled, random);
    reordered = reordered || shuffled != hours;
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, hours);
  }
  EXPECT_TRUE(reordered);
}

// A shuffle that may not leave an element in place, or that draws from the
// wrong range, favours some orders; over many runs of three elements each of
// the six orders must come up about equally often.
TEST(ListExtendedMethods, ShuffleMakesEveryOrderEquallyLikely) {
  engine::Random random(3);
  constexpr int Runs = 6000;
  std::map<std::array<int, 3>, int> seen;

  for (int run = 0; run < Runs; ++run) {
    std::array<int, 3> items = {1, 2, 3};
    ListExtendedMethods::Shuffle(items, random);
    ++seen[items];
  }

  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, count] : seen) {
    // 6000 runs over six orders give about 1000 each. The spread is near 29, so the margin of 150
    // is about five times that.
    EXPECT_GT(count, 850) << order[0] << order[1] << order[2];
    EXPECT_LT(count, 1150) << order[0] << order[1] << order[2];
  }
}

TEST(ListExtendedMethods, GetRandomItemPicksEveryElementWithoutRemovingIt) {
  engine::Random random(4);
  std::vector<char> letters = {'a', 'b', 'c', 'd'};
  std::map<char, int> picked;

  for (int i = 0; i < 400; ++i) ++picked[ListExtendedMethods::GetRandomItem(letters, random)];

  EXPECT_EQ(letters, (std::vector<char>{'a', 'b', 'c', 'd'}));
  ASSERT_EQ(picked.size(), 4u);
  // 400 picks among four letters average 100 each, so a count above 60 leaves ample room for
  // chance.
  for (const auto& [letter, count] : picked) EXPECT_GT(count, 60) << letter;
}

TEST(ListExtendedMethods, GetRandomItemOfAnEmptyListThrows) {
  engine::Random random(5);
  std::vector<int> empty;
  // An empty list has no valid index, so the call must throw before it reads an element.
  EXPECT_THROW(ListExtendedMethods::GetRandomItem(empty, random), std::out_of_range);
}

}  // namespace
