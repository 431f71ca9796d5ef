# Runs the game headless over a console script and compares what it printed with the expected text.
# A save folder of its own, empty: the run starts as a first start and never touches the player's.
file(REMOVE_RECURSE ${SAVE_DIR})
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --save-dir ${SAVE_DIR}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/console_script.actual "${out}")
  message(FATAL_ERROR "the console printed:\n${out}\n--- but this was expected:\n${expected}")
endif()
