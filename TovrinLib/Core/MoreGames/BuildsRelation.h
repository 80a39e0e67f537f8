#pragma once

#include <map>
#include <string>

namespace tovrin {

// One store's pair of builds: the full one and the free one.
struct BuildsRelation {
  // Every relation under its full name and under its free name.
  static std::map<std::string, BuildsRelation, std::less<>> AllBuilds;

  std::string Full;
  std::string Free;
  std::string Platform;
  std::string StoreName;
};

}  // namespace tovrin
