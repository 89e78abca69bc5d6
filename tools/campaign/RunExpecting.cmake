# Included by the scripts that run the campaign driver: runs PROGRAM with ARGUMENTS (separated by blanks) and fails
# unless it exits with EXIT and says MESSAGE on standard error. Leaves what it printed in `printed`.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE printed)
if(NOT status EQUAL EXIT)
  message(FATAL_ERROR "${ARGUMENTS}: exit ${status}, not ${EXIT}\n${said}")
endif()
string(FIND "${said}" "${MESSAGE}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${ARGUMENTS}: the message lacks \"${MESSAGE}\":\n${said}")
endif()
