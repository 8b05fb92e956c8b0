# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging folder and plays a script with the installed
# program against the installed data:
#   cmake -DBUILD_DIR= -DGAME_DIR= -DSCRIPT= -DEXPECTED= -DWORK_DIR= -P StagedInstall.cmake
set(stage ${WORK_DIR}/stage)
set(prefix ${stage}/usr)
set(data ${prefix}/share/games/rollopack)
file(REMOVE_RECURSE ${WORK_DIR})

foreach(component "" test)
    set(args --install ${BUILD_DIR} --prefix ${prefix})
    if(component)
        list(APPEND args --component ${component})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} ${args} RESULT_VARIABLE status OUTPUT_QUIET
                    ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "install failed: ${errors}")
    endif()
endforeach()

# Complete: every data file the build leaves beside the program is installed,
# and nothing the player made (a save) or a program is among the data.
file(GLOB_RECURSE built RELATIVE ${GAME_DIR} ${GAME_DIR}/*.*)
list(FILTER built EXCLUDE REGEX "^save/rlp\\.sav")
foreach(file ${built})
    if(NOT EXISTS ${data}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${data} ${data}/*)
list(LENGTH built built_count)
list(LENGTH installed installed_count)
if(NOT built_count EQUAL installed_count)
    message(FATAL_ERROR "installed data holds ${installed_count} files, the game ${built_count}")
endif()
foreach(file games/rollopack share/applications/org.rollopack.Rollopack.desktop
             share/metainfo/org.rollopack.Rollopack.metainfo.xml
             share/icons/hicolor/16x16/apps/rollopack.png share/icons/hicolor/48x48/apps/rollopack.png
             share/icons/hicolor/256x256/apps/rollopack.png
             share/icons/hicolor/scalable/apps/rollopack.svg share/man/man6/rollopack.6.gz
             share/doc/rollopack/copyright share/doc/rollopack/changelog.Debian.gz)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

execute_process(COMMAND desktop-file-validate ${prefix}/share/applications/org.rollopack.Rollopack.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR out)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net
                        ${prefix}/share/metainfo/org.rollopack.Rollopack.metainfo.xml
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()

# Played twice: with XDG_DATA_HOME, and with a relative one, which does not
# count, so that the default under HOME is used.
file(READ ${EXPECTED} expected)
foreach(run xdg home)
    set(home ${WORK_DIR}/${run}/home)
    if(run STREQUAL xdg)
        set(xdg ${WORK_DIR}/${run}/xdg)
        set(save ${xdg}/rollopack/rlp.sav)
    else()
        set(xdg relative/data)
        set(save ${home}/.local/share/rollopack/rlp.sav)
    endif()
    file(MAKE_DIRECTORY ${home})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${xdg} HOME=${home}
                ${prefix}/games/rollopack-script --seed 1 ${SCRIPT}
        WORKING_DIRECTORY ${WORK_DIR}/${run}
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 120)
    file(WRITE ${WORK_DIR}/${run}/actual.txt "${output}")
    if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
        execute_process(COMMAND diff -u ${EXPECTED} ${WORK_DIR}/${run}/actual.txt
                        OUTPUT_VARIABLE diff)
        message(FATAL_ERROR "${run}: status ${status}, transcript differs:\n${diff}\n${errors}")
    endif()
    file(SIZE ${save} size)
    if(NOT size EQUAL 6644)
        message(FATAL_ERROR "${run}: no save file of 6644 bytes at ${save}")
    endif()
    if(EXISTS ${data}/save/rlp.sav OR EXISTS ${WORK_DIR}/${run}/relative)
        message(FATAL_ERROR "${run}: the save went to the installed data or a relative folder")
    endif()
endforeach()
