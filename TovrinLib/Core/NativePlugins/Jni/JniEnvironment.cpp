#include "TovrinLib/Core/NativePlugins/Jni/JniEnvironment.h"

namespace tovrin {

JNIEnv* JniEnvironment::ForThisThread() {
  if (!_vm) return nullptr;
  void* env = nullptr;
  if (_vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return static_cast<JNIEnv*>(env);
}

}  // namespace tovrin

#if defined(__ANDROID__)
// The VM calls this when it loads the game's library.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  tovrin::JniEnvironment::SetJavaVm(vm);
  return JNI_VERSION_1_6;
}
#endif
