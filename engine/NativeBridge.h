#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The phone's own side, called by method name. On a phone the backend routes
// calls to the activity; the desktop form records every call and answers the
// default for the method (or what a test told it to answer).
class NativeBridge {
 public:
  using Value = std::variant<std::monostate, bool, int, double, std::string>;

  struct Call {
    std::string method;
    std::vector<Value> arguments;
  };

  virtual ~NativeBridge() = default;

  virtual Value Invoke(std::string_view method, std::vector<Value> arguments = {});

  void SetAnswer(std::string method, Value answer) { _answers[std::move(method)] = std::move(answer); }
  const std::vector<Call>& Calls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }

 private:
  std::vector<Call> _calls;
  std::map<std::string, Value, std::less<>> _answers;
};

}  // namespace engine
