// Feeds arbitrary text to the scaling rules' reader, both as the whole rules
// and as the text of their "scaleCoeff", and holds the two readings to each
// other: the layouts multiply by what it gives.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "TovrinLib/Core/ResourcesHelpers/Deprecated/GraphicCoefficient.h"
#include "engine/Log.h"
#include "fuzz/FuzzChecks.h"

using fuzz::Require;
using tovrin::GraphicCoefficient;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture log;

  const float whole = GraphicCoefficient::FromRules(text);
  Require(std::isfinite(whole));
  // One error line at the most, and only when the rules give 1.
  Require(log.Count(engine::LogLevel::Error) <= 1);
  Require(log.Count(engine::LogLevel::Error) == 0 || whole == 1.0f);

  const std::optional<float> number = GraphicCoefficient::ParseScaleCoeff(text);
  Require(!number || std::isfinite(*number));

  // The same text as the member's value reads as the number alone, or 1.
  std::string rules;
  try {
    rules = nlohmann::json{{"scaleCoeff", std::string(text)}}.dump();
  } catch (const nlohmann::json::type_error&) {
    return 0;  // not UTF-8: no rules file can hold it as a string
  }
  log.Clear();
  Require(GraphicCoefficient::FromRules(rules) == number.value_or(1.0f));
  Require(log.Count(engine::LogLevel::Error) == (number ? 0u : 1u));
  return 0;
}
