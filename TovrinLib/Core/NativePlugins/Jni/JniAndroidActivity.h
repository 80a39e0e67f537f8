#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "TovrinLib/Core/NativePlugins/IAndroidActivity.h"

namespace tovrin {

// The activity reached through JNI: the engine's Android player class keeps
// the current activity in its static field "currentActivity", and the
// activity's methods are looked up by name and signature on each call. A Java
// exception is cleared and logged, and the call answers its default.
//
// Lives on the thread whose JNIEnv it was given (the main thread).
class JniAndroidActivity : public IAndroidActivity {
 public:
  // The engine's Android player class, as JNI names it.
  static constexpr const char* kPlayerClass = "org/hickory/engine/HickoryPlayer";
  static constexpr const char* kActivityField = "currentActivity";
  static constexpr const char* kActivitySignature = "Landroid/app/Activity;";
  static constexpr const char* kStatFsClass = "android/os/StatFs";

  // Takes the current activity from `playerClass`; without the class or an
  // activity in it, every call is skipped.
  JniAndroidActivity(JNIEnv* env, const char* playerClass = kPlayerClass);
  ~JniAndroidActivity() override;

  JniAndroidActivity(const JniAndroidActivity&) = delete;
  JniAndroidActivity& operator=(const JniAndroidActivity&) = delete;

  bool HasActivity() const override { return _activity != nullptr; }

  void CallVoid(std::string_view method, const Argument& argument) override;
  std::int32_t CallInt(std::string_view method, const Argument& argument) override;
  bool CallBool(std::string_view method, const Argument& argument) override;
  std::string CallString(std::string_view method, const Argument& argument) override;
  std::optional<std::int32_t> StaticInt(std::string_view className, std::string_view field) override;
  std::optional<std::int64_t> FreeBytes(const std::string& path, std::string_view countMethod,
                                        std::string_view sizeMethod, bool longMethods) override;

  // The JNI signature of a method taking `argument` and returning `result`
  // ("V", "I", "Z" or "Ljava/lang/String;"): "(J)V", "([Ljava/lang/String;)I".
  static std::string Signature(const Argument& argument, std::string_view result);

 private:
  // The activity's method, or null (logged) when it has none of that shape.
  jmethodID Method(std::string_view method, const Argument& argument, std::string_view result);
  // The argument as a JNI value; string and array local references are
  // deleted by the caller through `Release`.
  jvalue ToJava(const Argument& argument);
  void Release(jvalue value, const Argument& argument);
  // True, after clearing and logging it, when the last call threw.
  bool Failed(std::string_view what);

  JNIEnv* _env = nullptr;
  jobject _activity = nullptr;
};

}  // namespace tovrin
