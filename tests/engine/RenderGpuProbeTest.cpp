// How a window tells a real GPU from OpenGL drawn on the processor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/sdl/GpuProbe.h"

namespace {

using engine::sdl::IsSoftwareGl;
using engine::sdl::NoGpuReason;

TEST(GpuProbe, OpenGlDriversThatDrawOnTheProcessorAreKnownByTheirNames) {
  struct Case {
    const char* name;
    bool software;
  };
  // The AMD entry mentions LLVM although it names a real card, so looking for "LLVM" alone would
  // misjudge it. An empty name counts as hardware.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI swrast", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSoftwareGl(c.name), c.software) << c.name;
}

// Sets an environment variable for one scope.
class Environment {
 public:
  // Only the pointer to the name is kept, so the name must outlive the object; the tests pass
  // literals.
  Environment(const char* name, const char* value) : _name(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) _old = old;
    setenv(name, value, 1);
  }
  // A variable that was unset is removed again instead of being left empty, since the two can mean
  // different things to a reader.
  ~Environment() {
    if (_old) {
      setenv(_name, _old->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(GpuProbe, SoftwareOpenGlAskedForInTheEnvironmentMeansNoGpu) {
  // The dummy display has no device to look for: only the environment speaks.
  unsetenv("LIBGL_ALWAYS_SOFTWARE");
  // A value inherited from the shell would make the first expectation below fail.
  unsetenv("GALLIUM_DRIVER");
  EXPECT_EQ(NoGpuReason("dummy"), std::nullopt);
  {
    Environment software("LIBGL_ALWAYS_SOFTWARE", "1");
    // Asserted, because the next line dereferences the optional.
    ASSERT_TRUE(NoGpuReason("dummy"));
    EXPECT_NE(NoGpuReason("dummy")->find("LIBGL_ALWAYS_SOFTWARE"), std::string::npos);
  }
  {
    Environment off("LIBGL_ALWAYS_SOFTWARE", "0");
    EXPECT_EQ(NoGpuReason("dummy"), std::nullopt);
  }
  {
    Environment gallium("GALLIUM_DRIVER", "llvmpipe");
    ASSERT_TRUE(NoGpuReason("dummy"));
    EXPECT_NE(NoGpuReason("dummy")->find("llvmpipe"), std::string::npos);
  }
  {
    Environment gallium("GALLIUM_DRIVER", "radeonsi");
    EXPECT_EQ(NoGpuReason("dummy"), std::nullopt);
  }
}

}  // namespace
