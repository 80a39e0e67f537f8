/*
 * Leads the kitchen through one task per lock, with IndexCurrentLock as the shared state: it
 * selects the questions, the key's only drop target and the moment the room is finished. A key
 * dropped on its target starts the lock's opening, and only when that has ended does OnLockOpened
 * advance the index. Arriving shuts the locks and the jar, and completing the navigation sets the
 * index back to the first lock.
 */
#include "hickory/Pages/KitchenPage.h"

#include <utility>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Layout/Position.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/DraggableObject.h"
#include "hickory/GameConsts.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/Kitchen/Jar.h"
#include "hickory/Pages/Kitchen/Lock.h"
#include "hickory/TasksManagers/HickoryTasksManager.h"

namespace hickory {

namespace {

constexpr const char* kEyesOnTheJar = "eyeKitchen";

tovrin::MediaPlayerBase* Player() { return tovrin::EntryPointBase::MediaPlayer; }

}  // namespace

const RoomLines KitchenPage::kLines{
    .WhereCheese = std::string(GameConsts::SoundIntro1X1),
    .TaskIntro = std::string(GameConsts::SoundTime1),
    .DraggableItem = std::string(GameConsts::SoundTasks1X1),
    .LeftItems = {std::string(GameConsts::SoundTasks1X2), std::string(GameConsts::SoundTasks1X3)},
    .Final = std::string(GameConsts::SoundCheeseExposed),
    .Question = &MediaPlayer::GetHoursSoundline,
    .OmittedQuestionIntro = {},
    .HintShown = &OptionsProvider::KitchenHintShown,
    .SetHintShown = &OptionsProvider::SetKitchenHintShown,
};

// The inherited Lines gets this room's own set, including the pointers through which its hint flag
// is read and written.
KitchenPage::KitchenPage() { Lines = kLines; }

void KitchenPage::OnStart() {
  CuckooRoomPageBase::OnStart();
  if (ClockLocks.empty()) engine::Log::Error(Describe() + ": no ClockLocks are set; the key has nowhere to go");
}

void KitchenPage::OnNavigatedTo(const std::any& arg) {
  CuckooRoomPageBase::OnNavigatedTo(arg);
  // Undoes an earlier visit, which may have left locks on the floor and the jar open.
  for (const engine::Ref<hickory::Lock>& lock : ClockLocks) {
    if (lock) lock->Close();
  }
  if (Jar) Jar->Close();
  if (TasksManager) TasksManager->SetNavigationButtons({HomeButton.Get()}, Scene(), tovrin::Position::LeftTop);
}

void KitchenPage::OnNavigatedToCompleted() {
  // Index and drop target are set before the base call, so whatever the base starts there already
  // finds the first lock current.
  IndexCurrentLock = 0;
  PrepareCurrentLock();
  CuckooRoomPageBase::OnNavigatedToCompleted();
}

// Null for an index outside the list, as after the last lock, and for an entry that is not set.
// Callers must check.
hickory::Lock* KitchenPage::CurrentLock() const {
  if (IndexCurrentLock < 0 || static_cast<std::size_t>(IndexCurrentLock) >= ClockLocks.size()) return nullptr;
  return ClockLocks[static_cast<std::size_t>(IndexCurrentLock)].Get();
}

void KitchenPage::PrepareCurrentLock() {
  // Only the current lock takes the key.
  TargetPositions.clear();
  if (hickory::Lock* lock = CurrentLock()) TargetPositions.emplace_back(lock->BoxCollider);
}

// --- The room's questions and what the mouse sees ------------------------------------

std::vector<ClockState> KitchenPage::GetQuestions() {
  engine::Log::Info("IndexCurrentLock:" + std::to_string(IndexCurrentLock));
  if (!TasksManager) return {};
  std::optional<std::vector<ClockState>> states = TasksManager->GetStates(IndexCurrentLock);
  // An absent result is logged as a setup error, but the caller gets an empty list just as it does
  // without a TasksManager.
  if (!states) {
    engine::Log::Error(Describe() + ": the task manager supplies no questions; the kitchen needs one that does");
    return {};
  }
  return std::move(*states);
}

void KitchenPage::SeeCheese() {
  if (Mouse && Mouse->Eyes) {
    Mouse->Eyes->Object().SetActive(true);
    Mouse->Eyes->SetSpriteName(kEyesOnTheJar);
  }
}

// --- The locks and the jar ------------------------------------------------------------------

void KitchenPage::FinalAnimation(Callback endAction) {
  if (Jar) {
    Jar->OpeningAnimation(std::move(endAction));
  } else if (endAction) {
    // Without a jar the action runs at once, so the ending does not wait for an animation that
    // never comes.
    endAction();
  }
  if (tovrin::MediaPlayerBase* player = Player()) player->PlaySound(std::string(GameConsts::SoundJarCoverSlideOff), false);
}

void KitchenPage::OnObjectAtPosition(engine::BoxCollider2D& place) {
  // The key disappears as soon as it is dropped. `place` needs no check, since TargetPositions
  // holds the current lock alone.
  if (DraggableObject) DraggableObject->Object().SetActive(false);
  if (hickory::Lock* lock = CurrentLock()) {
    lock->OpeningAnimation(engine::Bind(*this, &KitchenPage::OnLockOpened));
  }
  // Set immediately, while the lock is still opening; the index moves on later, in OnLockOpened.
  GameMode = hickory::GameMode::Clock;
}

void KitchenPage::OnLockOpened() {
  // With three locks, 0 becomes 1 and 1 becomes 2, each leading to another task; 2 becomes 3,
  // which ends the room. The index then stays at 3 until the next visit resets it.
  ++IndexCurrentLock;
  if (static_cast<std::size_t>(IndexCurrentLock) >= ClockLocks.size()) {
    // The bird stays out and the door open while the jar opens.
    ShowAchievements();
    return;
  }
  // The next lock becomes the target before the bird leaves, so the coming task cannot aim at the
  // opened one.
  PrepareCurrentLock();
  BirdGoesInForTheNextTask();
}

}  // namespace hickory
