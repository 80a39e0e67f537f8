#pragma once

#include <jni.h>

namespace tovrin {

// The Java VM the app's library was loaded into, kept when the VM loads the
// library, and the JNIEnv of the calling thread in it.
class JniEnvironment {
 public:
  static void SetJavaVm(JavaVM* vm) { _vm = vm; }
  // Null when no VM is known or the thread is not attached to it.
  static JNIEnv* ForThisThread();

 private:
  static inline JavaVM* _vm = nullptr;
};

}  // namespace tovrin
