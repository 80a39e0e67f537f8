// How the rules' text reads, apart from where it is loaded from: this half
// needs nothing of the application, so it can be checked on its own.

#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "TovrinLib/Core/ResourcesHelpers/Deprecated/GraphicCoefficient.h"
#include "engine/Log.h"

namespace tovrin {

namespace {
constexpr float kNoScale = 1.0f;
}  // namespace

std::optional<float> GraphicCoefficient::ParseScaleCoeff(std::string_view text) {
  std::string number;
  for (const char c : text) {
    if (c == '.') continue;          // thousands
    number += c == ',' ? '.' : c;    // decimals
  }
  if (number.empty()) return std::nullopt;
  float value = 0.0f;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc{} || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

float GraphicCoefficient::FromRules(std::string_view json) {
  const nlohmann::json rules = nlohmann::json::parse(json, nullptr, false);
  std::optional<float> coefficient;
  if (rules.is_object()) {
    const auto member = rules.find("scaleCoeff");
    if (member != rules.end() && member->is_string()) coefficient = ParseScaleCoeff(member->get<std::string>());
  }
  if (!coefficient) {
    engine::Log::Error("GraphicCoefficient: the scaling rules give no number as \"scaleCoeff\"; 1 is used");
    return kNoScale;
  }
  return *coefficient;
}

}  // namespace tovrin
