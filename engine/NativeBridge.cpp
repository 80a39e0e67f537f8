/*
 * Records each call with its arguments, then returns the answer set for that method, or an empty
 * value.
 */
#include "engine/NativeBridge.h"

namespace engine {

NativeBridge::Value NativeBridge::Invoke(std::string_view method, std::vector<Value> arguments) {
  _calls.push_back({std::string(method), std::move(arguments)});
  const auto it = _answers.find(method);
  return it == _answers.end() ? Value{} : it->second;
}

}  // namespace engine
