#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The one duration type for time spans across the code base.
using Duration = std::chrono::milliseconds;

// Seconds to a time span, rounded to the nearest whole millisecond.
inline Duration SecondsToDuration(double seconds) {
  return Duration(static_cast<std::int64_t>(seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5)));
}
inline double DurationToSeconds(Duration d) { return static_cast<double>(d.count()) / 1000.0; }

// The scene's clocks. Everything but the wall clock advances only when the
// scene steps a frame, so headless runs are deterministic.
class Time {
 public:
  static constexpr double kFixedStep = 0.02;
  static constexpr int kMaxFixedStepsPerFrame = 5;

  double DeltaTime() const { return _inFixedStep ? kFixedStep : _deltaTime; }
  double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  double FixedDeltaTime() const { return kFixedStep; }
  double Now() const { return _inFixedStep ? _fixedTime : _time; }  // scaled seconds
  double UnscaledNow() const { return _unscaledTime; }
  double FixedTime() const { return _fixedTime; }
  std::uint64_t FrameCount() const { return _frameCount; }
  double TimeScale() const { return _timeScale; }
  void SetTimeScale(double scale) { _timeScale = scale < 0.0 ? 0.0 : scale; }
  bool InFixedStep() const { return _inFixedStep; }

  // Seconds of real time since this clock was made; not deterministic.
  double WallClock() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
  }

 private:
  friend class Scene;

  double _deltaTime = 0.0;
  double _unscaledDeltaTime = 0.0;
  double _time = 0.0;
  double _unscaledTime = 0.0;
  double _fixedTime = 0.0;
  double _fixedAccumulator = 0.0;
  double _timeScale = 1.0;
  std::uint64_t _frameCount = 0;
  bool _inFixedStep = false;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace engine
