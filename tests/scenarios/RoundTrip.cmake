# SPDX-License-Identifier: GPL-3.0-or-later
# text -> rlp -> text -> rlp must give the same bytes, and `show` must find no value
# the game would refuse. Arguments: TOOL, SOURCE (text form), WORK (scratch folder).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "rollopack-scenario ${ARGN} failed (${rc}): ${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

run(make ${SOURCE} ${WORK}/first.rlp)
run(show ${WORK}/first.rlp)
file(WRITE ${WORK}/shown.txt "${out}")
run(make ${WORK}/shown.txt ${WORK}/second.rlp)
run(show ${WORK}/second.rlp)
file(READ ${WORK}/shown.txt first_text)
if(NOT first_text STREQUAL out)
    message(FATAL_ERROR "${SOURCE}: the text form changed on its second round")
endif()

file(SIZE ${WORK}/first.rlp size)
if(NOT size EQUAL 6644)
    message(FATAL_ERROR "${WORK}/first.rlp has ${size} bytes, not 6644")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.rlp ${WORK}/second.rlp
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${SOURCE}: the round trip changed the bytes")
endif()
