/*
 * Turns a clock time into lists of clip names and picks what to say. The four Forms methods build
 * their alternatives from Hour, Minutes, NextHour and the fixed word clips; Compose then draws one
 * opening and one form and joins them. Nothing is kept between calls apart from the state of the
 * random source. Forms carry bare clip names until Compose adds the folder, so a form must not
 * bring its own.
 */
#include "hickory/QuestionPhrases.h"

#include "hickory/GameConsts.h"

namespace hickory {

namespace {

constexpr std::uint32_t kHoursOnDial = 12;
constexpr std::uint32_t kQuarterTo = 45;
constexpr std::uint32_t kHalfPast = 30;
constexpr std::uint32_t kFivePast = 5;
constexpr std::uint32_t kMinutesInHour = 60;

// The words' clip names: what each says is up to the recordings.
constexpr const char* kAfter = "word_2";
constexpr const char* kAnHour = "word_3";
constexpr const char* kMinutesWord = "word_4";
constexpr const char* kOClock = "word_5";
constexpr const char* kPast = "word_6";
constexpr const char* kTo = "word_7";
constexpr const char* kBefore = "word_8";
constexpr const char* kHalf = "word_9";
constexpr const char* kAQuarter = "word_10";
constexpr const char* kOhFive = "fiveminutes";

}  // namespace

std::string QuestionPhrases::Hour(std::uint32_t hours) { return "hour_" + std::to_string(hours); }

std::string QuestionPhrases::Minutes(std::uint32_t minutes) { return "minutes_" + std::to_string(minutes); }

std::uint32_t QuestionPhrases::NextHour(std::uint32_t hours) { return hours + 1 > kHoursOnDial ? 1 : hours + 1; }

std::vector<QuestionPhrases::Form> QuestionPhrases::HoursForms(const ClockState& question) {
  return {{Hour(question.Hours), kOClock}};
}

std::vector<QuestionPhrases::Form> QuestionPhrases::HalfHoursForms(const ClockState& question) {
  const std::string h = Hour(question.Hours);
  const std::string n = Hour(NextHour(question.Hours));
  const std::string thirty = Minutes(kHalfPast);
  // question.Minutes is not read: thirty is assumed. Forms with kBefore name the coming hour, so
  // 4:30 gives hour_4 with kPast but hour_5 with kBefore.
  return {
      {h, thirty},
      {kHalf, kPast, h},
      {kHalf, kAnHour, kBefore, n},
      {kHalf, kAnHour, kPast, h},
      {kHalf, kAnHour, kAfter, h},
      {thirty, kMinutesWord, kPast, h},
      {thirty, kMinutesWord, kBefore, n},
  };
}

std::vector<QuestionPhrases::Form> QuestionPhrases::QuarterHoursForms(const ClockState& question) {
  const std::string h = Hour(question.Hours);
  if (question.Minutes == kQuarterTo) {
    return {{h, Minutes(kQuarterTo)}, {kAQuarter, kTo, Hour(NextHour(question.Hours))}};
  }
  // Reached for any minutes other than 45, so the kAQuarter forms fit only when the caller passes
  // 15.
  return {{h, Minutes(question.Minutes)}, {kAQuarter, kAfter, h}, {kAQuarter, kPast, h}};
}

std::vector<QuestionPhrases::Form> QuestionPhrases::FiveMinsForms(const ClockState& question) {
  const std::uint32_t m = question.Minutes;
  const std::string h = Hour(question.Hours);
  // Five past has a clip of its own, used only straight after the hour; the longer forms still use
  // minutes_5.
  std::vector<Form> forms{
      {h, m == kFivePast ? std::string(kOhFive) : Minutes(m)},
      {Minutes(m), kMinutesWord, kAfter, h},
      {Minutes(m), kMinutesWord, kPast, h},
  };
  // Past the half, the time can also count down to the next hour: 4:35 adds a form with minutes_25
  // and hour_5. Minutes above 60 would wrap the unsigned subtraction.
  if (m > kHalfPast) {
    forms.push_back({Minutes(kMinutesInHour - m), kMinutesWord, kTo, Hour(NextHour(question.Hours))});
  }
  return forms;
}

std::vector<std::string> QuestionPhrases::Compose(const std::vector<Form>& forms,
                                                  const std::vector<std::string>& introSounds,
                                                  engine::Random& random) {
  std::vector<std::string> result;
  if (!introSounds.empty()) {
    // Unlike the form below, a single opening still costs a draw, which moves the random sequence
    // on.
    result.push_back(introSounds[static_cast<std::size_t>(random.Range(0, static_cast<int>(introSounds.size())))]);
  }
  if (!forms.empty()) {
    const std::size_t form =
        forms.size() == 1 ? 0 : static_cast<std::size_t>(random.Range(0, static_cast<int>(forms.size())));
    result.insert(result.end(), forms[form].begin(), forms[form].end());
  }
  for (std::string& name : result) name.insert(0, GameConsts::SoundQuestionsFolder);
  return result;
}

std::vector<std::string> QuestionPhrases::DefaultIntroSounds() {
  return {"command_2", "command_3", "command_4", "command_5", "command_6", "command_7"};
}

}  // namespace hickory
