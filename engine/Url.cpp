/*
 * Checks addresses against a short list of schemes and builds query strings. IsAllowed and
 * WithQuery are independent: a built address is not checked here. WithQuery passes keys and values
 * through PercentEncode but copies the base as it stands.
 */
#include "engine/Url.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

// Entries must be lower case, since StartsWithNoCase lowers only the text it tests.
constexpr std::array<std::string_view, 4> kAllowedSchemes = {"https:", "http:", "market:",
                                                             "itms-apps:"};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool Url::IsAllowed(std::string_view url) {
  for (const char c : url) {
    // As a signed char, bytes from 0x80 up would be negative and count as control characters; here
    // they pass.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
  }
  for (const std::string_view scheme : kAllowedSchemes) {
    // Something must follow the scheme: "https:" alone is refused.
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

std::string Url::PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(c);
    } else {
      // Works byte by byte, so a space gives %20 and a two-byte UTF-8 letter such as C3 A9 gives
      // %C3%A9.
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0x0f]);
    }
  }
  return out;
}

std::string Url::WithQuery(std::string_view base,
                           const std::vector<std::pair<std::string, std::string>>& query) {
  std::string out(base);
  // A base that already has a query is extended: "a?x=1" with q = "a b" gives "a?x=1&q=a%20b".
  // With no pairs the base comes back unchanged.
  char separator = out.find('?') == std::string::npos ? '?' : '&';
  for (const auto& [key, value] : query) {
    out.push_back(separator);
    out += PercentEncode(key);
    out.push_back('=');
    out += PercentEncode(value);
    separator = '&';
  }
  return out;
}

}  // namespace engine
