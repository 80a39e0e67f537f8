#pragma once

#include <string>
#include <vector>

#include "hickory/ClockState.h"
#include "hickory/GameConsts.h"

namespace hickory {

class MediaPlayer;
class OptionsProvider;

// What the clock rooms say and remember that differs between them only by
// name: one row per room, which the rooms' page reads unless a room
// overrides the operation that asks for it.
struct RoomLines {
  using QuestionLine = std::vector<std::string> (MediaPlayer::*)(const ClockState& question,
                                                                 const std::vector<std::string>& introSounds);

  // WhereCheeseSound, GetTaskIntroSoundName, GetDraggableItemSoundName.
  std::string WhereCheese;
  std::string TaskIntro;
  std::string DraggableItem;
  // LeftDraggableItemsSoundsNames: the lines for the following items, by task index.
  std::vector<std::string> LeftItems;
  // GetFinalSoundName.
  std::string Final{GameConsts::SoundCheeseExposed};

  // GetQuestionSoundline: how the media player says one of the room's times,
  // and an opening command the room leaves out (none when empty).
  QuestionLine Question = nullptr;
  std::string OmittedQuestionIntro;

  // IsDragHintShown and MarkDragHintAsShown: the stored flag of the room's item hint.
  bool (OptionsProvider::*HintShown)() const = nullptr;
  void (OptionsProvider::*SetHintShown)(bool) = nullptr;
};

}  // namespace hickory
