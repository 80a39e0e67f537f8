/*
 * Turns messages into log lines and hands them to stderr and to the registered sinks. The four
 * level calls meet in Write, which drops a line nobody wants, cuts a long one, stamps it from the
 * clock, echoes it and then calls the sinks. Sinks, clock and echo settings share one state for
 * the whole process. LogCapture is itself a sink that stores its lines.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct LogState {
  std::vector<std::pair<Log::SinkId, Log::Sink>> sinks;
  // Ids only grow, so the id of a removed sink does not come to name a later one.
  Log::SinkId nextId = 1;
  Log::ClockSource clock;
  bool echo = true;
  LogLevel echoLevel = LogLevel::Info;
};

// Built on first use, so a static object elsewhere may log while it is being constructed.
LogState& State() {
  static LogState state;
  return state;
}

// Where to cut text so that no UTF-8 sequence is split: at most `limit`.
std::size_t CutPoint(std::string_view text, std::size_t limit) {
  if (limit >= text.size()) return text.size();
  // text[end] is the first byte left out; while that is a continuation byte, the cut would split a
  // character. With bytes 61 C3 A9 and limit 2 it steps from A9 back to C3 and keeps only 61.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

std::string LengthNote(std::size_t bytes) { return "... (" + std::to_string(bytes) + " bytes)"; }

}  // namespace

// maxBytes counts bytes of the value, not of the result: an escape such as \x0a makes four of one,
// and the length note comes on top.
std::string Log::Excerpt(std::string_view value, std::size_t maxBytes) {
  const std::size_t end = CutPoint(value, maxBytes);
  std::string text;
  text.reserve(end + 16);
  for (const char c : value.substr(0, end)) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass as control bytes
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  if (end < value.size()) text += LengthNote(value.size());
  return text;
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  const bool echo = state.echo && level >= state.echoLevel;
  if (!echo && state.sinks.empty()) return;
  // One runaway value must not flood the log or its readers.
  LogLine line{level, 0.0, 0, std::string(text.substr(0, CutPoint(text, MaxLineBytes)))};
  if (line.text.size() < text.size()) line.text += LengthNote(text.size());
  if (state.clock) state.clock(line.time, line.frame);

  if (echo) {
    const std::string formatted = Format(line);
    std::fprintf(stderr, "%s\n", formatted.c_str());
  }

  // A sink may add or remove sinks; walk a copy of the ids.
  const auto sinks = state.sinks;
  for (const auto& [id, sink] : sinks) sink(line);
}

Log::SinkId Log::AddSink(Sink sink) {
  LogState& state = State();
  const SinkId id = state.nextId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(SinkId id) {
  auto& sinks = State().sinks;
  sinks.erase(std::remove_if(sinks.begin(), sinks.end(),
                             [id](const auto& entry) { return entry.first == id; }),
              sinks.end());
}

void Log::SetClock(ClockSource clock) { State().clock = std::move(clock); }

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

void Log::SetEchoLevel(LogLevel level) { State().echoLevel = level; }

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

std::string Log::Format(const LogLine& line) {
  char prefix[64];
  // Time 12.5, frame 750 and Info give "[   12.500s #750] info: ". data() serves as a C string
  // because LevelName returns whole literals.
  std::snprintf(prefix, sizeof prefix, "[%9.3fs #%llu] %s: ", line.time,
                static_cast<unsigned long long>(line.frame), LevelName(line.level).data());
  return prefix + line.text;
}

// The sink holds this object's address, so a capture must stay where it is; _lines is declared
// before _id and so exists before the first line can arrive.
LogCapture::LogCapture()
    : _id(Log::AddSink([this](const LogLine& line) { _lines.push_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(_id); }

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
    return line.text.find(fragment) != std::string::npos;
  });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

std::size_t LogCapture::Count(LogLevel level) const {
  return static_cast<std::size_t>(std::count_if(
      _lines.begin(), _lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
