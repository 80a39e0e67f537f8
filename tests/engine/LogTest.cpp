/*
 * Checks what the log hands to a capturing sink and what it echoes to stderr, along with clock
 * stamps and the shortening of long text. A test builds its LogCapture before logging, since it
 * reads back only what arrives while that object lives. Echo level, echo switch and clock are
 * shared by the whole process, so a test that changes one sets it back before its first ASSERT,
 * which could leave the test early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

TEST(Log, SinksReceiveLinesWithLevel) {
  engine::LogCapture capture;
  engine::Log::Info("hello");
  engine::Log::Error("broken thing");
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "hello"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Info), 1u);
}

TEST(Log, DebugLinesReachTheSinksButStderrOnlyWhenAskedFor) {
  engine::LogCapture capture;
  testing::internal::CaptureStderr();
  engine::Log::Debug("step by step");
  engine::Log::SetEchoLevel(engine::LogLevel::Debug);
  engine::Log::Debug("now shown");
  engine::Log::SetEchoLevel(engine::LogLevel::Info);
  // Ends the stderr capture, so it has to follow the last line under test.
  const std::string echoed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(capture.Count(engine::LogLevel::Debug), 2u);
  EXPECT_EQ(echoed.find("step by step"), std::string::npos);
  EXPECT_NE(echoed.find("debug: now shown"), std::string::npos);
}

TEST(Log, ClockStampsTimeAndFrame) {
  engine::LogCapture capture;
  engine::Log::SetClock([](double& time, std::uint64_t& frame) {
    time = 1.5;
    frame = 42;
  });
  engine::Log::Warning("late");
  engine::Log::SetClock(nullptr);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].frame, 42u);
  EXPECT_NE(engine::Log::Format(capture.Lines()[0]).find("#42] warning: late"), std::string::npos);
}

TEST(Log, ExcerptsOfValuesAreShortPrintableAndSayTheirLength) {
  struct Case {
    const char* name;
    std::string value;
    std::size_t maxBytes;
    std::string excerpt;
  };
  // The control-byte value passes its length, 6, because the zero byte inside would otherwise end
  // it. In the last case a limit of 3 falls between the two bytes of one character, so the excerpt
  // backs up to 2 bytes yet still reports all 6.
  const std::vector<Case> cases = {
      {"short", "Shelf1CheeseCount", 80, "Shelf1CheeseCount"},
      {"exactly the limit", "abcd", 4, "abcd"},
      {"long", std::string(5000, 'k'), 4, "kkkk... (5000 bytes)"},
      {"control bytes", std::string("a\nb\0c\x7f", 6), 80, "a\\x0ab\\x00c\\x7f"},
      // U+00E9 is two bytes; the cut never splits it.
      {"cut inside a character", "ab\xC3\xA9" "cd", 3, "ab... (6 bytes)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Log::Excerpt(c.value, c.maxBytes), c.excerpt) << c.name;
  }
}

TEST(Log, ARunawayLineIsCutAndSaysItsLength) {
  engine::LogCapture capture;
  // Keeps the million-byte line out of the test output.
  engine::Log::SetEchoToStderr(false);
  const std::string text = "value " + std::string(1'000'000, 'x');
  engine::Log::Error(text);
  engine::Log::SetEchoToStderr(true);
  ASSERT_EQ(capture.Lines().size(), 1u);
  const std::string& line = capture.Lines()[0].text;
  // The notice may run past the limit: "... (1000006 bytes)" takes 19 of the 32 extra bytes.
  EXPECT_LE(line.size(), engine::Log::MaxLineBytes + 32);
  EXPECT_EQ(line.substr(0, 6), "value ");
  EXPECT_NE(line.find("... (1000006 bytes)"), std::string::npos);
}

}  // namespace
