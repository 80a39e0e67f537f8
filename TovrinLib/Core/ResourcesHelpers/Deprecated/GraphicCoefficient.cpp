/*
 * Reads a scale from a rules file kept among the resources. The given path is reduced to the name
 * the resource loader takes, and the loaded text goes to FromRules. A path outside the resources
 * folder, a missing loader or a missing asset gives 1, which means no scaling.
 */
#include "TovrinLib/Core/ResourcesHelpers/Deprecated/GraphicCoefficient.h"

#include <algorithm>
#include <filesystem>
#include <string>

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
  // "Assets/Resources/Config/scale.json" is cut to "Config/scale.json" and ends up as
  // "Config/scale". Backslashes are replaced only after this search, so the folder marker itself
  // needs a forward slash.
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

}  // namespace tovrin
