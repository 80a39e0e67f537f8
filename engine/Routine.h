#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Scene;

enum class RoutineWait { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

// A routine: a C++20 coroutine started on a component with
// Component::StartRoutine. It runs at once up to its first co_await, and the
// scene resumes it as its wait ends. It stops when its object is deactivated
// or destroyed, or through its RoutineHandle.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds(0.5);
//     ...
//   }
class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    double seconds = 0.0;
    std::function<bool()> until;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

// What a routine can wait for. The waits that take a time have constructors,
// so that WaitForSeconds(s) compiles where parenthesised aggregate
// initialisation does not (older clang, as phone toolchains ship).
struct WaitForSeconds {  // scaled game time
  WaitForSeconds(double s) : seconds(s) {}  // NOLINT: implicit, as a time is what it is
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = RoutineWait::Seconds;
    handle.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitForRealSeconds {  // unscaled time
  WaitForRealSeconds(double s) : seconds(s) {}  // NOLINT: implicit, as a time is what it is
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = RoutineWait::RealSeconds;
    handle.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = RoutineWait::NextFrame;
  }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = RoutineWait::EndOfFrame;
  }
  void await_resume() const noexcept {}
};

// Resumes in the first routine pass (from the next frame on) in which the
// condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const {
    handle.promise().wait = RoutineWait::Until;
    handle.promise().until = condition;
  }
  void await_resume() const noexcept {}
};

// Shared between a running routine and its handles.
struct RoutineControl {
  bool stopped = false;
  bool finished = false;
};

// Stops one running routine; an empty or finished one is ignored.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineControl> control) : _control(std::move(control)) {}

  void Stop() {
    if (_control) _control->stopped = true;
  }
  bool IsRunning() const { return _control && !_control->stopped && !_control->finished; }
  bool IsEmpty() const { return !_control; }

 private:
  std::shared_ptr<RoutineControl> _control;
};

}  // namespace engine
