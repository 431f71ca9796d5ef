# A run seeded on day 59 in the save file (written with the sqlite3 tool) played headless twice:
# to its day-bound ending, then on through the ending's confirm. What the console printed and what
# the save file holds after each run are compared with EXPECTED (the version written <version>).
file(REMOVE_RECURSE ${SAVE_DIR})
file(MAKE_DIRECTORY ${SAVE_DIR})
set(db ${SAVE_DIR}/SaveFile.kv3)

function(sql out)
  execute_process(COMMAND ${SQLITE3} ${db} ${ARGN} OUTPUT_VARIABLE text ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sqlite3 failed: ${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(play script out)
  execute_process(COMMAND ${GAME} --headless --script ${script} --save-dir ${SAVE_DIR}
                  OUTPUT_VARIABLE text ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the game exited with ${rc}\nstdout:\n${text}\nstderr:\n${err}")
  endif()
  sql(saved "SELECT key, value FROM kv ORDER BY key")
  set(${out} "${text}--- the save file holds\n${saved}" PARENT_SCOPE)
endfunction()

sql(ignored "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO kv VALUES ('Game.First', 'false'), ('Player.Day', '59'), ('Player.Energy', '5'),
  ('Player.GoPower', '100'), ('Player.NowGoPower', '30');")
play(${SCRIPTS}/ending.txt first)
play(${SCRIPTS}/enter.txt second)
set(out "${first}--- the second run\n${second}")
string(REPLACE "\"${VERSION}\"" "\"<version>\"" out "${out}")
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/days.actual "${out}")
  message(FATAL_ERROR "the runs printed:\n${out}\n--- but this was expected:\n${expected}")
endif()
