# Runs one scenario script through the runner. A script may name its runner options on a first
# line of the form "#! --store @STORE@ --seed 7"; @STORE@ becomes a fresh file for this run and
# @SETTINGS@ the settings file of the same name beside the script (NAME.settings.json).
# What the runner prints is checked too: every line it writes to standard output must be stated,
# in order, by a comment line "#> LINE" of the script, and nothing else may be printed. A script
# that must fail (EXPECTED not 0) states the line the runner reports on one of its first two
# lines: "#! expect-error: line 3: unknown command \"frobnicate\"".
file(MAKE_DIRECTORY ${WORKDIR})
get_filename_component(base ${SCRIPT} NAME_WE)
string(MD5 tag ${SCRIPT})
set(store ${WORKDIR}/${base}-${tag}.store)
file(REMOVE ${store} ${store}.tmp)
file(READ ${SCRIPT} text)
string(REPLACE ";" "\\;" text "${text}")  # a semicolon is no list separator here
set(args)
set(error "")
set(haveError FALSE)
string(REGEX MATCH "^([^\n]*)\n?([^\n]*)" head "${text}")
foreach(line "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  if(line MATCHES "^#! expect-error: (.*)$")
    string(REPLACE "\\;" ";" error "${CMAKE_MATCH_1}")
    set(haveError TRUE)
  elseif(line MATCHES "^#! (.*)$")
    string(REPLACE "@STORE@" ${store} opts "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "\\.qrs$" ".settings.json" settings ${SCRIPT})
    string(REPLACE "@SETTINGS@" ${settings} opts "${opts}")
    separate_arguments(args UNIX_COMMAND "${opts}")
  endif()
endforeach()
if(NOT EXPECTED EQUAL 0 AND NOT haveError)
  message(FATAL_ERROR "${SCRIPT} must exit with ${EXPECTED}: state the line it reports on a "
                      "first or second line \"#! expect-error: ...\"")
endif()
string(REGEX MATCHALL "(^|\n)#>[^\n]*" stated "${text}")
set(want "")
foreach(line IN LISTS stated)
  string(REGEX REPLACE "^\n?#> ?" "" line "${line}")
  string(REPLACE "\\;" ";" line "${line}")
  string(APPEND want "${line}\n")
endforeach()

execute_process(COMMAND ${RUNNER} run ${args} ${SCRIPT} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "exit ${rc}, expected ${EXPECTED}\n--- stdout\n${out}--- stderr\n${err}")
endif()
if(haveError)
  string(FIND "\n${err}" "\n${error}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the runner did not report \"${error}\"\n--- stderr\n${err}")
  endif()
endif()
if(NOT out STREQUAL want)
  message(FATAL_ERROR "printed lines differ from the script's #> lines\n--- printed\n${out}"
                      "--- stated\n${want}")
endif()
