/*
 * Parses a written time and turns a time into a spoken question. Speak hands the time to Compose,
 * which picks the room's openings and the MediaPlayer composer by cheeseKind, then plays the clips
 * and stores the length returned. ParseTime stands apart: nothing here calls it, so Speak does not
 * check the time's range.
 */
#include "hickory/QuestionSpeaker.h"

#include <algorithm>
#include <charconv>

#include "hickory/QuestionPhrases.h"

namespace hickory {

namespace {

constexpr std::string_view kKitchenOnlyIntro = "command_3";

bool ParseNumber(std::string_view text, std::uint32_t& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Requiring the whole text to be used refuses "12a"; an overflowing number fails through error.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::optional<ClockState> QuestionSpeaker::ParseTime(std::string_view text) {
  const std::size_t colon = text.find(':');
  // Exactly two characters must follow the first colon, so "4:5" is refused while "04:05" passes.
  if (colon == std::string_view::npos || text.size() - colon - 1 != 2) return std::nullopt;
  ClockState time;
  if (!ParseNumber(text.substr(0, colon), time.Hours) || !ParseNumber(text.substr(colon + 1), time.Minutes)) {
    return std::nullopt;
  }
  if (time.Hours < 1 || time.Hours > 12 || time.Minutes > 59) return std::nullopt;
  return time;
}

std::vector<std::string> QuestionSpeaker::RoomIntroSounds(int cheeseKind) {
  std::vector<std::string> intros = QuestionPhrases::DefaultIntroSounds();
  if (cheeseKind != 1) std::erase(intros, std::string(kKitchenOnlyIntro));
  return intros;
}

std::vector<std::string> QuestionSpeaker::Compose(MediaPlayer& player, const ClockState& time, int cheeseKind) {
  const std::vector<std::string> intros = RoomIntroSounds(cheeseKind);
  switch (cheeseKind) {
    case 1:
      return player.GetHoursSoundline(time, intros);
    case 2:
      return player.GetHalfHoursSoundline(time, intros);
    case 3:
      return player.GetQuarterHoursSoundline(time, intros);
    // Kinds outside 1 to 3 land here, not just 4.
    default:
      return player.GetFiveMinsSoundline(time, intros);
  }
}

QuestionSpeaker::Question QuestionSpeaker::Speak(MediaPlayer& player, const ClockState& time, int cheeseKind) {
  Question question;
  question.clips = Compose(player, time, cheeseKind);
  question.length = player.QuestionSoundLine(question.clips);
  return question;
}

}  // namespace hickory
