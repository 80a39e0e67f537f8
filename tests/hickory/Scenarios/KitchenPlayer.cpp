/*
 * Gives tests the kitchen's own steps, finding the page in the scene afresh on each call and
 * judging progress by spoken clips and by the locks' pictures.
 */
#include "tests/hickory/Scenarios/KitchenPlayer.h"

#include <string>

#include "engine/Scene.h"
#include "hickory/Pages/Kitchen/Lock.h"
#include "hickory/Pages/KitchenPage.h"

namespace hickory::testing {

KitchenPage& KitchenPlayer::Page() const { return *_game.Scene().FindComponent<KitchenPage>(true); }

TimeGamePageBase& KitchenPlayer::Room() const { return Page(); }

std::optional<std::uint32_t> KitchenPlayer::WaitForQuestion(double maxSeconds) {
  std::optional<std::uint32_t> hour;
  _game.WaitUntil(
      [&] {
        for (const std::string& clip : NewClips()) {
          // Searching back from position 0 matches only a prefix: "hour_7" gives 7. If one poll
          // brings several hours, the last wins.
          if (clip.rfind("hour_", 0) == 0) hour = static_cast<std::uint32_t>(std::stoul(clip.substr(5)));
        }
        return hour.has_value();
      },
      maxSeconds);
  return hour;
}

void KitchenPlayer::DragKeyToCurrentLock() {
  const KitchenPage& page = Page();
  // Needs a lock still to open: after the last one the index equals the number of locks and would
  // read past the end.
  DragItemTo(*page.ClockLocks[static_cast<std::size_t>(page.IndexCurrentLock)]->BoxCollider);
}

bool KitchenPlayer::WaitForLockOnFloor(std::size_t lock, double maxSeconds) {
  const Lock& target = *Page().ClockLocks[lock];
  return _game.WaitUntil(
      [&] {
        return target.View->SpriteName() == target.Prefix + "5" && target.Shadow->Object().ActiveSelf();
      },
      maxSeconds);
}

}  // namespace hickory::testing
