# A whole run played headless on the game's own content (whole_run.txt.in, its repeated days
# written in here), then the game started again on the same folder (second_start.txt). What each
# printed must hold the lines of its .facts file in that order; no line of it may start with
# "error:" (a command the console refused: the script went astray), and the game's log may hold no
# warning and no error.
#   GAME  the executable   DIR  this folder   WORK  a folder of its own, emptied first
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)

# A day in town: the next-day button, the day's text typed to its end, the day window closed.
set(next_day "click Canvas/TownManager/nextDayBtn\nwait 3000\nclick Canvas/DayWindow/button1\nwait 800\n")
string(REPEAT "${next_day}" 4 TO_DAY_5)
string(REPEAT "${next_day}" 53 TO_DAY_59)
# Both starts draw from --seed 137, chosen because its draws win the fight and drop loot (most seeds
# lose it); a change in what the game draws may need another. With them come the talent cards
# marked in the first run (three, and a fourth that is refused; the first is marked in the second
# run too), the redraw's two of tier 4 and one of tier 5, and the fight's loot.
set(SEED 137)
set(MARK1 0)
set(MARK2 1)
set(MARK3 2)
set(REFUSED 3)
set(TIER4A 前世记忆)
set(TIER4B 不屈意志)
set(TIER5 星辰眷顾)
set(LOOT 荆棘碎枝)
configure_file(${DIR}/whole_run.txt.in ${WORK}/whole_run.txt @ONLY)
configure_file(${DIR}/whole_run.facts ${WORK}/whole_run.facts @ONLY)

# Checks the output against a facts file: each line not starting with "#" is a whole line of the
# output, after the one before it; one ending in "…" is the start of a line; one starting with "+ "
# is the very next line. A comment starting with "# " and a digit names the fact that the lines
# below it check.
function(check_facts name out facts)
  file(STRINGS ${facts} lines ENCODING UTF-8)
  # `rest` is the output from the start of the line after the last one found.
  set(rest "${out}")
  set(fact "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^# ([0-9].*)")
      set(fact "fact ${CMAKE_MATCH_1}")
      continue()
    elseif(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    set(next OFF)
    if(line MATCHES "^\\+ (.*)")
      set(line "${CMAKE_MATCH_1}")
      set(next ON)
    endif()
    if(line MATCHES "^(.*)…$")
      set(want "\n${CMAKE_MATCH_1}")
    else()
      set(want "\n${line}\n")
    endif()
    string(FIND "\n${rest}" "${want}" at)
    if(at EQUAL -1 OR (next AND NOT at EQUAL 0))
      set(where "at this point")
      if(next)
        set(where "as the next line")
      endif()
      message(FATAL_ERROR "${name}: ${fact}\nthe output lacks, ${where}, the line\n  ${line}\nsee ${WORK}/${name}.out")
    endif()
    # On past the end of the line found: `at` is where it starts in `rest`, one before the match.
    string(LENGTH "${want}" length)
    math(EXPR at "${at} + ${length} - 2")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "\n" at)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${rest}" ${at} -1 rest)
  endforeach()
endfunction()

function(play name script facts)
  execute_process(COMMAND ${GAME} --headless --seed ${SEED} --platform ${DIR}/platform.json --save-dir ${WORK}/save
                          --script ${script}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 600)
  file(WRITE ${WORK}/${name}.out "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the game exited with ${rc}\nstdout: ${WORK}/${name}.out\nstderr:\n${err}")
  endif()
  if(out MATCHES "(^|\n)(error:[^\n]*)")
    message(FATAL_ERROR "${name}: the console refused a command:\n  ${CMAKE_MATCH_2}\nsee ${WORK}/${name}.out")
  endif()
  # Nothing on the way is worth a warning or an error in the game's log.
  if(err MATCHES "(^|\n)(\\[[0-9:.]+\\] \\[(warning|error)\\][^\n]*)")
    message(FATAL_ERROR "${name}: the game logged\n  ${CMAKE_MATCH_2}")
  endif()
  check_facts(${name} "${out}" ${facts})
endfunction()

play(whole_run ${WORK}/whole_run.txt ${WORK}/whole_run.facts)
play(second_start ${DIR}/second_start.txt ${DIR}/second_start.facts)
