# Runs PROGRAM with ARGUMENTS and fails unless it exits with 2, says MESSAGE and prints no report.
set(EXIT 2)
include(${CMAKE_CURRENT_LIST_DIR}/RunExpecting.cmake)
if(NOT printed STREQUAL "")
  message(FATAL_ERROR "${ARGUMENTS}: printed a report all the same:\n${printed}")
endif()
