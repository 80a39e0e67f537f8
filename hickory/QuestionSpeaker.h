#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Time.h"
#include "hickory/ClockState.h"
#include "hickory/MediaPlayer.h"

namespace hickory {

// Asks for a time the way the clock room of its kind would: the room's
// opening phrases (only the kitchen says command_3), the kind's composer,
// and QuestionSoundLine.
class QuestionSpeaker {
 public:
  struct Question {
    std::vector<std::string> clips;  // below "Sounds/", in order
    engine::Duration length{0};      // until the last clip has been said
  };

  QuestionSpeaker() = delete;

  // "12:30" or "4:05": hours 1 to 12, minutes 0 to 59.
  static std::optional<ClockState> ParseTime(std::string_view text);

  // The opening phrases of the room of `cheeseKind` (1 to 4).
  static std::vector<std::string> RoomIntroSounds(int cheeseKind);

  static std::vector<std::string> Compose(MediaPlayer& player, const ClockState& time, int cheeseKind);

  // Composes and starts speaking.
  static Question Speak(MediaPlayer& player, const ClockState& time, int cheeseKind);
};

}  // namespace hickory
