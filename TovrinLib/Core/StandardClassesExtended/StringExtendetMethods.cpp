/*
 * Breaks text into lines no longer than a width. WordWrap walks the text one source line at a time
 * and asks BreakLine where to cut whatever is too long. The cut falls at whitespace where there is
 * some, otherwise in the middle of a word, and the whitespace at a cut is dropped.
 */
#include "TovrinLib/Core/StandardClassesExtended/StringExtendetMethods.h"

#include <cctype>

namespace tovrin {

namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

const std::string StringExtendetMethods::Newline = "\n";

std::string StringExtendetMethods::WordWrap(std::string_view text, int width) {
  if (width <= 0) return std::string(text);

  const int length = static_cast<int>(text.size());
  std::string out;
  int pos = 0;
  while (pos < length) {
    const auto found = text.find(Newline, static_cast<std::size_t>(pos));
    const int eol = found == std::string_view::npos ? length : static_cast<int>(found);
    const int next = found == std::string_view::npos ? length : eol + static_cast<int>(Newline.size());

    if (eol <= pos) {
      out += Newline;
    } else {
      while (pos < eol) {
        int piece = eol - pos;
        if (piece > width) piece = BreakLine(text, pos, width);
        out.append(text.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(piece)));
        out += Newline;
        // The piece is 0 long when only whitespace comes before an overlong word; skipping that
        // whitespace below still moves pos on, so the loop ends.
        pos += piece;
        while (pos < eol && IsSpace(text[static_cast<std::size_t>(pos)])) ++pos;
      }
    }
    pos = next;
  }
  // Every piece got a newline, so the last one has to go.
  return Trim(out);
}

// Needs max characters from pos on, which WordWrap ensures by calling only when more than width
// remain. With "one two three" and max 8, i starts on the space at 7, steps back to 6 and the
// result is 7, "one two".
int StringExtendetMethods::BreakLine(std::string_view text, int pos, int max) {
  auto at = [&](int i) { return text[static_cast<std::size_t>(pos + i)]; };
  int i = max - 1;
  while (i >= 0 && !IsSpace(at(i))) --i;
  if (i < 0) return max;
  while (i >= 0 && IsSpace(at(i))) --i;
  return i + 1;
}

}  // namespace tovrin
