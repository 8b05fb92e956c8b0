# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one script: cmake -DDRIVER= -DSCRIPT= -DEXPECTED= -DGAME_DIR= -DWORK_DIR= -P RunScript.cmake

# A fresh copy of the game's data, so that a SAVE here cannot touch another test.
set(app_dir ${WORK_DIR}/game)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${app_dir})
file(GLOB entries LIST_DIRECTORIES true ${GAME_DIR}/*)
foreach(entry ${entries})
    get_filename_component(entry_name ${entry} NAME)
    # The data: folders and files with an extension; the programs have none.
    if(IS_DIRECTORY ${entry} OR entry_name MATCHES "\\.")
        file(COPY ${entry} DESTINATION ${app_dir})
    endif()
endforeach()
# The game comes without a save file; one left by playing in the build must not count.
file(REMOVE ${app_dir}/save/rlp.sav)
# "# remove: save/scen3.rlp" takes a data file away from this copy, for the game without it.
file(STRINGS ${SCRIPT} remove_lines REGEX "^# remove: [^ ]+$")
foreach(remove_line ${remove_lines})
    string(REGEX REPLACE "^# remove: " "" removed "${remove_line}")
    if(IS_ABSOLUTE "${removed}" OR removed MATCHES "(^|/)\\.\\.(/|$)")
        message(FATAL_ERROR "# remove: takes a path inside the game folder, not ${removed}")
    endif()
    file(REMOVE ${app_dir}/${removed})
endforeach()

set(seed 1)
file(STRINGS ${SCRIPT} seed_line REGEX "^# seed: [0-9]+$" LIMIT_COUNT 1)
if(seed_line)
    string(REGEX REPLACE "^# seed: " "" seed "${seed_line}")
endif()
set(locale en_US)
file(STRINGS ${SCRIPT} locale_line REGEX "^# locale: [A-Za-z_]+$" LIMIT_COUNT 1)
if(locale_line)
    string(REGEX REPLACE "^# locale: " "" locale "${locale_line}")
endif()
set(expected_status 0)
file(STRINGS ${SCRIPT} status_line REGEX "^# exit: [0-9]+$" LIMIT_COUNT 1)
if(status_line)
    string(REGEX REPLACE "^# exit: " "" expected_status "${status_line}")
endif()

# The driver reads no player's choices: "# choices: speed=8" puts a choices file
# where the game would read it, for a script that shows the driver pays it no heed.
set(config_home ${WORK_DIR}/config)
file(MAKE_DIRECTORY ${config_home}/rollopack)
file(STRINGS ${SCRIPT} choices_lines REGEX "^# choices: [a-z]+=[a-z0-9]+$")
foreach(choices_line ${choices_lines})
    string(REGEX REPLACE "^# choices: " "" choice "${choices_line}")
    file(APPEND ${config_home}/rollopack/choices.conf "${choice}\n")
endforeach()

execute_process(
    COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${config_home}
            ${DRIVER} --appdir ${app_dir} --seed ${seed} --locale ${locale} ${SCRIPT}
    WORKING_DIRECTORY ${WORK_DIR}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 120)
string(REPLACE "${app_dir}" "$APPDIR" output "${output}")
file(WRITE ${WORK_DIR}/actual.txt "${output}")

if("$ENV{ROLLOPACK_UPDATE_EXPECTED}" STREQUAL "1")
    file(WRITE ${EXPECTED} "${output}")
endif()

if(NOT status STREQUAL expected_status)
    message(FATAL_ERROR "rollopack-script ended with ${status}, expected ${expected_status}\n"
                        "${errors}\n${output}")
endif()
if(NOT EXISTS ${EXPECTED})
    message(FATAL_ERROR "no transcript ${EXPECTED}; the output was:\n${output}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
    execute_process(COMMAND diff -u ${EXPECTED} ${WORK_DIR}/actual.txt OUTPUT_VARIABLE diff)
    message(FATAL_ERROR "transcript differs from ${EXPECTED}:\n${diff}\nstderr:\n${errors}")
endif()
