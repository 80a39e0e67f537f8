#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tovrin {

// The news document's fields, for either kind of notification: "id", "type"
// and the "data" object. Members that are missing or not strings read as
// empty; "prefix" stays absent so that the picture kind can fall back to the id.
struct NotificationDocument {
  std::string id;
  std::string type;
  // A picture promoting an app.
  std::optional<std::string> prefix;
  std::string freePackage;
  std::string paidPackage;
  std::string backgroundUrl;
  // A text message with a link.
  std::string title;
  std::string text;
  std::string okText;
  std::string okAction;
  std::string cancelText;

  static NotificationDocument Read(const nlohmann::json& document);
  // The document in `json`, or nothing with the reason in `error`.
  static std::optional<NotificationDocument> Parse(std::string_view json, std::string& error);
};

}  // namespace tovrin
