/*
 * Plays the room for the tests, reading the page's state anew at each step. PlayBalloon chains the
 * inherited task and waiting steps with the drag, and returns while the balloon may still be
 * bursting, so callers follow it with WaitForBurst.
 */
#include "tests/hickory/Scenarios/PlayRoomPlayer.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "hickory/Pages/PlayRoom/Balloon.h"
#include "hickory/Pages/PlayRoomPage.h"

namespace hickory::testing {

PlayRoomPage& PlayRoomPlayer::Page() const { return *_game.Scene().FindComponent<PlayRoomPage>(true); }

TimeGamePageBase& PlayRoomPlayer::Room() const { return Page(); }

Balloon& PlayRoomPlayer::BalloonAt(std::size_t index) const { return *Page().Balloons.at(index); }

void PlayRoomPlayer::DragPinToShownBalloon() {
  const PlayRoomPage& page = Page();
  DragItemTo(*BalloonAt(static_cast<std::size_t>(page.IndexCurrentBalloon)).BoxCollider);
}

bool PlayRoomPlayer::WaitForBurst(std::size_t index, double maxSeconds) {
  const Balloon& balloon = BalloonAt(index);
  // A whole balloon isn't popping either, and the last frame may show before the popping ends, so
  // both are asked.
  return _game.WaitUntil([&] { return balloon.Frame() == Balloon::kBurstFrame && !balloon.IsPopping(); },
                         maxSeconds);
}

bool PlayRoomPlayer::PlayBalloon() {
  PlayRoomPage& page = Page();
  // Read before PlayTask moves on: from -1 this gives 0, the only task with a demonstration.
  const int task = page.TaskIndex + 1;
  if (!PlayTask()) return false;
  if (!WaitForItem()) {
    ADD_FAILURE() << "the bird brought no pin after task " << task + 1;
    return false;
  }
  if (task == 0 && !page.IsDragHintShown() && !WaitForItemDemonstration()) {
    ADD_FAILURE() << "the hand did not show the pin's way";
    return false;
  }
  DragPinToShownBalloon();
  return true;
}

}  // namespace hickory::testing
