# Runs PROGRAM with ARGUMENTS, which play on past the final screen to the turn UNTIL, and fails unless the game gets
# there and reports the ending that the final screen told.
set(EXIT 0)
set(MESSAGE "")
include(${CMAKE_CURRENT_LIST_DIR}/RunExpecting.cmake)
string(FIND "${printed}" "\"turn\":${UNTIL}," reached)
string(FIND "${printed}" "\"result\":\"running\"" running)
if(reached EQUAL -1 OR NOT running EQUAL -1)
  message(FATAL_ERROR "${ARGUMENTS}: the game did not play on past its end to turn ${UNTIL}:\n${printed}")
endif()
