/*
 * Feeds argument lists to the command-line parser and checks the options or the error that comes
 * back. The result holds an optional set of options and an error text, and the options are empty
 * when an argument is refused.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using hickory::app::ParseCommandLine;

TEST(CommandLine, ParsesEveryOption) {
  const auto result = ParseCommandLine({"--headless", "--frames", "300", "--seed", "7", "--size", "1024x768",
                                        "--data-dir", "/tmp/d", "--fullscreen", "--screenshot", "s.png",
                                        "--no-splash", "--page", "Kitchen", "--say", "12:30", "--kind", "2",
                                        "--verbose"});
  // Stops the test here on failure, since the lines below dereference the optional; the parser's
  // own message is printed as the reason.
  ASSERT_TRUE(result.options) << result.error;
  const auto& o = *result.options;
  EXPECT_TRUE(o.headless);
  // Frames and seed are dereferenced because they may be unset, unlike the size, which has
  // defaults.
  EXPECT_EQ(*o.frames, 300u);
  EXPECT_EQ(*o.seed, 7u);
  EXPECT_EQ(o.width, 1024);
  EXPECT_EQ(o.height, 768);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_TRUE(o.noSplash);
  EXPECT_EQ(o.page, "Kitchen");
  // The time stays as text; the parser does not turn it into a number.
  EXPECT_EQ(o.say, "12:30");
  EXPECT_EQ(o.sayKind, 2);
  EXPECT_TRUE(o.verbose);
}

TEST(CommandLine, TheRendererIsChosenByTheDisplayUnlessNamed) {
  EXPECT_EQ(ParseCommandLine({}).options->renderer, engine::RendererChoice::Automatic);
  EXPECT_EQ(ParseCommandLine({"--renderer", "auto"}).options->renderer, engine::RendererChoice::Automatic);
  EXPECT_EQ(ParseCommandLine({"--renderer", "gpu"}).options->renderer, engine::RendererChoice::Gpu);
  EXPECT_EQ(ParseCommandLine({"--renderer", "software"}).options->renderer, engine::RendererChoice::Software);
}

TEST(CommandLine, DefaultsToAWindowOf1280x720) {
  const auto result = ParseCommandLine({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->headless);
  EXPECT_EQ(result.options->width, 1280);
  EXPECT_EQ(result.options->height, 720);
}

TEST(CommandLine, BadOptionsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* fragment;
  };
  // A value may be missing, not a number, negative, fractional, out of range or an unknown word.
  // The fragment has to appear somewhere in the error, so the wording around it may change as long
  // as the option is still named.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--size", "1280"}, "--size"},
      {{"--size", "0x720"}, "--size"},
      {{"--size", "99999x720"}, "--size"},
      {{"--seed", "1.5"}, "--seed"},
      {{"--data-dir"}, "--data-dir"},
      {{"--kind", "9"}, "--kind"},
      {{"--renderer", "vulkan"}, "--renderer"},
      {{"--renderer"}, "--renderer"},
  };
  for (const Case& c : cases) {
    const auto result = ParseCommandLine(c.args);
    // Reads the first argument, so a case needs at least one.
    EXPECT_FALSE(result.options) << c.args[0];
    EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
  }
}

}  // namespace
