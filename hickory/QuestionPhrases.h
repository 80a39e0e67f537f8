#pragma once

#include <string>
#include <vector>

#include "engine/Random.h"
#include "hickory/ClockState.h"

namespace hickory {

// The ways of saying a time with the recorded words in "questions/": for each
// kind of time, every form (a list of word clips, in order) that fits a task.
// The media player's composers pick one form and one opening phrase.
class QuestionPhrases {
 public:
  using Form = std::vector<std::string>;

  QuestionPhrases() = delete;

  // "hour_3", "minutes_45" ...
  static std::string Hour(std::uint32_t hours);
  static std::string Minutes(std::uint32_t minutes);
  // The hour after `hours` on a twelve-hour dial: 1 after 12.
  static std::uint32_t NextHour(std::uint32_t hours);

  static std::vector<Form> HoursForms(const ClockState& question);
  static std::vector<Form> HalfHoursForms(const ClockState& question);
  static std::vector<Form> QuarterHoursForms(const ClockState& question);
  static std::vector<Form> FiveMinsForms(const ClockState& question);

  // One opening phrase drawn from `introSounds` (none when it is empty), then
  // one form drawn from `forms` (no draw when there is only one), every name
  // with "questions/" in front.
  static std::vector<std::string> Compose(const std::vector<Form>& forms, const std::vector<std::string>& introSounds,
                                          engine::Random& random);

  // The opening phrases that the clock rooms pass in, in order.
  static std::vector<std::string> DefaultIntroSounds();
};

}  // namespace hickory
