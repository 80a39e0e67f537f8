/*
 * Answers questions about store ids, listed apps and languages from a catalog held in two static
 * containers, the app list and the build relations. A read takes the text from the resource
 * loader, has AppsDataReader parse it and moves the result into both containers together. Lookups
 * go through the app list, which loads on demand, stepping from a short name to a build name to
 * that build's record. References and pointers into the containers hold only until the next read
 * or Clear, so the queries for ids, records and lists return copies.
 */
#include "TovrinLib/Core/MoreGames/AppData.h"

#include <algorithm>
#include <memory>

#include "TovrinLib/Core/Application/EntryPointBase.h"
#include "TovrinLib/Core/ResourcesHelpers/ResourcesLoader/ResourcesLoaderBase.h"
#include "TovrinLib/Core/MoreGames/AppsDataReader.h"
#include "engine/Log.h"
#include "engine/TextAsset.h"

namespace tovrin {

std::vector<AppData> AppData::AllAppsData;
std::map<std::string, BuildsRelation, std::less<>> BuildsRelation::AllBuilds;

namespace {

// The first non-empty of the defaults', the full build's and the free build's value.
std::string FirstSet(const AppData& app, const AppBuildData* full, const AppBuildData* free,
                     std::string AppBuildData::*field) {
  // The defaults win even when a build has its own value. With an empty default, a full value "A"
  // and a free value "B" the result is "A"; a null build counts as having no value, and with
  // nothing set the result is empty.
  if (!(app.DefaultData.*field).empty()) return app.DefaultData.*field;
  if (full && !(full->*field).empty()) return full->*field;
  return free ? free->*field : std::string();
}

}  // namespace

const std::vector<AppData>& AppData::GetAllApps() {
  if (AllAppsData.empty()) ReadAddsData();
  return AllAppsData;
}

void AppData::ReadAddsData() {
  ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader;
  std::shared_ptr<engine::TextAsset> text;
  if (loader) {
    try {
      text = loader->Load<engine::TextAsset>(AppsDataJson);
    } catch (const std::exception&) {
      // A loader that throws is handled like one that finds nothing: the error is logged below and
      // the game goes on without a catalog.
      text = nullptr;
    }
  }
  if (!text) {
    engine::Log::Error(std::string("Can not find AppsDataJson:") + AppsDataJson);
    // This returns before Clear is reached, so a missing asset leaves a catalog read earlier in
    // place, unlike a text that fails to parse.
    return;
  }
  ReadAddsData(text->Text());
}

bool AppData::ReadAddsData(std::string_view json) {
  // Clearing comes before parsing, so a bad text leaves both containers empty instead of keeping
  // the old catalog. Pointers and references taken from the old one are invalid from here on,
  // whether or not the read succeeds.
  Clear();
  std::string error;
  std::optional<AppsDataReader::Catalog> catalog = AppsDataReader::Read(json, error);
  if (!catalog) {
    engine::Log::Error(std::string("AppData: ") + AppsDataJson + " is not read: " + engine::Log::Excerpt(error, 200));
    return false;
  }
  // Both halves are moved in only after the whole text was accepted, so relations and apps come
  // from the same catalog.
  BuildsRelation::AllBuilds = std::move(catalog->builds);
  AllAppsData = std::move(catalog->apps);
  return true;
}

void AppData::Clear() {
  AllAppsData.clear();
  BuildsRelation::AllBuilds.clear();
}

const AppBuildData* AppData::Build(std::string_view buildName) const {
  // The map's std::less<> comparator lets find take a string_view without building a std::string
  // first. The returned pointer refers into this app's map and lives no longer than the app does.
  const auto it = StoreDatas.find(buildName);
  return it == StoreDatas.end() ? nullptr : &it->second;
}

// Short names are compared exactly, and the first match in catalog order wins if two apps share
// one. The pointer refers into AllAppsData, so use it before anything reads or clears the catalog.
const AppData* AppData::Find(std::string_view shortName) {
  const std::vector<AppData>& apps = GetAllApps();
  const auto it = std::find_if(apps.begin(), apps.end(), [&](const AppData& app) { return app.ShortName == shortName; });
  return it == apps.end() ? nullptr : &*it;
}

std::string AppData::CurrentShortName() { return EntryPointBase::Current ? EntryPointBase::Current->ShortName : ""; }

std::string AppData::CurrentBuildName() { return EntryPointBase::Current ? EntryPointBase::Current->BuildName : ""; }

// The record is copied out, so it stays usable after a reload. An unknown app and an unknown build
// both give nullopt and differ only in the warning.
std::optional<AppBuildData> AppData::GetAppBuildData(std::string_view shortName, std::string_view buildName) {
  const AppData* app = Find(shortName);
  if (!app) {
    engine::Log::Warning("Can not find app in AppData.");
    return std::nullopt;
  }
  if (const AppBuildData* build = app->Build(buildName)) return *build;
  engine::Log::Warning("Can not find build " + std::string(buildName));
  return std::nullopt;
}

std::optional<AppBuildData> AppData::GetAppBuildData(std::string_view shortName) {
  return GetAppBuildData(shortName, CurrentBuildName());
}

std::string AppData::GetIdByShortName(std::string_view shortName) {
  const std::optional<AppBuildData> build = GetAppBuildData(shortName);
  // This is the record's own Id; RedirectId is not consulted here, while GetIdOrRedirectId prefers
  // it.
  return build ? build->Id : std::string();
}

std::string AppData::GetId() { return GetIdByShortName(CurrentShortName()); }

// The member pointer picks which name of the current build's relation to follow. If the running
// build is googlePlayFree and its relation has googlePlayFull as Full, then passing
// &BuildsRelation::Full looks up the app's record under googlePlayFull. The relation is found from
// either build of the pair, because each is entered under its own name.
std::string AppData::GetVersionId(std::string_view appShortName, Relation relation) {
  if (BuildsRelation::AllBuilds.empty()) ReadAddsData();
  const auto it = BuildsRelation::AllBuilds.find(CurrentBuildName());
  if (it == BuildsRelation::AllBuilds.end()) return "";
  return GetIdOrRedirectId(appShortName, it->second.*relation);
}

std::string AppData::GetIdOrRedirectId(std::string_view appShortName, std::string_view buildName) {
  // A relation may lack a full or a free build; its name is then empty and the answer is an empty
  // id, with no warning.
  if (buildName.empty()) return "";
  const AppData* app = Find(appShortName);
  const AppBuildData* build = app ? app->Build(buildName) : nullptr;
  return build ? build->IdOrRedirectId() : std::string();
}

std::string AppData::GetFullVersionId(std::string_view appShortName) {
  return GetVersionId(appShortName, &BuildsRelation::Full);
}

std::string AppData::GetFreeVersionId(std::string_view appShortName) {
  return GetVersionId(appShortName, &BuildsRelation::Free);
}

std::string AppData::GetAnyVersionId(std::string_view appShortName) {
  std::string id = GetFreeVersionId(appShortName);
  // The full id is also used when the free record exists but holds neither an Id nor a RedirectId,
  // since only the resulting text is tested.
  return id.empty() ? GetFullVersionId(appShortName) : id;
}

std::string AppData::GetFullVersionId() { return GetFullVersionId(CurrentShortName()); }

// Despite its name, `store` is a build name: it is the key for the app's own record here and for
// the relations in AppsNamed.
std::vector<AppBuildData> AppData::GetApps(std::string_view currentApp, std::string_view store, Relations byRaletions) {
  const AppData* app = Find(currentApp);
  if (!app) {
    engine::Log::Error("Can not find application:'" + std::string(currentApp) +
                       "' Insert correct shortName for Application.");
    return {};
  }
  if (store.empty()) {
    engine::Log::Error("Insert correct store name for Application.");
    return {};
  }

  std::vector<std::string> names = app->DefaultData.*byRaletions;
  // The build's list replaces the default list as a whole and is not merged with it: defaults {a,
  // b} and a build list {c} give {c}. An empty build list falls back to the defaults, so it cannot
  // be used to show no apps.
  if (const AppBuildData* build = app->Build(store); build && !(build->*byRaletions).empty()) names = build->*byRaletions;
  return AppsNamed(names, store);
}

std::vector<AppBuildData> AppData::AppsNamed(const std::vector<std::string>& names, std::string_view store) {
  std::vector<AppBuildData> apps;
  for (const std::string& name : names) {
    const AppData* listed = Find(name);
    if (!listed) {
      engine::Log::Warning("Can not find app: " + name);
      continue;
    }
    // Looked up after Find, which has loaded the catalog by then if it was empty.
    const auto relation = BuildsRelation::AllBuilds.find(store);
    if (relation == BuildsRelation::AllBuilds.end()) {
      engine::Log::Warning("Can not find store: " + std::string(store));
      continue;
    }
    const std::string& fullName = relation->second.Full;
    const std::string& freeName = relation->second.Free;
    const AppBuildData* full = fullName.empty() ? nullptr : listed->Build(fullName);
    const AppBuildData* free = freeName.empty() ? nullptr : listed->Build(freeName);
    // The free build is preferred for the id, while FirstSet prefers the full build for name and
    // icon. The choice depends on whether the free record exists, not on whether its id is filled
    // in.
    const AppBuildData* byId = free ? free : full;

    AppBuildData entry;
    entry.Id = byId ? byId->IdOrRedirectId() : std::string();
    entry.Name = FirstSet(*listed, full, free, &AppBuildData::Name);
    entry.Icon = FirstSet(*listed, full, free, &AppBuildData::Icon);
    // An app without a record in either build of the pair has no id and is dropped here, even if
    // its defaults supply a name and an icon. Entries that pass carry only Id, Name and Icon;
    // their lists and RedirectId stay empty.
    if (entry.Icon.empty() || entry.Id.empty() || entry.Name.empty()) {
      engine::Log::Warning("Incorrect app data: icon=" + entry.Icon + " id=" + entry.Id + " name=" + entry.Name +
                           " Maybe this application is not published in this store.");
      continue;
    }
    apps.push_back(std::move(entry));
  }
  return apps;
}

std::vector<AppBuildData> AppData::GetRelatedApps() {
  return GetApps(CurrentShortName(), CurrentBuildName(), &AppBuildData::RelatedApps);
}

std::vector<AppBuildData> AppData::GetOtherApps() {
  return GetApps(CurrentShortName(), CurrentBuildName(), &AppBuildData::OtherApps);
}

// The id may belong to any build of the app: it only identifies the app, and the languages then
// come from the record for `buildName`. RedirectId is not matched. An empty list means the record
// names no languages, while nullopt means the app or the build was not found.
std::optional<std::vector<std::string>> AppData::GetLanguages(std::string_view id, std::string_view buildName) {
  const std::vector<AppData>& apps = GetAllApps();
  const auto it = std::find_if(apps.begin(), apps.end(), [&](const AppData& app) {
    return std::any_of(app.StoreDatas.begin(), app.StoreDatas.end(),
                       [&](const auto& entry) { return entry.second.Id == id; });
  });
  if (it == apps.end()) {
    engine::Log::Warning("Can not find app in AppData.");
    return std::nullopt;
  }
  if (const AppBuildData* build = it->Build(buildName)) return build->Languages;
  engine::Log::Warning("Can not find build " + std::string(buildName));
  return std::nullopt;
}

}  // namespace tovrin
