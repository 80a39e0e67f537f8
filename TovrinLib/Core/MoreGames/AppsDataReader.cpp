/*
 * Turns the catalog text into build relations and app records without touching AppData's static
 * containers. Read parses the text, checks that the top level is an object, then reads the
 * relations and the apps into a local catalog. Only a catalog that passed every check is returned;
 * otherwise the caller gets nothing and a reason.
 */
#include "TovrinLib/Core/MoreGames/AppsDataReader.h"

#include "TovrinLib/Core/StandardClassesExtended/StrictJson.h"

namespace tovrin {

namespace {

// These keys must match the catalog text letter for letter. A spelling changed only here makes the
// section look absent, which is accepted without an error.
constexpr std::string_view kRelations = "buldsRelations";
constexpr std::string_view kApps = "apps";
constexpr std::string_view kShortName = "shortName";
constexpr std::string_view kDefault = "default";

AppBuildData ParsBuildData(const nlohmann::json& build) {
  AppBuildData data;
  const auto copy = [&build](std::string_view key, std::string& into) {
    // A value the helper does not return leaves the field empty, and AppData takes empty as not
    // set when it falls back to another record.
    if (auto value = StrictJson::String(build, key)) into = std::move(*value);
  };
  const auto copyList = [&build](std::string_view key, std::vector<std::string>& into) {
    if (auto value = StrictJson::Strings(build, key)) into = std::move(*value);
  };
  copy("id", data.Id);
  copy("icon", data.Icon);
  copy("name", data.Name);
  copy("redirectId", data.RedirectId);
  copyList("otherApps", data.OtherApps);
  copyList("relatedApps", data.RelatedApps);
  copyList("promo", data.Promo);
  copyList("languages", data.Languages);
  return data;
}

// The relations of the catalog; false, with the reason, when a build is entered twice.
bool ReadRelations(const nlohmann::json& document, AppsDataReader::Builds& builds,
                   std::string& error) {
  const nlohmann::json* relations = StrictJson::Array(document, kRelations);
  // A catalog without relations is still valid; it just has no build pairs.
  if (!relations) return true;
  for (const nlohmann::json& element : *relations) {
    BuildsRelation relation;
    const std::string platform = StrictJson::String(element, "platform").value_or("");
    const std::string storeName = StrictJson::String(element, "storeName").value_or("");
    const std::optional<std::string> full = StrictJson::String(element, "full");
    const std::optional<std::string> free = StrictJson::String(element, "free");
    if (full) relation.Full = *full;
    if (free) relation.Free = *free;
    relation.Platform = platform;
    relation.StoreName = storeName;
    // The same relation is stored once per name, so full "x" and free "y" give two entries with
    // equal contents. It must be completely filled before this loop, because emplace copies it. An
    // absent name is skipped, leaving a one-build store with one entry.
    for (const std::optional<std::string>& name : {full, free}) {
      if (!name) continue;
      // A failed emplace means the name is already taken, by an earlier relation or by this one if
      // its full and free names are equal.
      if (!builds.emplace(*name, relation).second) {
        error = "the build \"" + *name + "\" is in two relations";
        return false;
      }
    }
  }
  return true;
}

std::vector<AppData> ReadApps(const nlohmann::json& document) {
  std::vector<AppData> apps;
  const nlohmann::json* list = StrictJson::Array(document, kApps);
  if (!list) return apps;
  for (const nlohmann::json& element : *list) {
    if (!element.is_object()) continue;
    AppData app;
    app.ShortName = StrictJson::String(element, kShortName).value_or("");
    if (const nlohmann::json* defaults = StrictJson::Object(element, kDefault)) app.DefaultData = ParsBuildData(*defaults);
    for (const auto& [key, value] : element.items()) {
      // Any key other than these two is taken as a build name, so a new app-level field has to be
      // excluded here or it becomes a build record.
      if (key == kShortName || key == kDefault) continue;
      // Keys repeat nowhere: the reader refused the text before.
      app.StoreDatas.emplace(key, ParsBuildData(value));
    }
    apps.push_back(std::move(app));
  }
  return apps;
}

}  // namespace

std::optional<AppsDataReader::Catalog> AppsDataReader::Read(std::string_view json, std::string& error) {
  const std::optional<nlohmann::json> document = StrictJson::Parse(json, error);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    error = "the catalog is not a JSON object";
    return std::nullopt;
  }
  Catalog catalog;
  // On failure `builds` may be partly filled, but it belongs to the local catalog and is dropped
  // with it.
  if (!ReadRelations(*document, catalog.builds, error)) return std::nullopt;
  catalog.apps = ReadApps(*document);
  return catalog;
}

}  // namespace tovrin
