// Feeds arbitrary text to the app catalog's reader and holds it to what the
// catalog's queries rely on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "TovrinLib/Core/MoreGames/AppsDataReader.h"
#include "fuzz/FuzzChecks.h"

using fuzz::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto catalog = tovrin::AppsDataReader::Read(text, error);
  if (!catalog) {
    Require(!error.empty());
    return 0;
  }
  for (const auto& [name, relation] : catalog->builds) {
    // Each relation is found under one of its own names.
    Require(name == relation.Full || name == relation.Free);
  }
  for (const tovrin::AppData& app : catalog->apps) {
    Require(!app.StoreDatas.contains("shortName") && !app.StoreDatas.contains("default"));
  }
  return 0;
}
