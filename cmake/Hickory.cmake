# Shared build settings and the one-library-per-folder helper.

add_library(hickory_settings INTERFACE)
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

# What sees the whole tree: main(), the tests, the benchmarks, the fuzz targets.
add_library(hickory_whole_tree INTERFACE)
target_include_directories(hickory_whole_tree INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(hickory_whole_tree INTERFACE hickory_settings)

# hickory_include_root(NAME DIR [EXCLUDE folders]): the layer NAME includes
# from a folder of its own under the build tree that holds DIR alone (linked,
# not copied; EXCLUDE names sub-folders left out), and the layers it links add
# theirs. Includes stay written from the repository root, but a header of a
# layer above, or of a backend the layer does not link, is not found.
function(hickory_include_root name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  # Only folders right below DIR can be left out of its headers; deeper
  # exclusions concern the sources alone.
  set(hidden "")
  foreach(ex IN LISTS ARG_EXCLUDE)
    if(NOT ex MATCHES "/")
      list(APPEND hidden ${ex})
    endif()
  endforeach()
  if(hidden)
    # A link made by an earlier configure would lead into the sources: never
    # create entries through it.
    if(IS_SYMLINK ${root}/${rel})
      file(REMOVE ${root}/${rel})
    endif()
    file(MAKE_DIRECTORY ${root}/${rel})
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*)
    foreach(entry IN LISTS entries)
      if(NOT entry IN_LIST hidden)
        file(CREATE_LINK ${dir}/${entry} ${root}/${rel}/${entry} SYMBOLIC)
      endif()
    endforeach()
  else()
    if(IS_DIRECTORY ${root}/${rel} AND NOT IS_SYMLINK ${root}/${rel})
      file(REMOVE_RECURSE ${root}/${rel})
    endif()
    get_filename_component(parent ${root}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${dir} ${root}/${rel} SYMBOLIC)
  endif()
  target_include_directories(${name} PUBLIC ${root})
endfunction()

# hickory_library(NAME DIR [DEPS ...] [PRIVATE_DEPS ...] [EXCLUDE ...]): every
# .cpp under DIR, recursively, except the folders listed in EXCLUDE (relative
# to DIR), seeing only its own headers and those of DEPS and PRIVATE_DEPS.
function(hickory_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC hickory_settings ${ARG_DEPS})
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
  hickory_include_root(${name} ${dir} EXCLUDE ${ARG_EXCLUDE})
endfunction()

# hickory_test(NAME DIR [DEPS ...]): one GoogleTest binary from DIR's sources.
function(hickory_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE hickory_whole_tree ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The SDL drivers for tests are set by the test presets' environment.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
