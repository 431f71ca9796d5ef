# Runs the game headless over a console script and compares what it printed with the expected text.
# A save folder of its own, empty: the run starts as a first start and never touches the player's.
# With SEED, the save file is first written from that SQL file with the SQLITE3 tool.
file(REMOVE_RECURSE ${SAVE_DIR})
if(SEED)
  file(MAKE_DIRECTORY ${SAVE_DIR})
  execute_process(COMMAND ${SQLITE3} ${SAVE_DIR}/SaveFile.kv3 INPUT_FILE ${SEED} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sqlite3 failed: ${err}")
  endif()
endif()
# With PLATFORM, the platform stand-ins answer as that outcomes file says.
if(PLATFORM)
  set(platform_args --platform ${PLATFORM})
endif()
execute_process(COMMAND ${GAME} --headless --script ${SCRIPT} --save-dir ${SAVE_DIR} ${platform_args}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the game exited with ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
# With MASK, every match of that regular expression (a measured time) reads "<masked>".
if(MASK)
  string(REGEX REPLACE "${MASK}" "<masked>" out "${out}")
endif()
# With QUERY, what that SQL query reads from the save file afterwards is compared too.
if(QUERY)
  execute_process(COMMAND ${SQLITE3} ${SAVE_DIR}/SaveFile.kv3 ${QUERY} OUTPUT_VARIABLE saved ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sqlite3 failed: ${err}")
  endif()
  string(APPEND out "--- the save file holds\n${saved}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/console_script.actual "${out}")
  message(FATAL_ERROR "the console printed:\n${out}\n--- but this was expected:\n${expected}")
endif()
