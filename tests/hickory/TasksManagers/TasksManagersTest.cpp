/*
 * Compares the three room managers: the plain HickoryTasksManager, the kitchen's own, and the one
 * a host fills with fixed tasks. They are asked for the questions of a round, for what they do to
 * the page's navigation buttons, and for the minute hand flag. The kitchen draws fresh tasks on
 * each call, while the host's manager cuts its stored list into threes. The scene supplies the
 * random generator, the buttons and the page.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TovrinLib/Core/Omnikit/TasksManagerBase.h"
#include "TovrinLib/Core/Pages/NavigationControl.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/ClockState.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "hickory/TasksManagers/KitchenTasksManager.h"
#include "hickory/TasksManagers/OmnikitKitchenTasksManager.h"

namespace {

using hickory::ClockState;
using hickory::HickoryTasksManager;
using hickory::KitchenTasksManager;
using hickory::OmnikitKitchenTasksManager;
using tovrin::Position;

std::vector<ClockState> Fixed(const std::vector<std::uint32_t>& hours) {
  std::vector<ClockState> states;
  for (const std::uint32_t hour : hours) states.push_back({hour, 0});
  return states;
}

std::vector<std::uint32_t> HoursOf(const std::vector<ClockState>& states) {
  std::vector<std::uint32_t> hours;
  for (const ClockState& state : states) hours.push_back(state.Hours);
  return hours;
}

class TasksManagersTest : public ::testing::Test {
 protected:
  engine::Scene scene{7};
};

TEST_F(TasksManagersTest, TheKitchenDrawsThreeDifferentWholeHoursForEveryRound) {
  KitchenTasksManager kitchen(scene.Random());
  std::set<std::vector<std::uint32_t>> draws;
  // The round number does not limit the kitchen: 5 and -1 get three tasks too, and repeated
  // numbers get new ones.
  for (const int round : {0, 1, 2, 5, -1, 0, 1, 2, 0, 1, 2, 0}) {
    const auto states = kitchen.GetStates(round);
    ASSERT_TRUE(states.has_value()) << "round " << round;
    ASSERT_EQ(states->size(), 3u) << "round " << round;

    const std::vector<std::uint32_t> hours = HoursOf(*states);
    EXPECT_EQ(std::set<std::uint32_t>(hours.begin(), hours.end()).size(), 3u) << "round " << round;
    for (const ClockState& state : *states) {
      EXPECT_GE(state.Hours, 1u);
      EXPECT_LE(state.Hours, 11u);
      EXPECT_EQ(state.Minutes, 0u);
    }
    // Keeps the hours in the order drawn, so the same three hours in another order count as a
    // different draw. More than 6 of the 12 draws have to differ, which leaves room for a few
    // chance repeats.
    draws.insert(hours);
  }
  // Fresh tasks each time, not one list handed out again.
  EXPECT_GT(draws.size(), 6u);
}

TEST_F(TasksManagersTest, TheHostsFixedTasksComeThreeARoundInTheirStoredOrder) {
  OmnikitKitchenTasksManager host(scene.Random());
  // Round n takes the entries 3n to 3n + 2: round 0 gets 4, 9, 2 and round 1 gets 7, 7, 1. The
  // repeated 7 must stay, since fixed tasks are not checked for distinct hours.
  host.ClockStates = Fixed({4, 9, 2, 7, 7, 1});

  EXPECT_EQ(HoursOf(*host.GetStates(0)), (std::vector<std::uint32_t>{4, 9, 2}));
  EXPECT_EQ(HoursOf(*host.GetStates(1)), (std::vector<std::uint32_t>{7, 7, 1}));
  // Asked again on purpose: reading a round must not use it up.
  EXPECT_EQ(HoursOf(*host.GetStates(1)), (std::vector<std::uint32_t>{7, 7, 1}));

  host.ClockStates.push_back({12, 30});  // two short of a third round
  // With seven tasks stored, round 2 would need entries 6 to 8 but only 6 exists. The manager
  // throws instead of handing out a short list, and a negative round is refused in the same way.
  for (const int round : {2, 3, -1}) {
    EXPECT_THROW(host.GetStates(round), std::out_of_range) << "round " << round;
  }
}

TEST_F(TasksManagersTest, OnlyTheKitchenChoosesItsQuestionsAndEveryManagerLetsTheMinuteHandMove) {
  HickoryTasksManager room;
  KitchenTasksManager kitchen(scene.Random());
  OmnikitKitchenTasksManager host(scene.Random());

  // The plain manager has no questions of its own and says so with an empty optional, which
  // callers must check before using it.
  EXPECT_EQ(room.GetStates(0), std::nullopt);
  // The casts give the list one element type, as pointers to different classes cannot be mixed in
  // a braced list.
  for (const HickoryTasksManager* manager : {&room, static_cast<HickoryTasksManager*>(&kitchen),
                                             static_cast<HickoryTasksManager*>(&host)}) {
    EXPECT_TRUE(manager->CanMoveMinutesArrow);
  }
}

TEST_F(TasksManagersTest, OnlyTheHostsManagerHidesThePagesButtons) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<HickoryTasksManager>()> make;
    bool buttonsStay;
  };
  const std::vector<Case> cases = {
      {"room", [] { return std::make_shared<HickoryTasksManager>(); }, true},
      {"kitchen", [this] { return std::make_shared<KitchenTasksManager>(scene.Random()); }, true},
      {"host", [this] { return std::make_shared<OmnikitKitchenTasksManager>(scene.Random()); }, false},
  };
  for (const Case& c : cases) {
    // New buttons for each case, because one hidden by an earlier manager would stay hidden and
    // spoil the next result.
    engine::SceneObject& home = scene.CreateObject("Home");
    engine::SceneObject& repeat = scene.CreateObject("Repeat");
    // The null in the middle stands for a button the page does not have. It must be skipped, and
    // the button after it still handled.
    c.make()->SetNavigationButtons({&home, nullptr, &repeat}, scene, Position::LeftTop);
    EXPECT_EQ(home.ActiveSelf(), c.buttonsStay) << c.name;
    EXPECT_EQ(repeat.ActiveSelf(), c.buttonsStay) << c.name;
  }
}

TEST_F(TasksManagersTest, TheManagerKeepsAHandleToItsPage) {
  HickoryTasksManager manager;
  engine::SceneObject& kitchen = scene.CreateObject("Kitchen");
  auto& page = kitchen.AddComponent<tovrin::NavigationControl>();

  manager.SetPageBase(&page);
  EXPECT_EQ(manager.PageBase.Get(), &page);
  // The manager holds a handle and does not own the page. Once the page's object is destroyed the
  // handle reads as empty instead of pointing at freed memory.
  scene.Destroy(kitchen);
  EXPECT_TRUE(manager.PageBase.IsEmpty());
}

}  // namespace
