/*
 * Gathers the names of recorded clips as compile-time string views, with the counts that bound a
 * random choice among the numbered ones. A caller builds a std::string from a constant, appends a
 * number where the constant is only a beginning, and hands the result to the media player.
 * MediaPlayer::PlayCorrectSound, for example, joins "VoiceOvers/Praise" and 3 into
 * "VoiceOvers/Praise3". There is no state and no order of calls, but the constants, the array that
 * lists them and the counts are kept in step by hand.
 */
#pragma once

#include <array>
#include <string_view>

namespace hickory {

// The game's fixed sound paths, below the sound folder "Sounds/". Those whose
// names end in "Folder" are prefixes that the code completes with a number or
// a text, except SoundDigitalIntroFolder, which is a clip name as it stands.
struct GameConsts {
  // These views point at string literals, so they stay valid for the whole run. Code that needs a
  // std::string has to build one explicitly, as Mouse::EatAnimation does with
  // SoundMouseEatingCheese. A constant added here needs its own entry in All, because nothing
  // derives that array from the declarations.
  static constexpr std::string_view SoundCheeseExposed = "VoiceOvers/cheesesexposed";
  static constexpr std::string_view SoundTime1 = "VoiceOvers/time1";
  static constexpr std::string_view SoundTime2 = "VoiceOvers/time2";
  static constexpr std::string_view SoundTime3 = "VoiceOvers/time3";
  static constexpr std::string_view SoundTime4 = "VoiceOvers/time4";
  // Spaces, dots, capitals and the & sign belong to the names: this one begins with "act.1" while
  // others begin with "Act.1". Evening them out would produce different names.
  static constexpr std::string_view SoundJarCoverSlideOff = "SoundsEffects/act.1 jar cover slide off";
  static constexpr std::string_view SoundTakeItemClick = "SoundsEffects/Act.1&2&3 take item click";
  static constexpr std::string_view SoundCheeseDroped = "SoundsEffects/Act.2 cheese drop";
  static constexpr std::string_view SoundBaloonExplode = "SoundsEffects/Act.2 baloon explode";
  static constexpr std::string_view SoundInsertFinalCoin = "SoundsEffects/Act.3 insert final coin";
  static constexpr std::string_view SoundInsertCoin = "SoundsEffects/Act.3 insert coin";
  static constexpr std::string_view SoundDrawerWithBatteryOpen = "SoundsEffects/act.4 drawer with battery open";
  static constexpr std::string_view SoundLiftRaise = "SoundsEffects/Act.4 lift raise";
  static constexpr std::string_view SoundBatteryInsert = "SoundsEffects/act.4 battery insert";
  static constexpr std::string_view SoundSuccessInSettingTime =
      "SoundsEffects/Act.all success in setting the correct time";
  // The word "(looped)" is only text in the name and sets no playback mode.
  static constexpr std::string_view SoundClockArrowsRotate = "SoundsEffects/Act.1&2&3&4 clock arrows rotate (looped)";
  static constexpr std::string_view SoundClockArrowsRotate2 =
      "SoundsEffects/Act.1&2&3&4 clock arrows rotate (looped) 2";
  static constexpr std::string_view SoundDigitalClockButton = "SoundsEffects/Act.DigitalClockok button";
  static constexpr std::string_view SoundSafeHandleRotate = "SoundsEffects/Act.3 safe handle rotate";
  static constexpr std::string_view SoundMouseEatingCheese = "SoundsEffects/mouse eating chewing the cheese";
  static constexpr std::string_view SoundDoorOpens = "SoundsEffects/Act.3 door opens";
  // An X in the identifier stands where the clip name has an underscore: SoundIntro1X1 is
  // "intro1_1" and SoundTasks2X3 is "task2_3".
  static constexpr std::string_view SoundIntro1X1 = "VoiceOvers/intro1_1";
  static constexpr std::string_view SoundIntro2X1 = "VoiceOvers/intro2_1";
  static constexpr std::string_view SoundIntro3X1 = "VoiceOvers/intro3_1";
  static constexpr std::string_view SoundIntro4X1 = "VoiceOvers/intro4_1";
  static constexpr std::string_view SoundTasks1X1 = "VoiceOvers/task1_1";
  static constexpr std::string_view SoundTasks1X2 = "VoiceOvers/task1_2";
  static constexpr std::string_view SoundTasks1X3 = "VoiceOvers/task1_3";
  static constexpr std::string_view SoundTasks2X1 = "VoiceOvers/task2_1";
  static constexpr std::string_view SoundTasks2X2 = "VoiceOvers/task2_2";
  static constexpr std::string_view SoundTasks2X3 = "VoiceOvers/task2_3";
  static constexpr std::string_view SoundTasks3X1 = "VoiceOvers/task3_1";
  static constexpr std::string_view SoundTasks3X2 = "VoiceOvers/task3_2";
  static constexpr std::string_view SoundTasks3X3 = "VoiceOvers/task3_3";
  static constexpr std::string_view SoundTasks4X1 = "VoiceOvers/task4_1";
  static constexpr std::string_view SoundTasks4X2 = "VoiceOvers/task4_2";
  static constexpr std::string_view SoundTasks4X3 = "VoiceOvers/task4_3";
  // The number follows directly, with no separator, and counts from 1: "VoiceOvers/Incorrect" and
  // 2 give "VoiceOvers/Incorrect2".
  static constexpr std::string_view SoundIncorectFolder = "VoiceOvers/Incorrect";
  static constexpr std::string_view SoundCorrectFolder = "VoiceOvers/Praise";
  // Ends in a slash, so a clip name can be appended as it is. MediaPlayer::QuestionsFolder holds
  // the same text separately, so a change has to be made in both places.
  static constexpr std::string_view SoundQuestionsFolder = "questions/";
  static constexpr std::string_view SoundIntro = "VoiceOvers/intro";
  static constexpr std::string_view SoundDigitalFolder = "VoiceOvers/digital";
  static constexpr std::string_view SoundDigitalIntroFolder = "VoiceOvers/digital_intro";

  // Every path above, for checks that walk them all.
  static constexpr std::string_view All[] = {
      SoundCheeseExposed,
      SoundTime1,
      SoundTime2,
      SoundTime3,
      SoundTime4,
      SoundJarCoverSlideOff,
      SoundTakeItemClick,
      SoundCheeseDroped,
      SoundBaloonExplode,
      SoundInsertFinalCoin,
      SoundInsertCoin,
      SoundDrawerWithBatteryOpen,
      SoundLiftRaise,
      SoundBatteryInsert,
      SoundSuccessInSettingTime,
      SoundClockArrowsRotate,
      SoundClockArrowsRotate2,
      SoundDigitalClockButton,
      SoundSafeHandleRotate,
      SoundMouseEatingCheese,
      SoundDoorOpens,
      SoundIntro1X1,
      SoundIntro2X1,
      SoundIntro3X1,
      SoundIntro4X1,
      SoundTasks1X1,
      SoundTasks1X2,
      SoundTasks1X3,
      SoundTasks2X1,
      SoundTasks2X2,
      SoundTasks2X3,
      SoundTasks3X1,
      SoundTasks3X2,
      SoundTasks3X3,
      SoundTasks4X1,
      SoundTasks4X2,
      SoundTasks4X3,
      SoundIncorectFolder,
      SoundCorrectFolder,
      SoundQuestionsFolder,
      SoundIntro,
      SoundDigitalFolder,
      SoundDigitalIntroFolder,
  };

  // How many of each numbered clip exist: Praise1..7, Incorrect1..3.
  static constexpr int CorrectSoundsCount = 7;
  // PlayIncorrectSound draws from 1 up to but not including this count plus one, so 3 gives the
  // numbers 1 to 3. Raise it only together with a new clip, or a draw can name a clip that does
  // not exist.
  static constexpr int IncorrectSoundsCount = 3;
};

}  // namespace hickory
