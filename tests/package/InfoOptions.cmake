# SPDX-License-Identifier: GPL-3.0-or-later
# rollopack --version and --help: a short text and status 0, without a display.
#   cmake -DGAME= -DVERSION= -P InfoOptions.cmake
foreach(variable DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
    if(DEFINED ENV{${variable}})
        message(FATAL_ERROR "${variable} is set: the test must run without a display")
    endif()
endforeach()
foreach(option --version --help)
    execute_process(COMMAND ${GAME} ${option} OUTPUT_VARIABLE out ERROR_VARIABLE err
                    RESULT_VARIABLE status TIMEOUT 30)
    if(option STREQUAL --version)
        set(expected "^rollopack ${VERSION}\n$")
    else()
        set(expected "^Usage: rollopack .*--version.*rollopack\\(6\\)")
    endif()
    if(NOT status EQUAL 0 OR NOT out MATCHES "${expected}" OR err)
        message(FATAL_ERROR "${option}: status ${status}\n${out}${err}")
    endif()
    message(STATUS "${option}: ${out}")
endforeach()
