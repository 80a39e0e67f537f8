/*
 * Runs AndroidNativePlugin through JniAndroidActivity against Java classes that write down each
 * call they get. A global environment starts the JVM before the first test and leaves its JNIEnv
 * in a shared pointer, which the helpers use to read and set static Java fields. A test places or
 * removes the activity, calls the plugin, and then compares the recorded calls with the expected
 * text. Failing calls have to end in a default answer with no Java exception left pending.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "TovrinLib/Core/NativePlugins/AndroidNativePlugin.h"
#include "TovrinLib/Core/NativePlugins/Jni/JniAndroidActivity.h"
#include "engine/Log.h"
#include "tests/TovrinLib/MoreGames/CatalogFixture.h"

// The JNI calls of the phone's plugin against a real JVM started in this
// process, with Java classes standing in for the activity, the engine's
// player and the framework's storage query and build facts: every class
// name, field and signature the plugin uses has to be right for them to work.

namespace {

// Filled in once by JvmEnvironment and shared by all helpers and tests. A JNIEnv is valid just on
// its own thread, here the one that created the JVM, so the tests must stay on it.
JNIEnv* env = nullptr;

class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Must stay alive until the JVM is created, because the option below points into this string's
    // buffer.
    std::string classPath = std::string("-Djava.class.path=") + HICKORY_JNI_CLASSES;
    // -Xrs makes the JVM use fewer operating system signals, so it interferes less with the test
    // process. The number of options set below must match this array.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                              {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // An option the JVM does not know makes the start fail here instead of being skipped silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
  }
};

// The initializer registers the environment before main runs the tests. googletest takes ownership
// of the object and deletes it, so it must not be deleted here.
const auto* const kJvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

jclass Class(const char* name) {
  jclass type = env->FindClass(name);
  EXPECT_NE(type, nullptr) << name;
  return type;
}

// Copies the text before the buffer is given back, since the characters are not valid after the
// release. The field must hold a string, because a null would go straight to GetStringUTFChars.
std::string StaticString(const char* className, const char* field) {
  jclass type = Class(className);
  auto* value = static_cast<jstring>(env->GetStaticObjectField(type, env->GetStaticFieldID(type, field, "Ljava/lang/String;")));
  const char* chars = env->GetStringUTFChars(value, nullptr);
  std::string text = chars;
  env->ReleaseStringUTFChars(value, chars);
  return text;
}

void SetStaticString(const char* className, const char* field, const char* text) {
  jclass type = Class(className);
  env->SetStaticObjectField(type, env->GetStaticFieldID(type, field, "Ljava/lang/String;"), env->NewStringUTF(text));
}

// \"I\" is the JNI form of int, and the lookup succeeds only if the Java field has exactly that
// type.
void SetStaticInt(const char* className, const char* field, jint value) {
  jclass type = Class(className);
  env->SetStaticIntField(type, env->GetStaticFieldID(type, field, "I"), value);
}

// Puts a new stand-in activity into the player's field, or clears it.
void PlaceActivity(bool present) {
  jclass player = Class("org/hickory/engine/HickoryPlayer");
  jobject activity = nullptr;
  if (present) {
    jclass type = Class("org/hickory/standin/StandInActivity");
    activity = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
  }
  env->SetStaticObjectField(player, env->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;"), activity);
  // Both records are emptied after the change of activity, so a test reads just the calls it
  // caused itself.
  SetStaticString("org/hickory/standin/StandInActivity", "calls", "");
  SetStaticString("android/os/StatFs", "asked", "");
}

std::string ActivityCalls() { return StaticString("org/hickory/standin/StandInActivity", "calls"); }

class JniPluginTest : public catalog_test::CatalogFixture {
 protected:
  // The activity is placed or cleared before the plugin is built, so the plugin meets the wanted
  // state from the start. A call to this also wipes the recorded calls.
  std::unique_ptr<tovrin::AndroidNativePlugin> Plugin(bool activity = true) {
    PlaceActivity(activity);
    return std::make_unique<tovrin::AndroidNativePlugin>(std::make_unique<tovrin::JniAndroidActivity>(env),
                                                         [](const std::string&) { return true; });
  }
};

TEST(JniSignatureTest, EachArgumentAndResultHasItsJavaForm) {
  using tovrin::JniAndroidActivity;
  EXPECT_EQ(JniAndroidActivity::Signature(std::int64_t{5}, "V"), "(J)V");
  EXPECT_EQ(JniAndroidActivity::Signature(std::string("a"), "Z"), "(Ljava/lang/String;)Z");
  EXPECT_EQ(JniAndroidActivity::Signature(std::vector<std::string>{"a"}, "I"), "([Ljava/lang/String;)I");
  EXPECT_EQ(JniAndroidActivity::Signature({}, "Ljava/lang/String;"), "()Ljava/lang/String;");
}

TEST_F(JniPluginTest, EveryOperationReachesItsActivityMethod) {
  app->BuildName = "amazonUnderground";
  auto plugin = Plugin();
  // 5000000000 does not fit in 32 bits, so a value cut down on its way to Java would show up in
  // the recorded call.
  plugin->Vibrate(5000000000LL);
  plugin->ShowOtherApp("com.tovrin.abacus");
  plugin->RateThisApp();
  plugin->RunOtherApp("com.tovrin.notes");
  // Two names go in and 21 comes back, which shows that the answer comes from the Java method and
  // is not the length of the list.
  EXPECT_EQ(plugin->CountInstalledApps({"com.a", "com.b"}), 21);
  EXPECT_TRUE(plugin->IsAppInstalled("com.tovrin.installed"));
  EXPECT_FALSE(plugin->IsAppInstalled("com.tovrin.other"));
  EXPECT_EQ(plugin->Country(), "DE");
  // The bytes C3 A9 are the UTF-8 form of an accented e, so this also checks that text beyond
  // ASCII survives the way back from Java.
  EXPECT_EQ(plugin->Language(), "d\xc3\xa9");
  EXPECT_EQ(ActivityCalls(),
            "vibrate(5000000000);openAppInAmazonStore(com.tovrin.abacus);openAppInAmazonStore(com.tovrin.hickory.u);"
            "startAnotherAppAndFinishCurrent(com.tovrin.notes);getNumberOfInstalledApps(com.a,com.b);"
            "isInstalled(com.tovrin.installed);isInstalled(com.tovrin.other);getCountry();getLanguage();");

  // The build name changes while the plugin lives on: the store is chosen at each call and not
  // once at construction.
  for (const char* build : {"googlePlayFree", "nookFull", "samsungFull", "fuhuFree"}) {
    app->BuildName = build;
    plugin->ShowOtherApp("x");
  }
  // Cuts off everything up to the last \"getLanguage();\", which is 14 characters long, and so
  // leaves just the four store calls of the loop.
  EXPECT_EQ(ActivityCalls().substr(ActivityCalls().rfind("getLanguage();") + 14),
            "openAppInGooglePlay(x);openAppInNookStore(x);openAppInSamsungStore(x);openAppInFuhuStore(x);");
}

TEST_F(JniPluginTest, AJavaExceptionIsClearedLoggedAndAnsweredWithTheDefault) {
  auto plugin = Plugin();
  engine::LogCapture log;
  EXPECT_FALSE(plugin->IsAppInstalled("throws"));
  // A pending exception would make most further JNI calls invalid, so it must be cleared as well
  // as logged.
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "isInstalled threw"));
  // The VM still answers afterwards.
  EXPECT_EQ(plugin->Country(), "DE");

  // A method the activity does not have, with that signature.
  tovrin::JniAndroidActivity activity(env);
  // getCountry exists but returns a string. Asking for it as an int looks for the form \"()I\",
  // the lookup fails with a Java error, and that error must be cleared too while the answer falls
  // back to 0.
  EXPECT_EQ(activity.CallInt("getCountry", {}), 0);
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniPluginTest, WithoutAnActivityOrPlayerNothingIsCalled) {
  auto plugin = Plugin(false);
  plugin->ShowOtherApp("x");
  plugin->Vibrate(1);
  // With the player's field null, questions get their default answers (0, false and an empty
  // string) and commands do nothing.
  EXPECT_EQ(plugin->CountInstalledApps({"a"}), 0);
  EXPECT_FALSE(plugin->IsAppInstalled("com.tovrin.installed"));
  EXPECT_EQ(plugin->Country(), "");
  EXPECT_EQ(ActivityCalls(), "");

  engine::LogCapture log;
  // Here even the player class cannot be found. FindClass then raises a Java error, which must not
  // be left pending.
  tovrin::JniAndroidActivity missing(env, "org/hickory/engine/NoSuchPlayer");
  EXPECT_FALSE(missing.HasActivity());
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniPluginTest, FreeSpaceTakesTheStorageMethodsOfTheSdkLevel) {
  scene.Platform().SetPersistentDataPath("/data/hickory");
  auto plugin = Plugin();
  // 1000 * 4096 = 4096000 bytes, and divided by 1048576 that is about 3.9, so the whole megabytes
  // are 3: the result is cut off, not rounded.
  SetStaticInt("android/os/Build$VERSION", "SDK_INT", 17);
  // 1000 blocks of 4096 bytes: under 4 MB.
  EXPECT_EQ(plugin->FreeSpace(), 3);
  EXPECT_EQ(StaticString("android/os/StatFs", "asked"), "StatFs(/data/hickory):getAvailableBlocks:getBlockSize");

  // Emptied so that the next check sees the second query alone.
  SetStaticString("android/os/StatFs", "asked", "");
  // Android has the long versions of these methods from SDK level 18 on, so 17 and 18 test both
  // sides of the switch. The sum is 5000000000 * 4096 / 1048576 = 19531250 megabytes.
  SetStaticInt("android/os/Build$VERSION", "SDK_INT", 18);
  // 5e9 blocks of 4096 bytes, past what the int methods could say.
  EXPECT_EQ(plugin->FreeSpace(), 19531250);
  EXPECT_EQ(StaticString("android/os/StatFs", "asked"),
            "StatFs(/data/hickory):getAvailableBlocksLong:getBlockSizeLong");
}

}  // namespace
