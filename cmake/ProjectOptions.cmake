# Shared build settings for every target of the project.

include(Layering)

# Warnings for our own code. Third-party headers come in as system includes.
function(vt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(VT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # The sanitizers' instrumentation makes GCC's flow analysis report
  # uninitialised values that are not (std::optional members); the release
  # build keeps the warning.
  if(VT_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

option(VT_WERROR "Treat warnings as errors" OFF)
option(VT_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
option(VT_FUZZ "Build the fuzz targets with libFuzzer and the sanitizers (clang)" OFF)
if(VT_FUZZ)
  # Every library is instrumented for the fuzzer's coverage; only the fuzz
  # targets link libFuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Adds each listed directory that exists and has a CMakeLists.txt, in order.
macro(vt_add_present_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()

# vt_add_library(name SOURCES ... DEPENDS ...): a static library of the
# project whose public include root is src/.
function(vt_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  vt_check_layer_dependencies(${name} ${ARG_DEPENDS} ${ARG_PRIVATE_DEPENDS})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
  vt_warnings(${name})
endfunction()

# vt_add_test(name [QT_APPLICATION] SOURCES ... DEPENDS ...): one GoogleTest
# executable registered with CTest, linked with the test support (its
# headers as "support/..."). Tests run from their build folder; GUI tests
# use Qt's offscreen platform. QT_APPLICATION runs every test inside the
# Qt application the program would make, named after the executable.
function(vt_add_test name)
  cmake_parse_arguments(ARG "QT_APPLICATION" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} vt_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(ARG_QT_APPLICATION)
    target_sources(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support/QtApplicationEnvironment.cpp")
    target_link_libraries(${name} PRIVATE vt_platform_testseam)
    target_compile_definitions(${name} PRIVATE VT_TEST_PROGRAM_NAME="${name}")
  endif()
  target_compile_definitions(${name} PRIVATE VT_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
  vt_warnings(${name})
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "VT_SAMPLE_DIR=set:${PROJECT_BINARY_DIR}/sample-small")
endfunction()
