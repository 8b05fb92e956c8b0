# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a test's name is a dump of its case's bytes: such a name changes from
# one build to the next, so neither `ctest -R` nor a report can name the case.
# Run: cmake -DBUILD_DIR=<build folder> -P CheckTestNames.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N -E "^test_names_readable$"
                WORKING_DIRECTORY ${BUILD_DIR}
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "ctest -N failed:\n${errors}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" names "${listing}")
list(LENGTH names count)
if(count EQUAL 0)
    message(FATAL_ERROR "ctest -N listed no test:\n${listing}")
endif()
set(dumps "")
foreach(name IN LISTS names)
    if(name MATCHES "byte object")
        list(APPEND dumps "${name}")
    endif()
endforeach()
if(dumps)
    list(JOIN dumps "\n  " text)
    message(FATAL_ERROR "Test names with bytes in them (give the suite a name generator):\n  ${text}")
endif()
message(STATUS "${count} test names, none of them bytes")
