/*
 * Plays the hall as a series of batteries, each won by answering questions and then dragged from
 * its drawer to a slot. CurrentBatteryIndex picks the battery and its door, which are handed to
 * the base class through DraggableObject and ActivClockDoor. Placing a battery either hands out
 * the next and zooms in on new questions, or, after the last, leads to the achievements. The
 * scene's lists are checked on each arrival, and the steps after that index them relying on this
 * check.
 */
#include "hickory/Pages/HallPage.h"

#include <algorithm>
#include <utility>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Bind.h"
#include "engine/BoxCollider2D.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/DraggableObject.h"
#include "hickory/GameConsts.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/Hall/Elevator.h"
#include "hickory/TaskFactory.h"
#include "toolkit/Widget.h"

namespace hickory {

namespace {

constexpr int kQuestionsPerTask = 3;
// The task after which the mouse says the last battery's line at the drawer.
constexpr std::int32_t kLastBatteryTask = 2;

// Read afresh at each use and may be null, so callers test it.
tovrin::MediaPlayerBase* Player() { return tovrin::EntryPointBase::MediaPlayer; }

void Play(std::string_view clip) {
  if (tovrin::MediaPlayerBase* player = Player()) player->PlaySound(std::string(clip), false);
}

}  // namespace

const RoomLines HallPage::kLines{
    .WhereCheese = std::string(GameConsts::SoundIntro4X1),
    .TaskIntro = std::string(GameConsts::SoundTime4),
    .DraggableItem = std::string(GameConsts::SoundTasks4X1),
    .LeftItems = {std::string(GameConsts::SoundTasks4X2)},
    .Final = std::string(GameConsts::SoundCheeseExposed),
    .Question = &MediaPlayer::GetFiveMinsSoundline,
    .OmittedQuestionIntro = "command_3",
    .HintShown = &OptionsProvider::HallHintShown,
    .SetHintShown = &OptionsProvider::SetHallHintShown,
};

// The base class reads a room's lines from Lines, so each page gets its own copy of the shared
// table.
HallPage::HallPage() { Lines = kLines; }

// Tests the lists in turn and reports the first fault found. Spare entries are allowed, but not
// treated alike: with three batteries an empty fourth door passes, while an empty fourth slot
// fails, because arrival goes through every slot without testing it.
bool HallPage::IsSceneComplete() const {
  const std::size_t batteries = Batteries.size();
  std::string missing;
  if (batteries == 0) {
    missing = "no Batteries are set";
  } else if (std::any_of(Batteries.begin(), Batteries.end(), [](const auto& battery) { return battery.IsEmpty(); })) {
    missing = "a battery of Batteries is missing";
  } else if (Doors.size() < batteries ||
             std::any_of(Doors.begin(), Doors.begin() + static_cast<std::ptrdiff_t>(batteries),
                         [](const auto& door) { return door.IsEmpty(); })) {
    missing = std::to_string(Doors.size()) + " Doors for " + std::to_string(batteries) + " batteries";
  } else if (TargetPositions.size() < batteries ||
             std::any_of(TargetPositions.begin(), TargetPositions.end(), [](const auto& slot) { return slot.IsEmpty(); })) {
    missing = std::to_string(TargetPositions.size()) + " slots (TargetPositions) for " + std::to_string(batteries) +
              " batteries";
  }
  if (missing.empty()) return true;
  engine::Log::Error(Describe() + ": " + missing + "; the hall cannot be played and goes back");
  return false;
}

void HallPage::SetBatteryDepth(hickory::DraggableObject& battery, int depth) {
  // The battery's picture and the widget that measures it move together.
  for (toolkit::Widget* widget : battery.Object().GetComponentsInChildren<toolkit::Widget>(true)) {
    widget->SetDepth(depth);
  }
}

void HallPage::HandOutBattery(std::int32_t index) {
  // An index out of range changes nothing, so the battery and door handed out before stay current.
  if (index < 0 || static_cast<std::size_t>(index) >= Batteries.size()) return;
  DraggableObject = Batteries[static_cast<std::size_t>(index)];
  const engine::Vector2 start = DraggableObject->StartPosition;
  // The battery goes back to its start in the drawer before the door is shut on it.
  DraggableObject->Object().SetLocalPosition({start.x, start.y, 0.0f});
  if (static_cast<std::size_t>(index) < Doors.size()) {
    ActivClockDoor = Doors[static_cast<std::size_t>(index)];
    if (ActivClockDoor) ActivClockDoor->CloseDoor();
  }
}

// --- Arrival ------------------------------------------------------------------------

void HallPage::OnNavigatedTo(const std::any& arg) {
  // The result is kept for OnNavigatedToCompleted, which decides by it whether the visit starts.
  _sceneComplete = IsSceneComplete();
  if (_sceneComplete) {
    CurrentBatteryIndex = 0;
    // The first battery and its door are in place before the base class's arrival runs below, so
    // it does not meet those of an earlier visit.
    HandOutBattery(0);

    // Every slot is empty again, and every battery back in its drawer.
    for (const engine::Ref<engine::BoxCollider2D>& slot : TargetPositions) slot->Object().SetActive(true);
    for (const engine::Ref<hickory::DraggableObject>& battery : Batteries) {
      const engine::Vector2 start = battery->StartPosition;
      battery->Object().SetLocalPosition({start.x, start.y, 0.0f});
      SetBatteryDepth(*battery, kBatteryInDrawerDepth);
    }
    for (const engine::Ref<ClockDoor>& door : Doors) {
      if (door) door->CloseDoor();
    }
  }

  // A ride of an earlier visit never ends in this one.
  _ride.Stop();
  // Stopping the ride only cancels its end action; this brings the lift itself back down.
  if (Elevator) Elevator->Init();

  TimeGamePageBase::OnNavigatedTo(arg);
}

void HallPage::OnNavigatedToCompleted() {
  if (!_sceneComplete) {
    // Shown, but no visit starts: the child is taken back at once.
    tovrin::PageBase::OnNavigatedToCompleted();
    // The way back waits until the arrival is complete instead of being taken in OnNavigatedTo, in
    // the middle of the page change. TimeGamePageBase's own arrival step is passed over on
    // purpose, by calling its base directly.
    if (tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController) {
      navigation->GoBack();
    }
    return;
  }
  TimeGamePageBase::OnNavigatedToCompleted();
}

void HallPage::StopVisit() {
  // Stopping the routine keeps the ride's end action from running after the visit; the animator is
  // separate and has to be stopped too.
  _ride.Stop();
  if (Elevator && Elevator->Animation) Elevator->Animation->Stop();
  TimeGamePageBase::StopVisit();
}

// --- The room's questions and the mouse's look ----------------------------------------------

std::vector<ClockState> HallPage::GetQuestions() {
  return TaskFactory(Scene().Random()).FiveMinsTasks(kQuestionsPerTask);
}

void HallPage::SeeCheese() {
  // Here the look is made by hiding the Eyes object.
  if (Mouse && Mouse->Eyes) Mouse->Eyes->Object().SetActive(false);
}

// A battery makes no sound when it is taken.
void HallPage::OnPressObject(engine::SceneObject&, bool) {}

// --- The drawers, the slots and the lift ------------------------------------------------------

void HallPage::OnDragAndDropMode() {
  Play(GameConsts::SoundDrawerWithBatteryOpen);
  TimeGamePageBase::OnDragAndDropMode();
}

void HallPage::EndTaskAnimation(Callback callback) {
  // The battery leaves the drawer's depth before it can be dragged; arrival sets it back.
  if (DraggableObject) SetBatteryDepth(*DraggableObject, kBatteryOutDepth);
  // Tasks count from 0, so 2 is the third. The others have no animation here and hand control
  // straight back.
  if (TaskIndex != kLastBatteryTask) {
    if (callback) callback();
    return;
  }
  const std::string line(GameConsts::SoundTasks4X3);
  tovrin::MediaPlayerBase* player = Player();
  const engine::Duration duration = player ? player->GetSoundDuration(line) : engine::Duration::zero();
  Play(line);
  if (Mouse) {
    // The callback waits for the mouse to finish the line; without a mouse it runs at once.
    Mouse->SpeakAnimation(duration, std::move(callback));
  } else if (callback) {
    callback();
  }
}

void HallPage::FinalAnimation(Callback endAction) {
  if (Elevator) {
    // The routine is kept in _ride so that StopVisit or the next arrival can cancel it during the
    // wait.
    _ride = StartRoutine(Elevator->MoveUpAnimation(std::move(endAction)));
  } else if (endAction) {
    endAction();
  }
  Play(GameConsts::SoundLiftRaise);
}

void HallPage::OnObjectAtPosition(engine::BoxCollider2D& place) {
  GameMode = hickory::GameMode::Clock;

  if (DraggableObject) {
    const engine::Vector3 slot = place.Object().LocalPosition();
    // One local position is copied to the other, so slots and batteries need parents that share
    // the same origin and scale.
    DraggableObject->Object().SetLocalPosition(slot);
    // The placed battery takes no part in what follows.
    if (DraggableObject->TriggerReporter) DraggableObject->TriggerReporter->TriggerEnterAction = nullptr;
  }
  // A filled slot takes no second battery.
  place.Object().SetActive(false);

  // Counts the batteries placed. With three, the first two placings give 1 and 2 and hand out
  // another battery; the third gives 3, which is no longer an index, and ends the room.
  ++CurrentBatteryIndex;
  if (static_cast<std::size_t>(CurrentBatteryIndex) < Batteries.size()) {
    Play(GameConsts::SoundBatteryInsert);
    // Replaces DraggableObject, so the placed battery must have been dealt with above.
    HandOutBattery(CurrentBatteryIndex);
    // The zoom to the next questions is passed as the follow-up to the spoken line.
    LeftTaskSound(engine::Bind(*this, &HallPage::ZoomIn));
    return;
  }
  ShowAchievements();
  Play(GameConsts::SoundBatteryInsert);
}

}  // namespace hickory
