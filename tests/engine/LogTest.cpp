#include <gtest/gtest.h>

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

}  // namespace
