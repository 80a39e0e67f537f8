/*
 * Parses JSON text and reads typed members out of the result. Parse watches the parser's events to
 * refuse repeated keys, which nlohmann::json would otherwise accept, and turns a repeated key or a
 * parse error into an empty result plus a message. The readers look members up through Member, so
 * a non-object, a missing key and a wrong type all give the same empty answer.
 */
#include "TovrinLib/Core/StandardClassesExtended/StrictJson.h"

#include <set>
#include <stdexcept>

namespace tovrin {

namespace {

struct DuplicateKey : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const nlohmann::json* Member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<nlohmann::json> StrictJson::Parse(std::string_view text, std::string& error) {
  // One set of keys per object being read, innermost last.
  std::vector<std::set<std::string>> open;
  // Keys are compared only within their own object. {"a":{"a":1}} passes, since the inner object
  // opens a second set, while {"a":{"a":1},"a":2} throws at the last key: the inner set is popped
  // by then and the outer one still holds "a".
  const auto watch = [&open](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (event == Event::object_start) {
      open.emplace_back();
    } else if (event == Event::object_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == Event::key && !open.empty()) {
      const std::string& key = parsed.get_ref<const std::string&>();
      if (!open.back().insert(key).second) throw DuplicateKey("duplicate key \"" + key + "\"");
    }
    return true;
  };
  try {
    return nlohmann::json::parse(text.begin(), text.end(), watch);
  } catch (const DuplicateKey& duplicate) {
    error = duplicate.what();
  } catch (const nlohmann::json::exception& bad) {
    error = bad.what();
  }
  return std::nullopt;
}

std::optional<std::string> StrictJson::String(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* member = Member(object, key);
  if (!member || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

std::optional<std::vector<std::string>> StrictJson::Strings(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* member = Array(object, key);
  if (!member) return std::nullopt;
  std::vector<std::string> strings;
  // The array ["x", 1] gives just "x"; an empty array gives an empty vector, not nothing.
  for (const nlohmann::json& element : *member) {
    if (element.is_string()) strings.push_back(element.get<std::string>());
  }
  return strings;
}

// The pointer refers into `object`, so it must not be used once that document is gone.
const nlohmann::json* StrictJson::Object(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* member = Member(object, key);
  return member && member->is_object() ? member : nullptr;
}

const nlohmann::json* StrictJson::Array(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* member = Member(object, key);
  return member && member->is_array() ? member : nullptr;
}

}  // namespace tovrin
