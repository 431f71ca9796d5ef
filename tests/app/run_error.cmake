# Runs the game with ARGS (a list) and checks that it stops at once with exit code CODE and a line on
# standard error matching MESSAGE. UNSET names environment variables taken away first (the display's).
set(env_cmd ${CMAKE_COMMAND} -E env)
foreach(var IN LISTS UNSET)
  list(APPEND env_cmd --unset=${var})
endforeach()
foreach(pair IN LISTS SET)
  list(APPEND env_cmd ${pair})
endforeach()
execute_process(COMMAND ${env_cmd} ${GAME} ${ARGS}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 30)
if(NOT rc STREQUAL "${CODE}")
  message(FATAL_ERROR "the game exited with '${rc}', not ${CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT err MATCHES "${MESSAGE}")
  message(FATAL_ERROR "standard error does not say '${MESSAGE}':\n${err}")
endif()
