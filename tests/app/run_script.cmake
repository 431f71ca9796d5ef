# Runs the game headless over a console script and compares what it printed with the expected text.
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} ${EXTRA_ARGS}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/console_script.actual "${out}")
  message(FATAL_ERROR "the console printed:\n${out}\n--- but this was expected:\n${expected}")
endif()
