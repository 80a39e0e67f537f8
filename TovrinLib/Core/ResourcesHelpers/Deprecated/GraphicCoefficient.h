#pragma once

#include <optional>
#include <string_view>

namespace tovrin {

// The pictures' global scale of the scaling rules: the text resource
// "ScalingRules", a JSON object whose "scaleCoeff" is a number written with a
// comma for its decimals ("1,25"); a point groups thousands.
class GraphicCoefficient {
 public:
  static constexpr std::string_view DefaultJsonPath = "./Assets/Resources/ScalingRules.json";

  GraphicCoefficient() = delete;

  // 1 when the rules are missing, and 1 with one error line when they say no number.
  static float GetCoefficient();
  static float GetCoefficient(std::string_view jsonPath);

  // "1,25" → 1.25, "1.250" → 1250; nothing for what is not such a number.
  static std::optional<float> ParseScaleCoeff(std::string_view text);
  // The coefficient the rules' text gives; 1 with an error line when it gives none.
  static float FromRules(std::string_view json);
};

}  // namespace tovrin
