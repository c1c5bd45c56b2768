# Writes the CTest file of one test program, one CTest test per test suite: the cases of a suite
# share one process, so the stand-in is loaded once per suite, not once per case (under the
# sanitizers a start costs more than most cases). Run after each build of the program.
#   cmake -DPROGRAM=... -DAREA=... -DWORKDIR=... -DOUTPUT=... -P suites.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends with its dot (a typed or value-parameterised
  # suite may carry a comment after it); the cases are indented under it.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([=[${AREA}:${suite}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${suite}.*]=])\n"
      "set_tests_properties([=[${AREA}:${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=])\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
