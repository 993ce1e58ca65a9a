include(GoogleTest)

# motorhum_sources(<out> <dir>...): every source file under the folders.
function(motorhum_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# motorhum_library(<name> DIRS <dir>... [PUBLIC <target>...] [PRIVATE <target>...])
function(motorhum_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;PUBLIC;PRIVATE")
  motorhum_sources(sources ${arg_DIRS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# A test that hangs fails by its name once this many seconds have passed, rather than stall the
# run; the slowest take a few seconds, and twenty times that under the sanitizers.
set(MOTORHUM_TEST_TIMEOUT 300 CACHE STRING "Seconds that one test may take")

# motorhum_tests(<dir> <target>...): one test program for the folder.
function(motorhum_tests dir)
  motorhum_sources(sources ${dir})
  add_executable(${dir}_tests ${sources})
  target_include_directories(${dir}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${dir}_tests PRIVATE ${ARGN} GTest::gmock_main)
  gtest_discover_tests(${dir}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT ${MOTORHUM_TEST_TIMEOUT})
endfunction()
