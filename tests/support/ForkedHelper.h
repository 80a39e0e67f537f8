#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace hickory::testing {

// A forked helper process that takes turns with the test through two pipes.
// It must be started while the test holds no SQLite connection: SQLite's
// lock bookkeeping does not survive a fork.
class ForkedHelper {
 public:
  explicit ForkedHelper(const std::function<void(ForkedHelper&)>& body) {
    if (pipe(_toChild) != 0 || pipe(_toParent) != 0) return;
    _pid = fork();
    if (_pid == 0) {
      close(_toChild[1]);
      close(_toParent[0]);
      body(*this);
      _exit(0);
    }
    close(_toChild[0]);
    close(_toParent[1]);
  }
  ~ForkedHelper() {
    if (_pid > 0 && !_waited) {
      kill(_pid, SIGKILL);
      Wait();
    }
    if (_pid > 0) {
      close(_toChild[1]);
      close(_toParent[0]);
    }
  }
  ForkedHelper(const ForkedHelper&) = delete;
  ForkedHelper& operator=(const ForkedHelper&) = delete;

  bool Started() const { return _pid > 0; }

  // From the child: tell the test one step is done, or wait for its go.
  void Tell() { Send(_toParent[1]); }
  bool AwaitTest() { return Receive(_toChild[0]); }

  // From the test.
  void Go() { Send(_toChild[1]); }
  bool AwaitHelper() { return Receive(_toParent[0]); }

  // Sends a failure text from the child; the test reads it after Wait.
  void Fail(const std::string& text) {
    const std::string line = text + "\n";
    if (write(_toParent[1], line.data(), line.size()) < 0) _exit(2);
  }
  std::string Failures() {
    std::string text;
    char buffer[256];
    ssize_t count;
    while ((count = read(_toParent[0], buffer, sizeof buffer)) > 0) text.append(buffer, count);
    return text;
  }

  // The child's exit code, or -1 when it did not exit on its own.
  int Wait() {
    int status = 0;
    waitpid(_pid, &status, 0);
    _waited = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  static void Send(int fd) {
    const char byte = '.';
    if (write(fd, &byte, 1) != 1) _exit(2);
  }
  static bool Receive(int fd) {
    char byte;
    return read(fd, &byte, 1) == 1;
  }

  int _toChild[2] = {-1, -1};
  int _toParent[2] = {-1, -1};
  pid_t _pid = -1;
  bool _waited = false;
};

}  // namespace hickory::testing
