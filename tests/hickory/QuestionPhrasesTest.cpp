/*
 * Checks which clip sequences the four phrase builders give for a clock time, how many phrasings a
 * kind of task has, and how Compose joins a random opening to a random phrasing. The builders
 * return bare clip names, while Compose returns them with a folder prefix, and Prefixed bridges
 * the two. The tests that draw at random use seeded generators, so their results repeat from run
 * to run. The last test also counts draws, by comparing two generators that began from one seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "hickory/QuestionPhrases.h"

namespace {

using hickory::ClockState;
using hickory::QuestionPhrases;
using Form = QuestionPhrases::Form;

// Takes its argument by value, so the caller's forms keep the bare names that Compose expects as
// input: "hour_1" becomes "questions/hour_1" in the copy alone.
std::vector<Form> Prefixed(std::vector<Form> forms) {
  for (Form& form : forms) {
    for (std::string& name : form) name.insert(0, "questions/");
  }
  return forms;
}

TEST(QuestionPhrasesTest, FormsOfTheCasesThatMatter) {
  using F = std::vector<Form> (*)(const ClockState&);
  struct Case {
    const char* what;
    F forms;
    ClockState task;
    std::size_t form;  // 0-based
    Form clips;
  };
  // The rows centre on the carry of the hour. Phrases that count towards the next hour name that
  // hour (11:45 gives hour_12) and wrap after twelve (12:55 gives hour_1), while phrases that
  // count past the hour keep it (2:15 gives hour_2).
  const std::vector<Case> cases{
      {"3:00", QuestionPhrases::HoursForms, {3, 0}, 0, {"hour_3", "word_5"}},
      {"12:30 form 3", QuestionPhrases::HalfHoursForms, {12, 30}, 2, {"word_9", "word_3", "word_8", "hour_1"}},
      {"12:30 form 7", QuestionPhrases::HalfHoursForms, {12, 30}, 6, {"minutes_30", "word_4", "word_8", "hour_1"}},
      {"6:30 form 1", QuestionPhrases::HalfHoursForms, {6, 30}, 0, {"hour_6", "minutes_30"}},
      {"6:30 form 2", QuestionPhrases::HalfHoursForms, {6, 30}, 1, {"word_9", "word_6", "hour_6"}},
      {"6:30 form 5", QuestionPhrases::HalfHoursForms, {6, 30}, 4, {"word_9", "word_3", "word_2", "hour_6"}},
      {"11:45 form 1", QuestionPhrases::QuarterHoursForms, {11, 45}, 0, {"hour_11", "minutes_45"}},
      {"11:45 form 2", QuestionPhrases::QuarterHoursForms, {11, 45}, 1, {"word_10", "word_7", "hour_12"}},
      {"2:15 form 2", QuestionPhrases::QuarterHoursForms, {2, 15}, 1, {"word_10", "word_2", "hour_2"}},
      {"2:15 form 3", QuestionPhrases::QuarterHoursForms, {2, 15}, 2, {"word_10", "word_6", "hour_2"}},
      {"4:05 form 1", QuestionPhrases::FiveMinsForms, {4, 5}, 0, {"hour_4", "fiveminutes"}},
      {"4:05 form 2", QuestionPhrases::FiveMinsForms, {4, 5}, 1, {"minutes_5", "word_4", "word_2", "hour_4"}},
      {"4:40 form 4", QuestionPhrases::FiveMinsForms, {4, 40}, 3, {"minutes_20", "word_4", "word_7", "hour_5"}},
      {"12:55 form 4", QuestionPhrases::FiveMinsForms, {12, 55}, 3, {"minutes_5", "word_4", "word_7", "hour_1"}},
      {"8:35 form 3", QuestionPhrases::FiveMinsForms, {8, 35}, 2, {"minutes_35", "word_4", "word_6", "hour_8"}},
  };
  for (const Case& c : cases) {
    const std::vector<Form> forms = c.forms(c.task);
    // Stops the test before the index below could run past the end; a mere mismatch of clips lets
    // the remaining rows run.
    ASSERT_LT(c.form, forms.size()) << c.what;
    EXPECT_EQ(forms[c.form], c.clips) << c.what;
  }
}

TEST(QuestionPhrasesTest, HowManyFormsEachTaskHas) {
  EXPECT_EQ(QuestionPhrases::HoursForms({7, 0}).size(), 1u);
  EXPECT_EQ(QuestionPhrases::HalfHoursForms({7, 30}).size(), 7u);
  EXPECT_EQ(QuestionPhrases::QuarterHoursForms({7, 45}).size(), 2u);
  EXPECT_EQ(QuestionPhrases::QuarterHoursForms({7, 15}).size(), 3u);
  for (std::uint32_t m = 5; m < 60; m += 5) {
    // The extra form starts at 35: 30 itself still has three.
    EXPECT_EQ(QuestionPhrases::FiveMinsForms({7, m}).size(), m > 30 ? 4u : 3u) << m;
  }
}

TEST(QuestionPhrasesTest, ComposingGivesOneOpeningFirstAndEveryFormInTime) {
  engine::Random random(11);
  const std::vector<std::string> intros = QuestionPhrases::DefaultIntroSounds();
  const std::vector<Form> forms = QuestionPhrases::HalfHoursForms({12, 30});
  const std::vector<Form> expected = Prefixed(forms);

  std::set<std::string> openings;
  std::set<Form> seen;
  // With seven forms drawn evenly, the chance that 400 rounds miss a given one is negligible, so
  // the size checks after the loop can ask for full coverage.
  for (int i = 0; i < 400; ++i) {
    const std::vector<std::string> line = QuestionPhrases::Compose(forms, intros, random);
    // front() and begin() + 1 below need at least one element.
    ASSERT_FALSE(line.empty());
    openings.insert(line.front());
    const Form rest(line.begin() + 1, line.end());
    EXPECT_NE(std::find(expected.begin(), expected.end(), rest), expected.end());
    // The rest of the line has to match a form, and the forms hold no command clip, so the single
    // one counted here must be the first element.
    EXPECT_EQ(std::count_if(line.begin(), line.end(), [](const std::string& n) { return n.find("command_") != std::string::npos; }), 1);
    seen.insert(rest);
  }
  // Comparing sizes works as long as the intro list has no duplicates, since the set would merge
  // them.
  EXPECT_EQ(openings.size(), intros.size());
  EXPECT_EQ(seen.size(), forms.size());
}

TEST(QuestionPhrasesTest, WithoutOpeningsThereIsNoneAndTheOneFormIsNotDrawn) {
  engine::Random random(3);
  EXPECT_EQ(QuestionPhrases::Compose(QuestionPhrases::HoursForms({3, 0}), {}, random),
            (std::vector<std::string>{"questions/hour_3", "questions/word_5"}));
  // The generator above has already served one Compose call, so equal streams at the end also show
  // that the call without openings drew nothing.
  engine::Random same(3);
  QuestionPhrases::Compose(QuestionPhrases::HoursForms({3, 0}), {"command_2"}, random);
  // One draw for the opening, none for the form: the streams stay in step.
  same.Range(0, 1);
  EXPECT_EQ(random.Next(), same.Next());
}

}  // namespace
