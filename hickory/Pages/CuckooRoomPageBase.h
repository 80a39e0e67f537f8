#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "hickory/Pages/TimeGamePageBase.h"

namespace hickory {

class ClockBird;

// A clock room whose cuckoo bird brings the item: after each task it comes
// out of the open door with the item in its beak, opens its beak as the
// child takes the item, and goes back in before the door closes for the next
// task. The kitchen and the play room are such rooms.
class CuckooRoomPageBase : public TimeGamePageBase {
 public:
  // --- Scene configuration -------------------------------------------------
  engine::Ref<ClockBird> Bird;

  // The bird is inside until the first task has ended.
  void OnNavigatedToCompleted() override;
  // The bird comes out with the item, with its cuckoo call.
  void EndTaskAnimation(Callback callback) override;
  // On press, the click of taking the item; nothing on release.
  void OnPressObject(engine::SceneObject& go, bool state) override;

 protected:
  void OnStart() override;

  // The item has done its work and items remain: the bird goes back in, the
  // door closes, the mouse says the line for the next item and the room
  // zooms in on the next task.
  void BirdGoesInForTheNextTask();

 private:
  engine::Connection _itemPressListener;
};

}  // namespace hickory
