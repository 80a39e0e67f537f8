#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// Wrapping text to a width counted in characters.
class StringExtendetMethods {
 public:
  static const std::string Newline;

  static std::string WordWrap(std::string_view text, int width);
  // Length of the next line piece starting at pos, at most max characters.
  static int BreakLine(std::string_view text, int pos, int max);
};

}  // namespace tovrin
