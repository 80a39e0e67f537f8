/*
 * Moves the cuckoo through a task by passing each animation the next step as its callback, so the
 * order lies in the chain and not in timers here. A press on the item opens the beak, the end of a
 * task sends the bird out, and the way back in leads on to the door, the spoken line and the zoom.
 * Where no bird is set the chain still runs without its part, so the game goes on.
 */
#include "hickory/Pages/CuckooRoomPageBase.h"

#include <string>
#include <utility>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/Media/MediaPlayerBase.h"
#include "engine/Bind.h"
#include "hickory/DraggableObject.h"
#include "hickory/GameConsts.h"
#include "hickory/Pages/ClockModels/ClockBird.h"
#include "hickory/Pages/ClockModels/ClockDoor.h"
#include "toolkit/TouchListener.h"

namespace hickory {

void CuckooRoomPageBase::OnStart() {
  TimeGamePageBase::OnStart();

  // The bird opens its beak as the child takes the item.
  if (DraggableObject) {
    _itemPressListener =
        toolkit::TouchListener::Get(DraggableObject->Object())
            .Press.Connect(engine::Bind(*this, [](CuckooRoomPageBase& page, engine::SceneObject&, bool pressed) {
              // A press while the beak is already open does not start the opening again.
              if (pressed && page.Bird && !page.Bird->IsMouthOpened) page.Bird->ShowOpenMouthAnimation();
            }));
  }
}

void CuckooRoomPageBase::OnNavigatedToCompleted() {
  if (Bird) Bird->Object().SetActive(false);
  TimeGamePageBase::OnNavigatedToCompleted();
}

void CuckooRoomPageBase::EndTaskAnimation(Callback callback) {
  if (!Bird) {
    if (callback) callback();
    return;
  }
  // The bird was made inactive on arrival, so it has to be active again before its animation
  // starts.
  Bird->Object().SetActive(true);
  Bird->CloseMouth();
  Bird->ShowOutAnimation(std::move(callback));
}

void CuckooRoomPageBase::OnPressObject(engine::SceneObject&, bool state) {
  if (!state) return;
  if (tovrin::MediaPlayerBase* player = tovrin::EntryPointBase::MediaPlayer) {
    player->PlaySound(std::string(GameConsts::SoundTakeItemClick), false);
  }
}

void CuckooRoomPageBase::BirdGoesInForTheNextTask() {
  const Callback nextTask = engine::Bind(*this, [](CuckooRoomPageBase& page) {
    page.LeftTaskSound(engine::Bind(page, &CuckooRoomPageBase::ZoomIn));
  });
  // The steps are built last to first, because each one captures the step that follows it.
  const Callback closeDoor = engine::Bind(*this, [nextTask](CuckooRoomPageBase& page) {
    if (page.ActivClockDoor) {
      page.ActivClockDoor->AnimateClosing(nextTask);
    } else {
      nextTask();
    }
  });
  if (!Bird) {
    closeDoor();
    return;
  }
  Bird->CloseMouth();
  Bird->ShowInAnimation(closeDoor);
}

}  // namespace hickory
