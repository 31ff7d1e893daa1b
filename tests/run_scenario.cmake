# Runs one scenario script through the runner. A script may name its runner options on a first
# line of the form "#! --store @STORE@ --seed 7"; @STORE@ becomes a fresh file for this run and
# @SETTINGS@ the settings file of the same name beside the script (NAME.settings.json).
file(MAKE_DIRECTORY ${WORKDIR})
get_filename_component(base ${SCRIPT} NAME_WE)
string(MD5 tag ${SCRIPT})
set(store ${WORKDIR}/${base}-${tag}.store)
file(REMOVE ${store} ${store}.tmp)
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(args)
if(first MATCHES "^#! (.*)$")
  string(REPLACE "@STORE@" ${store} opts "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "\\.qrs$" ".settings.json" settings ${SCRIPT})
  string(REPLACE "@SETTINGS@" ${settings} opts "${opts}")
  separate_arguments(args UNIX_COMMAND "${opts}")
endif()
execute_process(COMMAND ${RUNNER} run ${args} ${SCRIPT} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "exit ${rc}, expected ${EXPECTED}\n--- stdout\n${out}--- stderr\n${err}")
endif()
