# Shared build settings and the one-library-per-folder helper.

add_library(hickory_settings INTERFACE)
target_include_directories(hickory_settings INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(hickory_settings INTERFACE
  -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
if(HICKORY_WERROR)
  target_compile_options(hickory_settings INTERFACE -Werror)
endif()
if(HICKORY_SANITIZE)
  target_compile_options(hickory_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(hickory_settings INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(hickory_settings INTERFACE
  HICKORY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# hickory_library(NAME DIR [DEPS ...]): every .cpp under DIR, recursively,
# except the folders listed in EXCLUDE (relative to DIR).
function(hickory_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC hickory_settings ${ARG_DEPS})
endfunction()

# hickory_test(NAME DIR [DEPS ...]): one GoogleTest binary from DIR's sources.
function(hickory_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The SDL drivers for tests are set by the test presets' environment.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
