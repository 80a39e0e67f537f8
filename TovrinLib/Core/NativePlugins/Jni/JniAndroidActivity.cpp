/*
 * Carries calls from C++ to the Java activity through JNI. The constructor finds the activity and
 * pins it with a global reference; each Call method then resolves a method id from name and
 * signature, converts the argument, makes the call, checks for an exception and releases the
 * argument. StaticInt and FreeBytes work on framework classes instead, so they need only the
 * environment, not the activity. Failed has to follow each step that can throw, because most JNI
 * functions must not be called while an exception is pending.
 */
#include "TovrinLib/Core/NativePlugins/Jni/JniAndroidActivity.h"

#include "engine/Log.h"

namespace tovrin {

namespace {

constexpr const char* kStringClass = "java/lang/String";

// JNI wants null-terminated strings, which a string_view does not promise, hence the copy.
std::string Name(std::string_view text) { return std::string(text); }

}  // namespace

JniAndroidActivity::JniAndroidActivity(JNIEnv* env, const char* playerClass) : _env(env) {
  if (!_env) return;
  jclass player = _env->FindClass(playerClass);
  // Failed stands first in the condition so that a pending exception is cleared even when the
  // class came back null.
  if (Failed("FindClass") || !player) return;
  const jfieldID field = _env->GetStaticFieldID(player, kActivityField, kActivitySignature);
  if (!Failed("GetStaticFieldID") && field) {
    jobject activity = _env->GetStaticObjectField(player, field);
    if (!Failed("GetStaticObjectField") && activity) {
      // A local reference dies when control returns to Java, so the activity is kept through a
      // global one, which the destructor must delete.
      _activity = _env->NewGlobalRef(activity);
      _env->DeleteLocalRef(activity);
    }
  }
  _env->DeleteLocalRef(player);
}

JniAndroidActivity::~JniAndroidActivity() {
  if (_env && _activity) _env->DeleteGlobalRef(_activity);
}

// Starts with empty parentheses and fills in at most one parameter type. A string argument with
// result "Z" gives "(Ljava/lang/String;)Z"; no argument with result "V" gives "()V".
std::string JniAndroidActivity::Signature(const Argument& argument, std::string_view result) {
  std::string signature = "(";
  if (std::holds_alternative<std::string>(argument)) signature += "Ljava/lang/String;";
  if (std::holds_alternative<std::int64_t>(argument)) signature += "J";
  if (std::holds_alternative<std::vector<std::string>>(argument)) signature += "[Ljava/lang/String;";
  return signature + ")" + std::string(result);
}

// Uses the environment unchecked, so callers must have made sure it is not null. It also clears
// the exception, so a second call for the same step would answer false; callers that need the
// answer later keep it in a variable.
bool JniAndroidActivity::Failed(std::string_view what) {
  if (!_env->ExceptionCheck()) return false;
  _env->ExceptionClear();
  engine::Log::Error("JniAndroidActivity: " + Name(what) + " threw on the Java side");
  return true;
}

jmethodID JniAndroidActivity::Method(std::string_view method, const Argument& argument, std::string_view result) {
  // An activity is found only through a non-null environment, so this one check covers both
  // pointers for the Call methods.
  if (!_activity) return nullptr;
  jclass type = _env->GetObjectClass(_activity);
  const std::string signature = Signature(argument, result);
  const jmethodID id = _env->GetMethodID(type, Name(method).c_str(), signature.c_str());
  // Deleting a local reference is among the few JNI calls allowed while an exception is pending,
  // so it may come before the check.
  _env->DeleteLocalRef(type);
  if (Failed("GetMethodID " + Name(method) + signature) || !id) return nullptr;
  return id;
}

jvalue JniAndroidActivity::ToJava(const Argument& argument) {
  jvalue value{};
  if (const auto* text = std::get_if<std::string>(&argument)) {
    value.l = _env->NewStringUTF(text->c_str());
  } else if (const auto* number = std::get_if<std::int64_t>(&argument)) {
    value.j = static_cast<jlong>(*number);
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&argument)) {
    jclass stringClass = _env->FindClass(kStringClass);
    jobjectArray array = _env->NewObjectArray(static_cast<jsize>(texts->size()), stringClass, nullptr);
    // Each element's local reference is dropped once the array holds it; otherwise a long list
    // could fill the local reference table.
    for (std::size_t i = 0; array && i < texts->size(); ++i) {
      jstring element = _env->NewStringUTF((*texts)[i].c_str());
      _env->SetObjectArrayElement(array, static_cast<jsize>(i), element);
      _env->DeleteLocalRef(element);
    }
    _env->DeleteLocalRef(stringClass);
    value.l = array;
  }
  return value;
}

void JniAndroidActivity::Release(jvalue value, const Argument& argument) {
  // jvalue is a union, so the kind of argument must be tested before reading the reference. For a
  // number such as 50, value.l would be those same bits taken as an object to delete.
  const bool local = std::holds_alternative<std::string>(argument) ||
                     std::holds_alternative<std::vector<std::string>>(argument);
  if (local && value.l) _env->DeleteLocalRef(value.l);
}

void JniAndroidActivity::CallVoid(std::string_view method, const Argument& argument) {
  const jmethodID id = Method(method, argument, "V");
  if (!id) return;
  const jvalue value = ToJava(argument);
  // A method without parameters gets a null argument array; otherwise the single value serves as
  // an array of one.
  _env->CallVoidMethodA(_activity, id, std::holds_alternative<std::monostate>(argument) ? nullptr : &value);
  Failed(method);
  Release(value, argument);
}

std::int32_t JniAndroidActivity::CallInt(std::string_view method, const Argument& argument) {
  const jmethodID id = Method(method, argument, "I");
  if (!id) return 0;
  const jvalue value = ToJava(argument);
  const jint result =
      _env->CallIntMethodA(_activity, id, std::holds_alternative<std::monostate>(argument) ? nullptr : &value);
  // The result means nothing after an exception, so the outcome is kept here and decides between
  // the result and 0. The check also has to come before further JNI work.
  const bool failed = Failed(method);
  Release(value, argument);
  return failed ? 0 : static_cast<std::int32_t>(result);
}

bool JniAndroidActivity::CallBool(std::string_view method, const Argument& argument) {
  const jmethodID id = Method(method, argument, "Z");
  if (!id) return false;
  const jvalue value = ToJava(argument);
  const jboolean result =
      _env->CallBooleanMethodA(_activity, id, std::holds_alternative<std::monostate>(argument) ? nullptr : &value);
  const bool failed = Failed(method);
  Release(value, argument);
  return !failed && result == JNI_TRUE;
}

std::string JniAndroidActivity::CallString(std::string_view method, const Argument& argument) {
  const jmethodID id = Method(method, argument, "Ljava/lang/String;");
  if (!id) return "";
  const jvalue value = ToJava(argument);
  jobject result =
      _env->CallObjectMethodA(_activity, id, std::holds_alternative<std::monostate>(argument) ? nullptr : &value);
  const bool failed = Failed(method);
  Release(value, argument);
  if (failed || !result) return "";
  const char* chars = _env->GetStringUTFChars(static_cast<jstring>(result), nullptr);
  // The characters are copied before they are handed back to the VM, since the pointer is not
  // valid after the release.
  std::string text = chars ? chars : "";
  if (chars) _env->ReleaseStringUTFChars(static_cast<jstring>(result), chars);
  _env->DeleteLocalRef(result);
  return text;
}

std::optional<std::int32_t> JniAndroidActivity::StaticInt(std::string_view className, std::string_view field) {
  if (!_env) return std::nullopt;
  jclass type = _env->FindClass(Name(className).c_str());
  if (Failed("FindClass " + Name(className)) || !type) return std::nullopt;
  std::optional<std::int32_t> value;
  const jfieldID id = _env->GetStaticFieldID(type, Name(field).c_str(), "I");
  // A missing field raises a Java exception, which is cleared here and leaves the value empty, so
  // a caller can tell it from a field that holds 0.
  if (!Failed("GetStaticFieldID " + Name(field)) && id) value = _env->GetStaticIntField(type, id);
  _env->DeleteLocalRef(type);
  return value;
}

std::optional<std::int64_t> JniAndroidActivity::FreeBytes(const std::string& path, std::string_view countMethod,
                                                          std::string_view sizeMethod, bool longMethods) {
  if (!_env) return std::nullopt;
  jclass type = _env->FindClass(kStatFsClass);
  if (Failed("FindClass StatFs") || !type) return std::nullopt;

  std::optional<std::int64_t> bytes;
  const jmethodID make = _env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
  const char* result = longMethods ? "()J" : "()I";
  // Each lookup runs only if the one before it succeeded, because a failed GetMethodID leaves an
  // exception pending. A non-null `size` therefore means that all three ids are valid.
  const jmethodID count = make ? _env->GetMethodID(type, Name(countMethod).c_str(), result) : nullptr;
  const jmethodID size = count ? _env->GetMethodID(type, Name(sizeMethod).c_str(), result) : nullptr;
  if (!Failed("StatFs methods") && size) {
    jstring where = _env->NewStringUTF(path.c_str());
    jobject stat = _env->NewObject(type, make, where);
    if (!Failed("new StatFs") && stat) {
      const std::int64_t blocks = longMethods ? _env->CallLongMethod(stat, count) : _env->CallIntMethod(stat, count);
      // Checked before the second method is called, so that call never starts with the first one's
      // exception pending.
      const bool countFailed = Failed(countMethod);
      const std::int64_t blockSize = longMethods ? _env->CallLongMethod(stat, size) : _env->CallIntMethod(stat, size);
      std::int64_t product = 0;
      const bool sizeFailed = Failed(sizeMethod);
      // Both factors are widened to 64 bits before multiplying: 2,000,000 blocks of 4096 bytes
      // make 8,192,000,000, too much for an int. A product beyond 64 bits leaves the answer empty.
      if (!sizeFailed && !countFailed && !__builtin_mul_overflow(blocks, blockSize, &product)) bytes = product;
      _env->DeleteLocalRef(stat);
    }
    _env->DeleteLocalRef(where);
  }
  _env->DeleteLocalRef(type);
  return bytes;
}

}  // namespace tovrin
