# Runs `game --check-content` over a copy of the game's own content set with the files of OVERLAY
# put over it, and compares what it printed with EXPECTED (the copy's folder written <content>).
# The check must fail: its exit status is 1.
file(REMOVE_RECURSE ${WORK})
file(COPY ${CONTENT}/ DESTINATION ${WORK})
# Copied file by file: file(COPY) passes over a file whose time stamp equals the one it would
# replace, which is the rule in a fresh checkout.
file(GLOB_RECURSE overlay RELATIVE ${OVERLAY} ${OVERLAY}/*)
foreach(f ${overlay})
  file(COPY_FILE ${OVERLAY}/${f} ${WORK}/${f})
endforeach()
execute_process(COMMAND ${GAME} --check-content --content ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
string(REPLACE "${WORK}" "<content>" out "${out}")
file(READ ${EXPECTED} expected)
if(NOT rc EQUAL 1 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "the check exited with ${rc} and printed:\n${out}\n--- but 1 and this were expected:\n${expected}"
                      "\nstderr:\n${err}")
endif()
