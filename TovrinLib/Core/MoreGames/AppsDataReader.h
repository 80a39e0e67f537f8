#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TovrinLib/Core/MoreGames/AppData.h"
#include "TovrinLib/Core/MoreGames/BuildsRelation.h"

namespace tovrin {

// The catalog's text format: "buldsRelations" (each relation under its full
// and its free build name) and "apps" (a short name, the defaults, and one
// build object per other key). Reading has no side effects, so a catalog
// that turns out bad replaces nothing.
class AppsDataReader {
 public:
  using Builds = std::map<std::string, BuildsRelation, std::less<>>;

  struct Catalog {
    std::vector<AppData> apps;
    Builds builds;
  };

  // The catalog, or nothing with the reason in `error`: not JSON, not an
  // object, a key repeated within an object, a build in two relations.
  static std::optional<Catalog> Read(std::string_view json, std::string& error);
};

}  // namespace tovrin
