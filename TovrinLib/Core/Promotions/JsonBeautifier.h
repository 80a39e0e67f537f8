#pragma once

#include <string>
#include <string_view>

namespace tovrin {

// Indents a compact JSON text for reading in the log.
class JsonBeautifier {
 public:
  static constexpr std::string_view INDENT_STRING = "    ";

  // One line per member and element, four blanks a level, ": " after keys;
  // text inside strings is copied as it is.
  static std::string FormatJson(std::string_view str);
};

}  // namespace tovrin
