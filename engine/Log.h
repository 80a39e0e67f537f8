#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines follow a session step by step (each clip that plays); they
// reach the sinks, and stderr only when asked for (SetEchoLevel).
enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  double time = 0.0;       // unscaled seconds since the scene started
  std::uint64_t frame = 0; // frame counter when the line was written
  std::string text;
};

// The engine's log: every line goes to stderr (unless muted, or below the
// echo level) and to each registered sink. Sinks let tests read what the game said.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;
  using SinkId = std::uint64_t;

  static void Debug(std::string_view text);
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // A line longer than MaxLineBytes is cut, and its length is shown.
  static void Write(LogLevel level, std::string_view text);
  static constexpr std::size_t MaxLineBytes = 2000;

  // A value for a message, such as a key or a text read from a file: control
  // bytes escaped, and a value longer than maxBytes cut at a whole UTF-8
  // character and ended with "..." and its length ("abc... (5000 bytes)").
  static std::string Excerpt(std::string_view value, std::size_t maxBytes = MaxExcerptBytes);
  static constexpr std::size_t MaxExcerptBytes = 80;

  static SinkId AddSink(Sink sink);
  static void RemoveSink(SinkId id);

  // Where the time and frame number of each line come from; the scene sets
  // it while it lives.
  using ClockSource = std::function<void(double& time, std::uint64_t& frame)>;
  static void SetClock(ClockSource clock);

  static void SetEchoToStderr(bool echo);
  // The lowest level written to stderr: Info unless told otherwise.
  static void SetEchoLevel(LogLevel level);

  static std::string Format(const LogLine& line);
  static std::string_view LevelName(LogLevel level);
};

// Collects log lines while it lives; the usual way for a test to read the log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return _lines; }
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  std::size_t Count(LogLevel level) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<LogLine> _lines;
  Log::SinkId _id;
};

}  // namespace engine
