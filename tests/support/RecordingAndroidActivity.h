/*
 * Replaces the Android activity with lookup tables that a test fills in, and logs the calls made
 * through it as text. Each call first formats and writes its line, then looks up its answer, so a
 * call without a prepared answer is logged too. The log belongs to the test and is reached through
 * a plain pointer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "TovrinLib/Core/NativePlugins/IAndroidActivity.h"

namespace hickory::testing {

// The activity as the plugin's tests see it: every call is written down as
// "method(argument)" ("vibrate(250)", "getNumberOfInstalledApps([a,b])",
// "StatFs(/data):getAvailableBlocks*getBlockSize") and answered from the
// tables below (an int answer by the whole call first, then by the method),
// 0, false or "" by default.
class RecordingAndroidActivity : public tovrin::IAndroidActivity {
 public:
  explicit RecordingAndroidActivity(bool hasActivity = true) : _hasActivity(hasActivity) {}

  // Null switches recording off while the answers still work. The object does not own the vector,
  // which must live as long as calls are made.
  std::vector<std::string>* calls = nullptr;  // where to write; may outlive the object
  // The transparent comparator lets the tables be searched with a string_view without building a
  // string first.
  std::map<std::string, std::int32_t, std::less<>> ints;
  std::map<std::string, bool, std::less<>> bools;
  std::map<std::string, std::string, std::less<>> strings;
  // Returned for whichever class and field StaticInt is asked for; only the log tells them apart.
  std::optional<std::int32_t> sdkLevel;
  std::optional<std::int64_t> freeBytes;

  bool HasActivity() const override { return _hasActivity; }

  void CallVoid(std::string_view method, const Argument& argument) override { Note(method, argument); }
  // With "f(a)" set to 3 and "f" set to 1, calling f with "a" gives 3 and with "b" gives 1. The
  // longer key must be spelled just as Text formats the argument.
  std::int32_t CallInt(std::string_view method, const Argument& argument) override {
    Note(method, argument);
    // An answer for these arguments, else for the method.
    if (const auto exact = ints.find(std::string(method) + "(" + Text(argument) + ")"); exact != ints.end()) {
      return exact->second;
    }
    const auto it = ints.find(method);
    return it == ints.end() ? 0 : it->second;
  }
  bool CallBool(std::string_view method, const Argument& argument) override {
    Note(method, argument);
    const auto it = bools.find(method);
    return it != bools.end() && it->second;
  }
  std::string CallString(std::string_view method, const Argument& argument) override {
    Note(method, argument);
    const auto it = strings.find(method);
    return it == strings.end() ? "" : it->second;
  }
  std::optional<std::int32_t> StaticInt(std::string_view className, std::string_view field) override {
    Write(std::string(className) + "." + std::string(field));
    return sdkLevel;
  }
  // `longMethods` affects neither the log line nor the answer.
  std::optional<std::int64_t> FreeBytes(const std::string& path, std::string_view countMethod,
                                        std::string_view sizeMethod, bool longMethods) override {
    Write("StatFs(" + path + "):" + std::string(countMethod) + "*" + std::string(sizeMethod));
    return freeBytes;
  }

  // Any other kind of argument becomes empty text, so the call is logged as "method()", just as
  // with an empty string. An empty list gives "[]".
  static std::string Text(const Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&argument)) return std::to_string(*number);
    if (const auto* texts = std::get_if<std::vector<std::string>>(&argument)) {
      std::string joined = "[";
      for (std::size_t i = 0; i < texts->size(); ++i) joined += (i ? "," : "") + (*texts)[i];
      return joined + "]";
    }
    return "";
  }

 private:
  void Note(std::string_view method, const Argument& argument) {
    Write(std::string(method) + "(" + Text(argument) + ")");
  }
  void Write(std::string line) {
    if (calls) calls->push_back(std::move(line));
  }

  // Only HasActivity reports this; the calls are logged and answered whatever it says.
  bool _hasActivity;
};

}  // namespace hickory::testing
