/*
 * Checks the options layer on an in-memory key-value store. An option is kept as two entries, its
 * value and the name of its kind, so many tests use one side to check the other: they save through
 * the options and look at the raw entries, or write raw entries and read them through the options.
 * The fixture also captures the log, because the layer answers bad data with a default and a log
 * line instead of a failure. Which level is logged, or that nothing is, belongs to the expected
 * behaviour.
 */
#include <gtest/gtest.h>

#include <limits>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TovrinLib/Core/LocalStorage/DateTime.h"
#include "TovrinLib/Core/LocalStorage/OptionValue.h"
#include "TovrinLib/Core/LocalStorage/OptionsProviderBase.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

using tovrin::DateTime;
using tovrin::DateTimeKind;
using tovrin::OptionValue;
using std::chrono::minutes;

// Opens the protected surface that the game's own options build on.
class TestOptions : public tovrin::OptionsProviderBase {
 public:
  explicit TestOptions(engine::KeyValueStore& store) : OptionsProviderBase(store) {}
  using OptionsProviderBase::GetValueOrDefault;
  using OptionsProviderBase::GetValueOrDefaultAs;
  using OptionsProviderBase::LoadDateTime;
  using OptionsProviderBase::OnPropertyChanged;
  using OptionsProviderBase::PropKey;
  using OptionsProviderBase::Save;
  using OptionsProviderBase::SaveDateTime;
  using OptionsProviderBase::TypeKey;
};

class OptionsProviderBaseTest : public ::testing::Test {
 protected:
  // Has to come before _options, which is built on a reference to this store.
  std::unique_ptr<engine::KeyValueStore> _store = engine::KeyValueStore::OpenInMemory();
  TestOptions _options{*_store};
  engine::LogCapture _log;
};

// Dereferences the result unchecked, so callers must pass an hour from 0 to 23 and a valid offset.
// The odd fraction makes a lost digit show up in comparisons.
DateTime Moment(int hour, minutes offset) {
  return *DateTime::FromParts(2026, 12, 23, hour, 15, 0, 1234567, DateTimeKind::Local, offset);
}

TEST_F(OptionsProviderBaseTest, AFreshStoreReadsTheDefaults) {
  EXPECT_EQ(_options.LaunchCount(), 0);
  EXPECT_FALSE(_options.MbRateWasShowed());
  // This flag defaults to true, unlike the others read here, and an empty id is accepted as well.
  EXPECT_TRUE(_options.IsShowNotificationLater("notification_7"));
  EXPECT_TRUE(_options.IsShowNotificationLater(""));
  EXPECT_FALSE(_options.IsPromoShown("AnyApp"));
  EXPECT_TRUE(_log.Lines().empty());
  // Reading wrote nothing.
  EXPECT_FALSE(_store->HasKey("LaunchCountValue"));
  EXPECT_FALSE(_store->HasKey("LaunchCountType"));
}

TEST_F(OptionsProviderBaseTest, TheLaunchCountRisesByOneAndStopsAtItsLargestValue) {
  _options.IncrementLaunchCount();
  _options.IncrementLaunchCount();
  EXPECT_EQ(_options.LaunchCount(), 2);
  EXPECT_EQ(_store->GetString("LaunchCountType"), "Int");

  // One more would overflow a signed 32-bit integer, so the increment has to leave the largest
  // value as it is.
  _options.SetLaunchCount(std::numeric_limits<std::int32_t>::max());
  _options.IncrementLaunchCount();
  EXPECT_EQ(_options.LaunchCount(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(OptionsProviderBaseTest, AnOptionIsTwoEntries) {
  EXPECT_EQ(TestOptions::PropKey("LaunchCount"), "LaunchCountValue");
  EXPECT_EQ(TestOptions::TypeKey("LaunchCount"), "LaunchCountType");

  _options.SetLaunchCount(_options.LaunchCount() + 1);
  _options.SetLaunchCount(_options.LaunchCount() + 1);
  EXPECT_EQ(_store->GetInt("LaunchCountValue"), 2);
  EXPECT_EQ(_store->GetString("LaunchCountType"), "Int");
  EXPECT_EQ(_options.LaunchCount(), 2);

  _options.SetMbRateWasShowed(true);
  // A boolean shares the integer encoding, 1 or 0; only the kind entry tells it from an Int.
  EXPECT_EQ(_store->GetInt("MBRateWasShowedValue"), 1);
  // The stored name spells MB in capitals, unlike the method. Entries are found by this exact
  // text, so another spelling would leave saved values unread.
  EXPECT_EQ(_store->GetString("MBRateWasShowedType"), "Boolean");
  EXPECT_TRUE(_options.MbRateWasShowed());
}

TEST_F(OptionsProviderBaseTest, EachKindIsStoredInItsEncodingAndReadBackInItsKind) {
  struct Case {
    const char* name;
    OptionValue saved;
    OptionValue read;
    const char* kind;
    // Looks at the raw value entry, so an encoding that is wrong in the same way on writing and
    // reading cannot pass unnoticed.
    std::function<void(const engine::KeyValueStore&)> expectValueEntry;
  };
  // No row expects the fallback -99, so a missing entry cannot pass as a stored one.
  const auto intEntry = [](std::int32_t expected) {
    return [expected](const engine::KeyValueStore& store) {
      EXPECT_EQ(store.GetInt("OptValue", -99), expected);
    };
  };
  // The fallback matters for the empty string row: an entry holding "" passes, whereas a missing
  // one gives "(none)".
  const auto textEntry = [](std::string expected) {
    return [expected](const engine::KeyValueStore& store) {
      EXPECT_EQ(store.GetString("OptValue", "(none)"), expected);
    };
  };
  const DateTime moment = Moment(22, minutes{120});
  // Where saved and read differ, the kind is widened: an int16 comes back as an int32. A lone
  // surrogate has no valid UTF-8 form, but it must survive as the three bytes that the general bit
  // pattern gives for D83D: ED, A0, BD.
  const std::vector<Case> cases = {
      {"int", std::int32_t{-42}, std::int32_t{-42}, "Int", intEntry(-42)},
      {"int16 is widened", std::int16_t{-5}, std::int32_t{-5}, "Int", intEntry(-5)},
      {"float", 0.1f, 0.1f, "Float",
       [](const engine::KeyValueStore& store) { EXPECT_EQ(store.GetFloat("OptValue"), 0.1f); }},
      {"string", std::string("it's \"\U0001F9C0\""), std::string("it's \"\U0001F9C0\""), "String",
       textEntry("it's \"\U0001F9C0\"")},
      {"empty string", std::string(), std::string(), "String", textEntry("")},
      {"true", true, true, "Boolean", intEntry(1)},
      {"false", false, false, "Boolean", intEntry(0)},
      {"ascii char", u'A', u'A', "Char", textEntry("A")},
      {"accented char", u'\u00E9', u'\u00E9', "Char", textEntry("\u00E9")},
      {"lone surrogate", u'\xD83D', u'\xD83D', "Char", textEntry("\xED\xA0\xBD")},
      {"date", moment, moment, "DateTime", textEntry("2026-12-23T22:15:00.1234567+02:00")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows overwrite the same option, so each save must replace the kind entry along with the
    // value; a stale kind would make the next value read wrongly.
    _options.Save("Opt", c.saved);
    EXPECT_EQ(_store->GetString("OptType"), c.kind);
    c.expectValueEntry(*_store);
    // The default is a text that no row expects, so falling back to it is visible as a failure.
    EXPECT_EQ(_options.GetValueOrDefault("Opt", std::string("default")), c.read);
  }
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(OptionsProviderBaseTest, SavingNoValueWritesNothing) {
  _options.Save("Opt", OptionValue());
  EXPECT_FALSE(_store->HasKey("OptValue"));
  EXPECT_FALSE(_store->HasKey("OptType"));

  _options.Save("Opt", std::int32_t{3});
  // Saving no value is not a way to delete: the 3 saved before must still be there.
  _options.Save("Opt", OptionValue());
  EXPECT_EQ(_options.GetValueOrDefault("Opt", OptionValue()), OptionValue(std::int32_t{3}));
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(OptionsProviderBaseTest, MissingHalfWrittenOrUntypedOptionsReadTheirDefault) {
  struct Case {
    const char* name;
    std::function<void(engine::KeyValueStore&)> write;
  };
  const std::vector<Case> cases = {
      {"nothing", [](engine::KeyValueStore&) {}},
      {"value without kind", [](engine::KeyValueStore& s) { s.SetInt("OptValue", 1); }},
      {"kind without value", [](engine::KeyValueStore& s) { s.SetString("OptType", "Boolean"); }},
      {"empty kind",
       [](engine::KeyValueStore& s) {
         s.SetInt("OptValue", 1);
         s.SetString("OptType", "");
       }},
      {"kind entry that is no text",
       [](engine::KeyValueStore& s) {
         s.SetInt("OptValue", 1);
         s.SetInt("OptType", 7);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the 1 left by "value without kind" would join the "Boolean" written by "kind
    // without value" and make a complete option.
    _store->DeleteAll();
    c.write(*_store);
    EXPECT_EQ(_options.GetValueOrDefault("Opt", std::string("default")),
              OptionValue(std::string("default")));
    EXPECT_TRUE(_options.GetValueOrDefaultAs<bool>("Opt", true));
  }
  // An incomplete option counts as absent, not as an error, so nothing is logged; compare the
  // unknown kinds further down.
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(OptionsProviderBaseTest, FalseIsStoredNotForgotten) {
  _options.ShowNotificationLater("notification_3", false);
  // The fallback -1 tells a stored 0 from a missing entry. The difference matters because a
  // missing entry reads as true, so a false that was not written would be lost.
  EXPECT_EQ(_store->GetInt("NotificationLaternotification_3Value", -1), 0);
  EXPECT_EQ(_store->GetString("NotificationLaternotification_3Type"), "Boolean");
  EXPECT_FALSE(_options.IsShowNotificationLater("notification_3"));
  EXPECT_TRUE(_options.IsShowNotificationLater("notification_4"));

  _options.ShowNotificationLater("notification_3", true);
  EXPECT_TRUE(_options.IsShowNotificationLater("notification_3"));
}

TEST_F(OptionsProviderBaseTest, ABooleanIsTrueOnlyForOne) {
  // The default passed below is true, so the false expected for 0, 2 and -1 can only come from the
  // stored number.
  for (const std::int32_t stored : {0, 1, 2, -1}) {
    _store->SetInt("OptValue", stored);
    _store->SetString("OptType", "Boolean");
    EXPECT_EQ(_options.GetValueOrDefaultAs<bool>("Opt", true), stored == 1) << stored;
  }
}

TEST_F(OptionsProviderBaseTest, AnUnknownKindIsAnErrorAndReadsTheDefault) {
  // Kind names are matched exactly, including case and spaces; "Int" is the accepted spelling that
  // three of these come close to.
  for (const char* kind : {"int", "Integer", " Int", "boolean", "Double"}) {
    SCOPED_TRACE(kind);
    // Starts each kind with an empty log, so the single line counted below is its own.
    _log.Clear();
    _store->SetInt("OptValue", 5);
    _store->SetString("OptType", kind);
    EXPECT_EQ(_options.GetValueOrDefault("Opt", std::int32_t{9}), OptionValue(std::int32_t{9}));
    // Stops the test when the log is empty, since the next lines index its first entry.
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(_log.Lines()[0].text,
              std::string("GetValueOrDefault: typeName ") + kind + " is not suported.");
  }
}

TEST_F(OptionsProviderBaseTest, AValueOfAnotherKindThanExpectedReadsTheDefault) {
  // The option itself is well formed, but LaunchCount expects an integer. It reads as 0, and the
  // warning must name the option.
  _options.Save("LaunchCount", std::string("seven"));
  EXPECT_EQ(_options.LaunchCount(), 0);
  EXPECT_TRUE(_log.Contains(engine::LogLevel::Warning, "LaunchCount"));
}

TEST_F(OptionsProviderBaseTest, ACharIsTheFirstCodeUnitOfItsText) {
  struct Case {
    std::string text;
    OptionValue read;
  };
  // The mouse is U+1F42D. Less 0x10000 that is 0xF42D, whose upper ten bits are 0x3D, and 0xD800 +
  // 0x3D gives D83D. The byte FF cannot occur in UTF-8 and becomes U+FFFD; an empty text has no
  // first unit, so the default is read.
  const std::vector<Case> cases = {
      {"abc", u'a'},
      {"\u00E9t\u00E9", u'\u00E9'},
      {"\U0001F42D", u'\xD83D'},  // the high half of the mouse's surrogate pair
      {"\xFF", u'\uFFFD'},
      {"", std::string("default")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Written directly to the store, because saving a char would produce the text of one code unit
    // only.
    _store->SetString("OptValue", c.text);
    _store->SetString("OptType", "Char");
    EXPECT_EQ(_options.GetValueOrDefault("Opt", std::string("default")), c.read);
  }
}

TEST_F(OptionsProviderBaseTest, AMomentReadsBackAsTheSameInstantWithItsOffset) {
  // At -330 minutes, 09:15 is 14:45 UTC. The offset has to come back as saved and must not be
  // replaced by that of the machine's zone.
  for (const minutes offset : {minutes{60}, minutes{-330}, minutes{0}}) {
    const DateTime saved = Moment(9, offset);
    _options.SaveDateTime("Moment", saved);
    const DateTime loaded = _options.LoadDateTime("Moment");
    EXPECT_EQ(loaded, saved);
    EXPECT_TRUE(loaded.IsSameInstant(saved));
    EXPECT_EQ(loaded.Offset(), offset);
  }
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(OptionsProviderBaseTest, AnOlderDateTextIsReadWithAWarning) {
  // The strict round-trip form refuses this text, so it has to go through the legacy parser. 10:15
  // PM becomes 22:15, and since the text names no zone, the result prints without an offset.
  _store->SetString("MomentValue", "12/23/2026 10:15:00 PM");
  _store->SetString("MomentType", "DateTime");

  const DateTime loaded = _options.GetValueOrDefaultAs<DateTime>("Moment", DateTime());
  EXPECT_EQ(loaded.ToRoundTripString(), "2026-12-23T22:15:00.0000000");
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_EQ(_log.Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(_log.Lines()[0].text,
            "Loaded legacy DateTime \u201C12/23/2026 10:15:00 PM\u201D for key Moment");
}

TEST_F(OptionsProviderBaseTest, ATextThatIsNoDateReadsAsNowAndStays) {
  _store->SetString("MomentValue", "no date");
  _store->SetString("MomentType", "DateTime");

  // The two readings enclose the load, so the substituted time must lie between them. The bounds
  // are inclusive because the clock may not advance between calls.
  const DateTime before = DateTime::Now();
  const DateTime loaded = _options.LoadDateTime("Moment");
  const DateTime after = DateTime::Now();
  EXPECT_EQ(loaded.Kind(), DateTimeKind::Local);
  EXPECT_GE(loaded.UtcTicks(), before.UtcTicks());
  EXPECT_LE(loaded.UtcTicks(), after.UtcTicks());
  ASSERT_EQ(_log.Lines().size(), 1u);
  EXPECT_EQ(_log.Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(_log.Lines()[0].text,
            "Couldn\u2019t parse DateTime \u201Cno date\u201D for key Moment, returning now()");
  // The substitute is only returned: reading must not overwrite the text that could not be parsed.
  EXPECT_EQ(_store->GetString("MomentValue"), "no date");
}

TEST_F(OptionsProviderBaseTest, TheFirstLaunchIsFixedByItsFirstReading) {
  const DateTime before = DateTime::Now();
  // Unlike the reads of a fresh store tested above, this one writes: it stores the current time as
  // the first launch.
  const DateTime first = _options.FirstLaunch();
  EXPECT_TRUE(_store->HasKey("FirstLaunchValue"));
  EXPECT_EQ(_store->GetString("FirstLaunchType"), "DateTime");
  EXPECT_EQ(first.Kind(), DateTimeKind::Local);
  EXPECT_GE(first.UtcTicks(), before.UtcTicks());

  // Holds to the last tick, because the stored text keeps seven fraction digits.
  EXPECT_EQ(_options.FirstLaunch(), first);
  // A second object on the same store has to give the same moment, which shows that the value
  // comes from the store and not from a member of the first object.
  TestOptions later(*_store);
  EXPECT_EQ(later.FirstLaunch(), first);
  EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(OptionsProviderBaseTest, APromotionMarkBelongsToItsName) {
  _options.MarkPromoAsShown("X");
  EXPECT_TRUE(_options.IsPromoShown("X"));
  EXPECT_FALSE(_options.IsPromoShown("Y"));
  // The name is built into the key, as in PromotionXValue, so a longer name that begins with X is
  // a different option.
  EXPECT_FALSE(_options.IsPromoShown("XX"));
  EXPECT_EQ(_store->GetInt("PromotionXValue"), 1);
  EXPECT_EQ(_store->GetString("PromotionXType"), "Boolean");
}

TEST_F(OptionsProviderBaseTest, PropertyChangedReachesItsListenersInOrder) {
  // Raising the event without a listener must simply do nothing.
  _options.OnPropertyChanged("Nobody listens");

  std::vector<std::string> heard;
  _options.PropertyChanged.Add([&](tovrin::OptionsProviderBase& sender, const std::string& name) {
    // Compares addresses, since listeners must receive the very object that raised the event and
    // not a copy.
    EXPECT_EQ(&sender, &_options);
    heard.push_back("first " + name);
  });
  _options.PropertyChanged.Add(
      [&](tovrin::OptionsProviderBase&, const std::string& name) { heard.push_back("second " + name); });

  // The library's own operations stay quiet.
  _options.SetLaunchCount(4);
  _options.MarkPromoAsShown("X");
  // On this fresh store the call also saves a value, so even a read that writes raises no event.
  _options.FirstLaunch();
  EXPECT_TRUE(heard.empty());

  _options.OnPropertyChanged("LaunchCount");
  // One call reaches both listeners, in the order in which they were added.
  EXPECT_EQ(heard, (std::vector<std::string>{"first LaunchCount", "second LaunchCount"}));
}

}  // namespace
