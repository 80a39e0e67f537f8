#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tovrin {

// Reading the maker's JSON documents (the app catalog, news) without
// surprises: a key that repeats inside one object is an error rather than a
// silent overwrite, and members of the wrong type read as absent.
class StrictJson {
 public:
  // The document, or nothing with the reason in `error`.
  static std::optional<nlohmann::json> Parse(std::string_view text, std::string& error);

  // The string member `key` of `object`; nothing when `object` is no object,
  // the member is missing or is not a string.
  static std::optional<std::string> String(const nlohmann::json& object, std::string_view key);
  // The string elements of the array member `key`; nothing when it is
  // missing or no array. Elements that are not strings are left out.
  static std::optional<std::vector<std::string>> Strings(const nlohmann::json& object, std::string_view key);
  // The member `key` when it is of that type; null otherwise.
  static const nlohmann::json* Object(const nlohmann::json& object, std::string_view key);
  static const nlohmann::json* Array(const nlohmann::json& object, std::string_view key);
};

}  // namespace tovrin
