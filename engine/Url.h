#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Building and checking the addresses the game may open outside itself.
class Url {
 public:
  // Only web and store addresses leave the game: http:, https:, market: and
  // itms-apps:, with no spaces or control characters.
  static bool IsAllowed(std::string_view url);

  // RFC 3986 percent-encoding of everything but unreserved characters.
  static std::string PercentEncode(std::string_view text);

  // base + "?" + k=v pairs joined by "&", every key and value percent-encoded.
  static std::string WithQuery(std::string_view base,
                               const std::vector<std::pair<std::string, std::string>>& query);
};

}  // namespace engine
