# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged files before they are packed: strips the program
# as Debian's dh_strip does, also of the compiler's .comment and .note sections
# (CPack's own strip keeps them).
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/*)
foreach(program ${programs})
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${program}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "strip failed on ${program}")
    endif()
endforeach()
