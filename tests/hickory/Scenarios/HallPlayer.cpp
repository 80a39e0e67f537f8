#include "tests/hickory/Scenarios/HallPlayer.h"

#include <cstdint>

#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/DraggableObject.h"
#include "hickory/Pages/HallPage.h"

namespace hickory::testing {

namespace {

// A battery comes into the box from this far left of its slot, in design pixels.
constexpr float kApproach = 260.0f;
constexpr float kDesignHeight = 1536.0f;

}  // namespace

HallPage& HallPlayer::Page() const { return *_game.Scene().FindComponent<HallPage>(true); }

TimeGamePageBase& HallPlayer::Room() const { return Page(); }

bool HallPlayer::ItemIsOut() const {
  // Out of the drawer, in front of the box.
  return ClockRoomPlayer::ItemIsOut() && Page().DraggableObject->View->Depth() == HallPage::kBatteryOutDepth;
}

void HallPlayer::DragBatteryToSlot(std::size_t slot) {
  HallPage& page = Page();
  // Into the box from its left, level with the slot, so that no other slot is touched on the way.
  const engine::Vector2 target = ScreenPoint(page.TargetPositions[slot]->Object());
  const float designPixel = static_cast<float>(_game.Scene().Platform().ScreenHeight()) / kDesignHeight;
  const engine::Vector2 beside{target.x - kApproach * designPixel, target.y};
  DragAlong({ScreenPoint(page.DraggableObject->Object()), beside, target});
}

bool HallPlayer::PlayTaskAndFillSlot(std::size_t slot) {
  if (!PlayTask() || !WaitForBattery()) return false;
  const std::int32_t before = Page().CurrentBatteryIndex;
  DragBatteryToSlot(slot);
  return Page().CurrentBatteryIndex == before + 1;
}

}  // namespace hickory::testing
