# Project-wide helpers: every target of ours gets the same warnings and include root.
# Accessors made by the record declaration cannot say whether they implement an interface.
set(GLIM_WARNINGS -Wall -Wextra -Wpedantic $<$<BOOL:${GLIM_WERROR}>:-Werror> $<$<CXX_COMPILER_ID:Clang>:-Wno-inconsistent-missing-override>)
# GCC 12 at -O3 warns falsely of overlapping copies inside the standard library where a string is
# built from a literal and a std::string; the warning is off for that compiler alone.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND GLIM_WARNINGS -Wno-restrict)
endif()

function(glim_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${GLIM_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(GLIM_DEBUG_LOG)
    target_compile_definitions(${name} PUBLIC GLIM_DEBUG_LOG=1)
  endif()
endfunction()

# One test executable per folder.
function(glim_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(GLIM_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${GLIM_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE GLIM_TESTDATA="${PROJECT_SOURCE_DIR}/testdata")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# A folder's library from its sources (and those of the listed subfolders) and its test executable
# from the *Test.cpp files among them.
function(glim_folder_library name)
  cmake_parse_arguments(ARG "" "" "SUBDIRS;DEPS" ${ARGN})
  set(patterns *.cpp)
  foreach(dir ${ARG_SUBDIRS})
    list(APPEND patterns ${dir}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "Test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "Test\\.cpp$")
  glim_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  if(tests)
    glim_tests(${name}_tests SOURCES ${tests} DEPS ${name})
  endif()
endfunction()

# A test that SOURCE does not compile and that its first error says EXPECT (a declaration's own
# static_assert, for instance).
function(glim_compile_fail_test name source expect)
  if(GLIM_FUZZ)
    return()
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DCXX=${CMAKE_CXX_COMPILER} -DROOT=${PROJECT_SOURCE_DIR}
                   -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/${source} "-DEXPECT=${expect}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CompileFails.cmake)
endfunction()
