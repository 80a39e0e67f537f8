#include "TovrinLib/Core/ResourcesHelpers/YAMLParser.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Log.h"

namespace tovrin {

namespace {

// Walks the non-empty lines of a text, cut at every CR and every LF, and
// keeps the line number as an editor would show it, for error lines.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : _text(text) {}

  bool Next(std::string_view& line) {
    while (_position < _text.size()) {
      const std::size_t end = _text.find_first_of("\r\n", _position);
      const std::size_t stop = end == std::string_view::npos ? _text.size() : end;
      line = _text.substr(_position, stop - _position);
      _number = _nextNumber;
      _position = stop;
      SkipLineEnd();
      if (!line.empty()) return true;
    }
    return false;
  }

  int Number() const { return _number; }

 private:
  void SkipLineEnd() {
    if (_position >= _text.size()) return;
    const char c = _text[_position++];
    // CR LF is one line end; a lone CR or LF is one too.
    if (c == '\r' && _position < _text.size() && _text[_position] == '\n') ++_position;
    ++_nextNumber;
  }

  std::string_view _text;
  std::size_t _position = 0;
  int _number = 0;
  int _nextNumber = 1;
};

bool Contains(std::string_view line, std::string_view rule) {
  return line.find(rule) != std::string_view::npos;
}

// Every character of the rule separates pieces, not the rule as a whole: the
// value is the first piece that is left, so "        width: 128" gives 128.
std::string_view ValueOf(std::string_view line, std::string_view rule) {
  const std::size_t start = line.find_first_not_of(rule);
  if (start == std::string_view::npos) return {};
  const std::size_t end = line.find_first_of(rule, start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string_view TrimSpaces(std::string_view text) {
  constexpr std::string_view Spaces = " \t\v\f";
  const std::size_t start = text.find_first_not_of(Spaces);
  if (start == std::string_view::npos) return {};
  const std::size_t end = text.find_last_not_of(Spaces);
  return text.substr(start, end - start + 1);
}

// The text of a number without the spaces around it. from_chars takes a
// leading minus but no plus, and a number may have either.
std::optional<std::string_view> NumberText(std::string_view piece) {
  std::string_view text = TrimSpaces(piece);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  return text;
}

template <typename Number>
std::optional<Number> Convert(std::string_view piece) {
  const std::optional<std::string_view> text = NumberText(piece);
  if (!text) return std::nullopt;
  Number value{};
  const char* const last = text->data() + text->size();
  const auto [end, error] = std::from_chars(text->data(), last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ToWholeNumber(std::string_view piece) {
  return Convert<std::int32_t>(piece);
}

std::optional<float> ToNumber(std::string_view piece) {
  const std::optional<float> value = Convert<float>(piece);
  // "inf" and "nan" convert, but are no pixel counts.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Descriptions may be anything; keep error lines short.
std::string Quoted(std::string_view value) {
  constexpr std::size_t Longest = 40;
  if (value.size() <= Longest) return "\"" + std::string(value) + "\"";
  return "\"" + std::string(value.substr(0, Longest)) + "...\"";
}

std::string_view RuleName(std::string_view rule) { return TrimSpaces(rule.substr(0, rule.find(':'))); }

void LogBadValue(int lineNumber, std::string_view rule, std::string_view value, const char* wanted,
                 std::string_view consequence) {
  engine::Log::Error("YAMLParser: line " + std::to_string(lineNumber) + ": " +
                     std::string(RuleName(rule)) + " value " + Quoted(value) + " is not " + wanted +
                     "; " + std::string(consequence));
}

}  // namespace

std::optional<std::vector<SpriteInfo>> YAMLParser::ParseSpritesRect(std::string_view yamlText) {
  std::vector<SpriteInfo> sprites;
  SpriteInfo current;
  bool inSpriteList = false;

  LineReader lines(yamlText);
  std::string_view line;
  const auto stopAtBadValue = [&](std::string_view rule, std::string_view value, const char* wanted) {
    LogBadValue(lines.Number(), rule, value, wanted,
                "reading stopped after " + std::to_string(sprites.size()) + " sprites");
  };

  // Returns false when the picture declares an empty sprite list.
  const auto enterSpriteList = [&]() {
    if (!Contains(line, spritesParseRule)) return true;
    if (Contains(line, spritesArrayParseRule)) return false;
    inSpriteList = true;
    return true;
  };

  // The rectangle rules, in the order in which they are tried.
  const std::pair<std::string_view, float engine::Rect::*> rectRules[] = {
      {xParseRule, &engine::Rect::x},
      {yParseRule, &engine::Rect::y},
      {widthParseRule, &engine::Rect::width},
      {heightParseRule, &engine::Rect::height},
  };

  while (lines.Next(line)) {
    if (!inSpriteList) {
      if (!enterSpriteList()) return std::nullopt;
      continue;
    }

    if (Contains(line, spritesSize)) {
      const std::string_view value = ValueOf(line, spritesSize);
      const std::optional<float> size = ToNumber(value);
      if (!size) {
        stopAtBadValue(spritesSize, value, "a number");
        return sprites;
      }
      // Said of every sprite of every sheet: a debug line, or start-up would say it hundreds of times.
      engine::Log::Debug("YAMLParser: sprite pixels per unit " + std::string(value));
      current.Size = *size;
      continue;
    }

    if (const std::size_t at = line.find(spritesNameRule); at != std::string_view::npos) {
      current.Name = std::string(line.substr(at + spritesNameRule.size()));
      continue;
    }

    const auto rectRule = std::find_if(std::begin(rectRules), std::end(rectRules),
                                       [&](const auto& rule) { return Contains(line, rule.first); });
    if (rectRule == std::end(rectRules)) {
      if (!enterSpriteList()) return std::nullopt;
      continue;
    }

    const auto& [rule, field] = *rectRule;
    const std::string_view value = ValueOf(line, rule);
    const std::optional<std::int32_t> number = ToWholeNumber(value);
    if (!number) {
      stopAtBadValue(rule, value, "a whole number");
      return sprites;
    }
    current.Rect.*field = static_cast<float>(*number);

    // The height line closes an entry.
    if (rule == heightParseRule) {
      sprites.push_back(std::move(current));
      current = SpriteInfo{};
    }
  }

  return sprites;
}

TextureWrapMode YAMLParser::ParseWrapMode(std::string_view yamlText) {
  LineReader lines(yamlText);
  std::string_view line;
  while (lines.Next(line)) {
    if (!Contains(line, wrapModeParseRule)) continue;
    // Only the first such line counts; one without a number means repeat.
    const std::optional<std::int32_t> mode = ToWholeNumber(ValueOf(line, wrapModeParseRule));
    return mode.value_or(0) != 0 ? TextureWrapMode::Clamp : TextureWrapMode::Repeat;
  }
  return TextureWrapMode::Repeat;
}

float YAMLParser::ParseSpriteSize(std::string_view yamlText) {
  LineReader lines(yamlText);
  std::string_view line;
  while (lines.Next(line)) {
    if (!Contains(line, spritesSize)) continue;
    const std::string_view value = ValueOf(line, spritesSize);
    if (const std::optional<float> size = ToNumber(value)) return *size;
    LogBadValue(lines.Number(), spritesSize, value, "a number",
                "using " + std::to_string(static_cast<int>(DefaultPixelsPerUnit)));
    return DefaultPixelsPerUnit;
  }
  return DefaultPixelsPerUnit;
}

}  // namespace tovrin
