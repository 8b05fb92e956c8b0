# SPDX-License-Identifier: GPL-3.0-or-later
# Replays every seed and kept input of one fuzz target, then fuzzes it for
# SECONDS (FUZZ_SECONDS in the environment, when set). New inputs go to WORK,
# which is emptied each time; a crash fails the test and leaves its input there.
if(DEFINED ENV{FUZZ_SECONDS})
    set(SECONDS $ENV{FUZZ_SECONDS})
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
    COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=25 -print_final_stats=1
            -artifact_prefix=${WORK}/ ${ARGS} ${WORK}/corpus ${SEEDS}
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${rc}); the input is in ${WORK}")
endif()
