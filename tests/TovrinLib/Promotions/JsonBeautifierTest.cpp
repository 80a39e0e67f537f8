#include <gtest/gtest.h>

#include <string>

#include "TovrinLib/Core/Promotions/JsonBeautifier.h"

namespace {

TEST(JsonBeautifierTest, IndentsMembersAndElementsAndCopiesStrings) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {R"({"a":[1,2]})", "{\n    \"a\": [\n        1,\n        2\n    ]\n}"},
      // Colons, commas and brackets inside strings stay as they are, escaped quotes too.
      {R"({"k:,{":"v\"[,]"})", "{\n    \"k:,{\": \"v\\\"[,]\"\n}"},
      // An escaped backslash ends before the quote, which then closes the string.
      {R"(["a\\",1])", "[\n    \"a\\\\\",\n    1\n]"},
      {"{}", "{\n    \n}"},
      // More closers than openers stay at the margin.
      {"]]", "\n]\n]"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(tovrin::JsonBeautifier::FormatJson(c.in), c.out) << c.in;
}

}  // namespace
