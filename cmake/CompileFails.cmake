# Compiles SOURCE and passes only when the compile fails with EXPECT in its first error line.
# Run as: cmake -DCXX=... -DROOT=... -DSOURCE=... -DEXPECT=... -P CompileFails.cmake
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I${ROOT} ${SOURCE}
                RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled, but must not")
endif()
string(REGEX MATCH "[^\n]*error:[^\n]*" first "${errors}")
string(FIND "${first}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "The first error is not the expected one (${EXPECT}):\n${first}")
endif()
