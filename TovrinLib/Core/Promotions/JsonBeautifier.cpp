/*
 * Indents JSON in one pass over its characters without parsing it, tracking only the nesting depth
 * and whether the position is inside a string.
 */
#include "TovrinLib/Core/Promotions/JsonBeautifier.h"

namespace tovrin {

namespace {

void NewLine(std::string& out, int indent) {
  out += '\n';
  for (int i = 0; i < indent; ++i) out += JsonBeautifier::INDENT_STRING;
}

}  // namespace

std::string JsonBeautifier::FormatJson(std::string_view str) {
  std::string out;
  out.reserve(str.size() * 2);
  int indent = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < str.size(); ++i) {
    const char ch = str[i];
    switch (ch) {
      case '{':
      case '[':
        out += ch;
        // Empty brackets are not special: "{}" gives the opener, a line of four blanks, then the
        // closer on its own line.
        if (!quoted) NewLine(out, ++indent);
        break;
      case '}':
      case ']':
        // An unbalanced closer stays at the margin instead of going below it.
        if (!quoted) NewLine(out, indent = indent > 0 ? indent - 1 : 0);
        out += ch;
        break;
      case '"': {
        out += ch;
        // Only an even run of backslashes leaves the quote active: after one it is escaped, after
        // two they escape each other and the string ends.
        std::size_t backslashes = 0;
        while (backslashes < i && str[i - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) quoted = !quoted;
        break;
      }
      case ',':
        out += ch;
        if (!quoted) NewLine(out, indent);
        break;
      case ':':
        out += ch;
        if (!quoted) out += ' ';
        break;
      default:
        out += ch;
    }
  }
  return out;
}

}  // namespace tovrin
