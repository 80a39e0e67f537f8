// Feeds arbitrary text to the news document reader and to the JSON indenter.
// Indenting adds blanks between the tokens only, so a document that parses
// must parse to the same value once indented.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "TovrinLib/Core/Promotions/JsonBeautifier.h"
#include "TovrinLib/Core/Promotions/NotificationDocument.h"
#include "fuzz/FuzzChecks.h"

using fuzz::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::QuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto document = tovrin::NotificationDocument::Parse(text, error);
  Require(document || !error.empty());

  const std::string indented = tovrin::JsonBeautifier::FormatJson(text);
  Require(indented.size() >= text.size());
  const nlohmann::json before = nlohmann::json::parse(text, nullptr, false);
  if (!before.is_discarded()) Require(nlohmann::json::parse(indented, nullptr, false) == before);
  return 0;
}
