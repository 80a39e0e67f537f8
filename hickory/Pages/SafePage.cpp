/*
 * Fits a row of safes into the course of a clock room that TimeGamePageBase runs. MakeCurrent
 * copies the door, clock and coin of one safe into the base's fields, and the base then works on
 * those without knowing about safes. When a task is answered, OnDragAndDropMode turns the handle
 * before the base opens the door. A coin reaching its target comes to OnObjectAtPosition, which
 * either moves on to the next safe and zooms in again or starts the ending, where FinalAnimation
 * hands over to the cheese machine.
 */
#include "hickory/Pages/SafePage.h"

#include <algorithm>
#include <utility>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "TovrinLib/Core/Input/PointerManipulationReporterBase.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/DraggableObject.h"
#include "hickory/GameConsts.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/ClockModels/Clock.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "hickory/Pages/Safe/CheeseMachine.h"
#include "hickory/Pages/Safe/Safe.h"
#include "hickory/TaskFactory.h"
#include "toolkit/SpriteWidget.h"

namespace hickory {

namespace {

constexpr int kQuestionsPerTask = 3;
// The rooms other than the kitchen ask without this opening.
constexpr const char* kHoursOnlyCommand = "command_3";

tovrin::MediaPlayerBase* Player() { return tovrin::EntryPointBase::MediaPlayer; }

void PlayEffect(std::string_view clip) {
  if (tovrin::MediaPlayerBase* player = Player()) player->PlaySound(std::string(clip), false);
}

}  // namespace

const RoomLines SafePage::kLines{
    .WhereCheese = std::string(GameConsts::SoundIntro3X1),
    .TaskIntro = std::string(GameConsts::SoundTime3),
    .DraggableItem = std::string(GameConsts::SoundTasks3X1),
    .LeftItems = {std::string(GameConsts::SoundTasks3X2)},
    .Final = std::string(GameConsts::SoundCheeseExposed),
    .Question = &MediaPlayer::GetQuarterHoursSoundline,
    .OmittedQuestionIntro = kHoursOnlyCommand,
    .HintShown = &OptionsProvider::SafeHintShown,
    .SetHintShown = &OptionsProvider::SetSafeHintShown,
};

SafePage::SafePage() { Lines = kLines; }

// After the last coin the index equals Safes.size(), so null is an ordinary answer that callers
// must expect.
hickory::Safe* SafePage::CurrentSafe() const {
  if (IndexCurrentSafe < 0 || static_cast<std::size_t>(IndexCurrentSafe) >= Safes.size()) return nullptr;
  return Safes[static_cast<std::size_t>(IndexCurrentSafe)].Get();
}

std::optional<std::string> SafePage::SceneFault() const {
  if (Safes.empty()) return "no Safes are set";
  // Stops at the first incomplete safe but names all it lacks, counting from one: the second safe
  // without door and coin gives "safe 2 ('Name') has no door, coin".
  for (std::size_t i = 0; i < Safes.size(); ++i) {
    const hickory::Safe* safe = Safes[i].Get();
    const std::string name = "safe " + std::to_string(i + 1) + (safe ? " ('" + safe->Object().Name() + "')" : "");
    if (!safe) return name + " is missing";
    std::vector<std::string> missing;
    if (!safe->Door) missing.emplace_back("door");
    if (!safe->Clock) missing.emplace_back("clock");
    if (!safe->DraggableObject) missing.emplace_back("coin");
    if (missing.empty()) continue;
    std::string list;
    for (const std::string& piece : missing) list += (list.empty() ? "" : ", ") + piece;
    return name + " has no " + list;
  }
  if (!CheeseMachine) return "no CheeseMachine is set";
  return std::nullopt;
}

// With an index outside Safes just the index changes, and the base's fields go on pointing at the
// previous safe's pieces.
void SafePage::MakeCurrent(std::int32_t index) {
  IndexCurrentSafe = index;
  hickory::Safe* safe = CurrentSafe();
  if (!safe) return;
  ActivClockDoor = safe->Door;
  ActivClock = safe->Clock;
  DraggableObject = safe->DraggableObject;
  Clock = safe->Clock ? safe->Clock->Object().GetComponent<hickory::Clock>() : nullptr;
  if (safe->Door) safe->Door->CloseDoor();
}

void SafePage::SetCoinDepth(hickory::Safe& safe, int depth) {
  hickory::DraggableObject* coin = safe.DraggableObject.Get();
  if (!coin) return;
  if (coin->View) coin->View->SetDepth(depth);
  // The coin's picture is drawn by its own sprite beside the texture that sizes it.
  for (toolkit::SpriteWidget* picture : coin->Object().GetComponentsInChildren<toolkit::SpriteWidget>(true)) {
    picture->SetDepth(depth);
  }
}

// --- Arrival ----------------------------------------------------------------------------

void SafePage::OnNavigatedTo(const std::any& arg) {
  // The base's OnNavigatedToCompleted takes its Clock from ActivClock, so the first safe has to be
  // current before that runs.
  MakeCurrent(0);
  for (const engine::Ref<hickory::Safe>& ref : Safes) {
    hickory::Safe* safe = ref.Get();
    if (!safe) continue;
    if (hickory::Clock* clock = safe->Clock.Get()) {
      // OnDragAndDropMode hides each clock once its handle has turned, so a new visit must show
      // them all again.
      clock->Object().SetActive(true);
      if (clock->SmallLayout) clock->SmallLayout->SetActive(true);
      if (clock->BigLayout) clock->BigLayout->SetActive(false);
    }
    if (safe->Handle) safe->Handle->SetActive(false);
    if (safe->Door) safe->Door->CloseDoor();
    SetCoinDepth(*safe, kCoinDepthInSafe);
  }
  if (CheeseMachine) CheeseMachine->Init();
  // The machine's window shows the prize again after an earlier visit took it.
  if (Cheese) Cheese->Object().SetActive(true);
  TimeGamePageBase::OnNavigatedTo(arg);
}

void SafePage::OnNavigatedToCompleted() {
  if (const std::optional<std::string> fault = SceneFault()) {
    // Nothing of the visit starts: the child is taken back where it came from.
    engine::Log::Error(Describe() + ": " + *fault + "; the room cannot be played, going back");
    // Calls PageBase directly and so passes over TimeGamePageBase, whose version would start the
    // timer for the intro.
    tovrin::PageBase::OnNavigatedToCompleted();
    if (tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController) {
      navigation->GoBack();
    }
    return;
  }
  TimeGamePageBase::OnNavigatedToCompleted();
}

void SafePage::StopVisit() {
  // A handle left turning would loop its sound, and a machine left zooming
  // would pull the room about after the visit ended.
  for (const engine::Ref<hickory::Safe>& safe : Safes) {
    // Must come before the base's StopVisit. Its sweep disables the storyboards under the layout,
    // and StopHandle would then see no turn under way and leave the looped sound alone.
    if (safe) safe->StopHandle();
  }
  if (CheeseMachine) CheeseMachine->Init();
  TimeGamePageBase::StopVisit();
}

// --- The room's questions and its cheese ------------------------------------------------

std::vector<ClockState> SafePage::GetQuestions() {
  return TaskFactory(Scene().Random()).QuarterHoursTasks(kQuestionsPerTask);
}

void SafePage::SeeCheese() {
  if (Mouse && Mouse->Eyes) Mouse->Eyes->Object().SetActive(false);
}

void SafePage::OnPressObject(engine::SceneObject& go, bool state) {
  if (state) PlayEffect(GameConsts::SoundTakeItemClick);
}

// --- The handle, the coins and the machine ---------------------------------------------

void SafePage::OnDragAndDropMode() {
  // The base does this too, but not until the handle has turned; done here, the clock takes no
  // touches during that second.
  if (TouchReporter) TouchReporter->Object().SetActive(false);
  GameMode = hickory::GameMode::DragNDrop;

  hickory::Safe* safe = CurrentSafe();
  // Runs when the turn is complete, or at once if there is no current safe. The qualified call
  // reaches the base's version, which opens the door; an unqualified one would come back here.
  auto opened = engine::Bind(*this, [](SafePage& page) {
    if (page.ActivClock) page.ActivClock->Object().SetActive(false);
    page.TimeGamePageBase::OnDragAndDropMode();
  });
  if (!safe) {
    opened();
    return;
  }
  safe->RotateHandleAnimation(opened);
}

void SafePage::EndTaskAnimation(Callback callback) {
  if (hickory::Safe* safe = CurrentSafe()) SetCoinDepth(*safe, kCoinDepthOut);
  // TaskIndex counts from zero, so 2 is the third task; after the others the callback runs
  // straight away.
  if (TaskIndex != kLastCoinRemarkTask) {
    if (callback) callback();
    return;
  }
  const std::string line(GameConsts::SoundTasks3X3);
  tovrin::MediaPlayerBase* player = Player();
  if (!player || !Mouse) {
    // Without a mouse nothing waits for the line: it plays while the callback runs.
    if (player) player->PlaySound(line, false);
    if (callback) callback();
    return;
  }
  player->LoadSound(line);
  player->PlaySound(line, false);
  Mouse->SpeakAnimation(player->GetSoundDuration(line), std::move(callback));
}

void SafePage::OnObjectAtPosition(engine::BoxCollider2D& place) {
  // Must happen before MakeCurrent, which puts the next safe's coin into DraggableObject;
  // afterwards the wrong coin would be hidden.
  if (DraggableObject) DraggableObject->Object().SetActive(false);
  ++IndexCurrentSafe;
  if (static_cast<std::size_t>(IndexCurrentSafe) < Safes.size()) {
    MakeCurrent(IndexCurrentSafe);
    PlayEffect(GameConsts::SoundInsertCoin);
    // ZoomIn waits until the mouse has spoken the line for the next coin, if there is one, and its
    // completion starts the next task.
    LeftTaskSound(engine::Bind(*this, &SafePage::ZoomIn));
  } else {
    ShowAchievements();
    PlayEffect(GameConsts::SoundInsertFinalCoin);
  }
  // Ends dragging, since OnDragObject moves nothing outside DragNDrop mode.
  GameMode = hickory::GameMode::Clock;
}

void SafePage::FinalAnimation(Callback endAction) {
  // Without a machine or a layout the ending is skipped, and endAction still lets the visit
  // finish.
  if (!CheeseMachine || !GameLayout) {
    if (endAction) endAction();
    return;
  }
  CheeseMachine->ZoomIn(*GameLayout, engine::Bind(*this, [endAction = std::move(endAction)](SafePage& page) {
    if (!page.CheeseMachine) return;
    page.CheeseMachine->DropCheese(engine::Bind(page, [endAction](SafePage& dropped) {
      // The prize is taken out of the window once it has dropped; OnNavigatedTo shows it again.
      if (dropped.Cheese) dropped.Cheese->Object().SetActive(false);
      if (endAction) endAction();
    }));
  }));
}

}  // namespace hickory
