/*
 * Tests the point where a host swaps the task manager of a room. The StandInKitchen component
 * receives a manager through tovrin::IModule, lets HickoryTasksManager::FromModule decide whether
 * it fits, and then asks the current manager for its questions and hands it the home button. The
 * fixture starts the room with its own KitchenTasksManager, so a test can compare the state before
 * and after the host's call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "TovrinLib/Core/Omnikit/IModule.h"
#include "TovrinLib/Core/Omnikit/TasksManagerBase.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/ClockState.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"
#include "hickory/TasksManagers/KitchenTasksManager.h"
#include "hickory/TasksManagers/OmnikitKitchenTasksManager.h"

namespace {

using hickory::ClockState;
using hickory::HickoryTasksManager;

// Stands in for the kitchen page: holds its manager, lets a host replace it
// through the module interface, and uses it the way the room does.
class StandInKitchen : public engine::Component, public tovrin::IModule {
 public:
  std::shared_ptr<HickoryTasksManager> TasksManager;
  engine::Ref<engine::SceneObject> HomeButton;

  void SetTasksManager(std::shared_ptr<tovrin::TasksManagerBase> tasksManager) override {
    // FromModule gives an empty pointer for a null or foreign manager and logs the reason with the
    // name from Describe(). Assigning only on success means the room is never left without a
    // manager.
    if (auto manager = HickoryTasksManager::FromModule(std::move(tasksManager), Describe())) {
      TasksManager = std::move(manager);
    }
  }

  // The room does not decide about its button. It passes it to the manager, which either leaves it
  // visible or hides it.
  void Open() { TasksManager->SetNavigationButtons({HomeButton.Get()}, Scene(), tovrin::Position::LeftTop); }
  // Needs a manager that chooses questions: dereferencing an empty optional is undefined.
  std::vector<ClockState> QuestionsForLock(int lock) { return *TasksManager->GetStates(lock); }
};

class RoomTasksManagerSeamTest : public ::testing::Test {
 protected:
  engine::LogCapture log;
  engine::Scene scene{3};
  // Members are built in the order written, so the scene must come before the page, and the page
  // before the component added to it.
  engine::SceneObject& page = scene.CreateObject("KitchenPage");
  StandInKitchen& kitchen = page.AddComponent<StandInKitchen>();

  void SetUp() override {
    kitchen.TasksManager = std::make_shared<hickory::KitchenTasksManager>(scene.Random());
    kitchen.HomeButton = scene.CreateObject("HomeButton", &page);
  }

  // Goes through the base class, so the tests reach the room just as a host would, knowing nothing
  // but the interface.
  tovrin::IModule& Module() { return kitchen; }
};

TEST_F(RoomTasksManagerSeamTest, AHostsManagerTakesOverTheQuestionsAndTheButtons) {
  auto host = std::make_shared<hickory::OmnikitKitchenTasksManager>(scene.Random());
  host->ClockStates = {{3, 0}, {5, 0}, {8, 0}, {1, 0}, {2, 0}, {10, 0}};
  Module().SetTasksManager(host);

  kitchen.Open();
  EXPECT_FALSE(kitchen.HomeButton->ActiveSelf());
  // Each lock takes three tasks in stored order. Lock 1 therefore gets entries 3 to 5, the hours
  // 1, 2 and 10, and its first and last are checked.
  EXPECT_EQ(kitchen.QuestionsForLock(1)[0].Hours, 1u);
  EXPECT_EQ(kitchen.QuestionsForLock(1)[2].Hours, 10u);
}

TEST_F(RoomTasksManagerSeamTest, ARoomKeepsItsOwnManagerWhenTheHostGivesNoneOrAForeignOne) {
  // A copy of the pointer, so the comparison below is about the very same manager and not an equal
  // one.
  const auto own = kitchen.TasksManager;
  Module().SetTasksManager(nullptr);
  Module().SetTasksManager(std::make_shared<tovrin::TasksManagerBase>());

  EXPECT_EQ(kitchen.TasksManager, own);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StandInKitchen on 'KitchenPage': the host gave no task manager"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "StandInKitchen on 'KitchenPage': the host's task manager is not a room manager"));

  kitchen.Open();
  EXPECT_TRUE(kitchen.HomeButton->ActiveSelf());
  // The room's own manager still works after both refusals: three questions for a lock and a
  // visible home button.
  EXPECT_EQ(kitchen.QuestionsForLock(0).size(), 3u);
}

}  // namespace
