/*
 * Drives the balloon room, where the index of the shown balloon is also the progress through the
 * tasks. Arrival resets the balloons and the cheese, and its completion shows the first balloon
 * before the base class carries on. Each pin that lands bursts the current balloon and moves the
 * index on; the end of the burst then leads to the next task or, after the last balloon, to the
 * achievements. The final animation drops the cheese and reports back when it has landed.
 */
#include "hickory/Pages/PlayRoomPage.h"

#include <memory>
#include <utility>

#include "TovrinLib/Core/Animations/DoubleAnimation.h"
#include "TovrinLib/Core/Animations/EasingFunction/QuadraticEase.h"
#include "TovrinLib/Core/Animations/Storyboard.h"
#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "TovrinLib/Core/Pages/NavigationControllerBase.h"
#include "engine/Bind.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "hickory/Application.h"
#include "hickory/DraggableObject.h"
#include "hickory/GameConsts.h"
#include "hickory/MediaPlayer.h"
#include "hickory/Mouse.h"
#include "hickory/OptionsProvider.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/PlayRoom/Balloon.h"
#include "hickory/TaskFactory.h"

namespace hickory {

namespace {

constexpr const char* kEyesOnTheCheese = "eyePlayRoom";
constexpr int kQuestionsPerTask = 3;

tovrin::MediaPlayerBase* Player() { return tovrin::EntryPointBase::MediaPlayer; }

}  // namespace

// Designated initializers must follow the order in which RoomLines declares its fields. The member
// pointers let shared code call this room's question line and hint flag without knowing the room.
const RoomLines PlayRoomPage::kLines{
    .WhereCheese = std::string(GameConsts::SoundIntro2X1),
    .TaskIntro = std::string(GameConsts::SoundTime2),
    .DraggableItem = std::string(GameConsts::SoundTasks2X1),
    .LeftItems = {std::string(GameConsts::SoundTasks2X2), std::string(GameConsts::SoundTasks2X3)},
    .Final = std::string(GameConsts::SoundCheeseExposed),
    .Question = &MediaPlayer::GetHalfHoursSoundline,
    // Half-hour questions do without the command about the short hand.
    .OmittedQuestionIntro = "command_3",
    .HintShown = &OptionsProvider::PlayRoomHintShown,
    .SetHintShown = &OptionsProvider::SetPlayRoomHintShown,
};

PlayRoomPage::PlayRoomPage() { Lines = kLines; }

void PlayRoomPage::OnNavigatedTo(const std::any& arg) {
  CuckooRoomPageBase::OnNavigatedTo(arg);
  for (const engine::Ref<hickory::Balloon>& balloon : Balloons) {
    if (!balloon) continue;
    // Balloons burst in an earlier visit are made whole here. All stay hidden until
    // OnNavigatedToCompleted shows the first.
    balloon->Init();
    balloon->Object().SetActive(false);
  }
  // Undoes the drop of an earlier visit, which left the cheese at the landing height and at its
  // final depth.
  PlaceCheese(CheeseSartPosition.x, CheeseSartPosition.y);
  if (Cheese) Cheese->SetDepth(DefaultCheeseDepth);
}

void PlayRoomPage::OnNavigatedToCompleted() {
  if (Balloons.empty()) {
    // Without a balloon there is no task to play; the child is taken back
    // rather than left in a room where nothing happens.
    engine::Log::Error(Describe() + ": no Balloons are set; the room has no task to play, going back");
    // Calls PageBase directly, stepping over the CuckooRoomPageBase version that the normal path
    // below runs.
    tovrin::PageBase::OnNavigatedToCompleted();
    if (tovrin::NavigationControllerBase* navigation = tovrin::EntryPointBase::NavigationController) {
      navigation->GoBack();
    }
    return;
  }
  // The index and the pin's target are set before the base call, so whatever it starts finds a
  // balloon in place.
  IndexCurrentBalloon = 0;
  ShowCurrentBalloon();
  CuckooRoomPageBase::OnNavigatedToCompleted();
}

void PlayRoomPage::StopVisit() {
  // The drop runs on the page's own object, outside the layout that the
  // base sweeps; its end would say the cheese is out in the next visit.
  _finalAnimation.Clear();
  CuckooRoomPageBase::StopVisit();
}

hickory::Balloon* PlayRoomPage::CurrentBalloon() const {
  // After the last burst the index equals the number of balloons, so past the end is a normal
  // state and gives null. The negative test comes first because the cast would turn -1 into a huge
  // number.
  if (IndexCurrentBalloon < 0 || static_cast<std::size_t>(IndexCurrentBalloon) >= Balloons.size()) return nullptr;
  return Balloons[static_cast<std::size_t>(IndexCurrentBalloon)].Get();
}

void PlayRoomPage::ShowCurrentBalloon() {
  // Only the shown balloon takes the pin.
  TargetPositions.clear();
  hickory::Balloon* balloon = CurrentBalloon();
  if (!balloon) return;
  balloon->Object().SetActive(true);
  TargetPositions.emplace_back(balloon->BoxCollider);
}

void PlayRoomPage::PlaceCheese(float x, float y) {
  if (Cheese) Cheese->Object().SetLocalPosition({x, y, 0.0f});
}

// --- The room's questions and what the mouse sees ------------------------------------

std::vector<ClockState> PlayRoomPage::GetQuestions() {
  return TaskFactory(Scene().Random()).HalfHoursTasks(kQuestionsPerTask);
}

void PlayRoomPage::SeeCheese() {
  if (Mouse && Mouse->Eyes) {
    Mouse->Eyes->Object().SetActive(true);
    Mouse->Eyes->SetSpriteName(kEyesOnTheCheese);
  }
}

// --- The balloons and the cheese --------------------------------------------------------

void PlayRoomPage::OnObjectAtPosition(engine::BoxCollider2D&) {
  GameMode = hickory::GameMode::Clock;
  if (DraggableObject) DraggableObject->Object().SetActive(false);

  // Fetched before the index moves, since CurrentBalloon would then return the next one.
  hickory::Balloon* bursting = CurrentBalloon();
  ++IndexCurrentBalloon;

  Callback continuation;
  // With three balloons, bursting index 0 or 1 leads to another task; bursting index 2 makes the
  // index 3, and the cheese is next.
  if (static_cast<std::size_t>(IndexCurrentBalloon) < Balloons.size()) {
    // The next balloon is there at once, while this one is still bursting.
    ShowCurrentBalloon();
    if (Bird) Bird->CloseMouth();
    continuation = engine::Bind(*this, &PlayRoomPage::BirdGoesInForTheNextTask);
  } else {
    // The bird stays out and the door open while the cheese drops.
    TargetPositions.clear();
    continuation = engine::Bind(*this, &PlayRoomPage::ShowAchievements);
  }

  // The continuation waits for the end of the burst. If the balloon's reference is unset there is
  // nothing to wait for, so it runs at once and the game goes on.
  if (bursting) {
    bursting->PopAnimation(std::move(continuation));
  } else {
    continuation();
  }
  if (tovrin::MediaPlayerBase* player = Player()) player->PlaySound(std::string(GameConsts::SoundBaloonExplode), false);
}

// False both before a drop was ever created and once its storyboard is no longer enabled.
bool PlayRoomPage::IsCheeseDropping() const { return _finalAnimation && _finalAnimation->IsEnabled; }

void PlayRoomPage::FinalAnimation(Callback endAction) {
  if (Cheese) {
    Cheese->SetDepth(FinalCheeseDepth);
    Cheese->Object().SetActive(true);
  }
  tovrin::Storyboard& drop = _finalAnimation.Replace(Object());
  auto fall = std::make_shared<tovrin::DoubleAnimation>();
  fall->Duration = kDropDuration;
  fall->BeginTime = kDropBeginTime;
  // Without a cheese the fall runs from the landing height to itself, so the storyboard still has
  // a course to complete and endAction is still reached.
  fall->From = Cheese ? Cheese->Object().LocalPosition().y : CheeseDownPosition.y;
  fall->To = CheeseDownPosition.y;
  fall->AutoReverse = false;
  auto ease = std::make_shared<tovrin::QuadraticEase>();
  // EaseIn starts slowly and gathers speed, as a falling thing does.
  ease->SetEasingMode(tovrin::EasingMode::EaseIn);
  fall->SetEasingFunction(ease);
  // Holds its own reference to the cheese and checks it at each tick. Only y is replaced, so the
  // cheese falls straight down from where it hangs.
  fall->Tick.Add([cheese = Cheese](float y) {
    if (!cheese) return;
    engine::Vector3 position = cheese->Object().LocalPosition();
    position.y = y;
    cheese->Object().SetLocalPosition(position);
  });
  drop.Children.push_back(fall);
  // The landing sound and endAction hang on the storyboard's completion, so a drop cleared by
  // StopVisit does not go on to the next step.
  drop.Completed.Add([endAction = std::move(endAction)](tovrin::Storyboard&) {
    if (tovrin::MediaPlayerBase* player = Player()) player->PlaySound(std::string(GameConsts::SoundCheeseDroped), false);
    if (endAction) endAction();
  });
  drop.Begin();
}

}  // namespace hickory
