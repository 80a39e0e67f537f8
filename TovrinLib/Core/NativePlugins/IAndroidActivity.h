#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovrin {

// The app's Android activity and the few framework classes the plugin needs,
// reached by method name. The calls take one string, 64-bit integer or
// string-array argument (or none) and answer an int, a bool or a string.
// Every call answers 0, false or an empty string when there is no activity or
// the Java side failed; a failure is written to the log, never thrown.
class IAndroidActivity {
 public:
  using Argument = std::variant<std::monostate, std::string, std::int64_t, std::vector<std::string>>;

  virtual ~IAndroidActivity() = default;

  // The activity handle was found: without it every call is skipped.
  virtual bool HasActivity() const = 0;

  virtual void CallVoid(std::string_view method, const Argument& argument) = 0;
  virtual std::int32_t CallInt(std::string_view method, const Argument& argument) = 0;
  virtual bool CallBool(std::string_view method, const Argument& argument) = 0;
  virtual std::string CallString(std::string_view method, const Argument& argument) = 0;

  // A static int field of a framework class ("android/os/Build$VERSION",
  // "SDK_INT"); nothing when it cannot be read.
  virtual std::optional<std::int32_t> StaticInt(std::string_view className, std::string_view field) = 0;

  // The free bytes of the file system holding `path`, as a storage query
  // object made for it answers: `countMethod` × `sizeMethod`, both int
  // methods or, with `longMethods`, both long ones. Nothing on failure.
  virtual std::optional<std::int64_t> FreeBytes(const std::string& path, std::string_view countMethod,
                                                std::string_view sizeMethod, bool longMethods) = 0;
};

}  // namespace tovrin
