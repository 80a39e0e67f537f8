/*
 * Reads a news document into flat fields in two stages. Parse deals with the text and insists on
 * an object at the root, reporting failures through the error string. Read is lenient, so a
 * missing section only leaves its fields empty.
 */
#include "TovrinLib/Core/Promotions/NotificationDocument.h"

#include "TovrinLib/Core/StandardClassesExtended/StrictJson.h"

namespace tovrin {

NotificationDocument NotificationDocument::Read(const nlohmann::json& document) {
  NotificationDocument read;
  // A null object stands for an absent section, so the lookups below need no checks of their own.
  const auto text = [](const nlohmann::json* object, std::string_view key) {
    return object ? StrictJson::String(*object, key).value_or("") : std::string();
  };
  read.id = text(&document, "id");
  read.type = text(&document, "type");
  const nlohmann::json* data = StrictJson::Object(document, "data");
  // Kept optional without the empty default: ImageNotification substitutes the id only when no
  // value is present, and an empty string would prevent that.
  if (data) read.prefix = StrictJson::String(*data, "prefix");
  read.freePackage = text(data, "free_package");
  read.paidPackage = text(data, "paid_package");
  read.backgroundUrl = text(data, "background_x");
  read.title = text(data, "title");
  read.text = text(data, "text");
  const nlohmann::json* ok = data ? StrictJson::Object(*data, "ok_button") : nullptr;
  read.okText = text(ok, "text");
  read.okAction = text(ok, "action");
  read.cancelText = text(data ? StrictJson::Object(*data, "cancel_button") : nullptr, "text");
  return read;
}

std::optional<NotificationDocument> NotificationDocument::Parse(std::string_view json, std::string& error) {
  const std::optional<nlohmann::json> document = StrictJson::Parse(json, error);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    error = "the notification is not a JSON object";
    return std::nullopt;
  }
  return Read(*document);
}

}  // namespace tovrin
