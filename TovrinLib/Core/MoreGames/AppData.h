#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/MoreGames/AppBuildData.h"
#include "TovrinLib/Core/MoreGames/BuildsRelation.h"

namespace tovrin {

// One of the maker's apps in the catalog shipped with the game (the text
// asset "AppsData"), and the catalog's questions: store ids of this and
// other apps in the current build's store, the apps to list on the
// more-games page, languages. The current app and build are the application's
// ShortName and BuildName.
//
// The catalog is read on first use and kept; while it is empty (missing or
// unreadable) every use looks for it again.
class AppData {
 public:
  static constexpr const char* AppsDataJson = "AppsData";

  static std::vector<AppData> AllAppsData;

  std::map<std::string, AppBuildData, std::less<>> StoreDatas;
  std::string ShortName;
  AppBuildData DefaultData;

  // Which build of a relation a query wants.
  using Relation = std::string BuildsRelation::*;
  // Which list of a build record a query wants.
  using Relations = std::vector<std::string> AppBuildData::*;

  static const std::vector<AppData>& GetAllApps();
  // Loads "AppsData" through the resource loader and reads it.
  static void ReadAddsData();
  // Reads a catalog text in place of the one before. A text that is not a
  // catalog, repeats a key in an object or enters a build twice in the
  // relations leaves the catalog empty, with an error line; false then.
  static bool ReadAddsData(std::string_view json);
  // Forgets the catalog.
  static void Clear();

  static std::optional<AppBuildData> GetAppBuildData(std::string_view shortName, std::string_view buildName);
  static std::optional<AppBuildData> GetAppBuildData(std::string_view shortName);
  static std::string GetIdByShortName(std::string_view shortName);
  // This app's id in the current build.
  static std::string GetId();

  static std::string GetVersionId(std::string_view appShortName, Relation relation);
  static std::string GetIdOrRedirectId(std::string_view appShortName, std::string_view buildName);
  static std::string GetFullVersionId(std::string_view appShortName);
  static std::string GetFreeVersionId(std::string_view appShortName);
  // The free id, or the full one when there is no free one.
  static std::string GetAnyVersionId(std::string_view appShortName);
  static std::string GetFullVersionId();

  // The apps that `currentApp` lists by `byRaletions` for `store`, each with
  // its id (free build first), name and icon; apps not published there are
  // left out with a warning.
  static std::vector<AppBuildData> GetApps(std::string_view currentApp, std::string_view store, Relations byRaletions);
  // The apps of `names`, in order, by the rules of GetApps.
  static std::vector<AppBuildData> AppsNamed(const std::vector<std::string>& names, std::string_view store);
  static std::vector<AppBuildData> GetRelatedApps();
  static std::vector<AppBuildData> GetOtherApps();

  static std::optional<std::vector<std::string>> GetLanguages(std::string_view id, std::string_view buildName);

  // The build record for `buildName`, when this app has one.
  const AppBuildData* Build(std::string_view buildName) const;

 private:
  static const AppData* Find(std::string_view shortName);
  static std::string CurrentShortName();
  static std::string CurrentBuildName();
};

}  // namespace tovrin
