#include "TovrinLib/Core/ResourcesHelpers/Deprecated/GraphicCoefficient.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "engine/Log.h"

namespace tovrin {

namespace {
constexpr std::string_view kResourcesFolder = "Resources/";
constexpr float kNoScale = 1.0f;
}  // namespace

float GraphicCoefficient::GetCoefficient() { return GetCoefficient(DefaultJsonPath); }

float GraphicCoefficient::GetCoefficient(std::string_view jsonPath) {
  const std::size_t at = jsonPath.find(kResourcesFolder);
  if (at == std::string_view::npos) {
    engine::Log::Error("GraphicCoefficient.GetCoefficient:Insert correct path for jsonPath.");
    return kNoScale;
  }
  std::string rest(jsonPath.substr(at + kResourcesFolder.size()));
  std::replace(rest.begin(), rest.end(), '\\', '/');
  const std::filesystem::path file(rest);
  const std::string folder = file.parent_path().generic_string();
  const std::string name = folder.empty() ? file.stem().string() : folder + "/" + file.stem().string();

  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  if (!loader) return kNoScale;
  const std::shared_ptr<engine::TextAsset> rules = loader->Load<engine::TextAsset>(name);
  if (!rules) return kNoScale;
  return FromRules(rules->Text());
}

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
