/*
 * Carries out the safe room's steps by looking up the page afresh on each call, and chains them in
 * PlaySafe: task, open safe, the hand's demonstration if due, then the drag.
 */
#include "tests/hickory/Scenarios/SafePlayer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/BoxCollider2D.h"
#include "engine/Scene.h"
#include "hickory/Pages/Safe/Safe.h"
#include "hickory/Pages/SafePage.h"

namespace hickory::testing {

SafePage& SafePlayer::Page() const { return *_game.Scene().FindComponent<SafePage>(true); }

TimeGamePageBase& SafePlayer::Room() const { return Page(); }

Safe& SafePlayer::CurrentSafe() const { return *Page().CurrentSafe(); }

void SafePlayer::DragCoinToSlot() { DragItemTo(ScreenPoint(Page().TargetPositions.front()->Object())); }

bool SafePlayer::PlaySafe() {
  const std::int32_t safe = Page().IndexCurrentSafe + 1;
  if (!PlayTask()) return false;
  if (!WaitForCoin()) {
    ADD_FAILURE() << "safe " << safe << " did not open";
    return false;
  }
  // With TaskIndex past 0 or the hint already shown, no demonstration is waited for and the coin
  // is dragged at once.
  if (Page().TaskIndex == 0 && !Page().IsDragHintShown() && !WaitForCoinDemonstration()) {
    ADD_FAILURE() << "the hand did not show the coin's way";
    return false;
  }
  DragCoinToSlot();
  return true;
}

}  // namespace hickory::testing
