# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the build as `make package` does, then judges the .deb as Debian does:
# lintian (pedantic, infos shown) with no error and no warning, the menu entry
# by desktop-file-validate, the metainfo by appstreamcli.
#   cmake -DBUILD_DIR= -DWORK_DIR= -P PackageLint.cmake
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${WORK_DIR}/rollopack_*.deb)
if(NOT status EQUAL 0 OR NOT deb)
    message(FATAL_ERROR "cpack failed:\n${out}")
endif()

# Infos and pedantic notes are shown; errors and warnings fail. Lintian refuses
# to run as root unless told it may.
execute_process(COMMAND lintian -I --pedantic --allow-root --no-cfg ${deb}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "lintian -I --pedantic:\n${out}")
if(out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian reports errors or warnings")
endif()

set(root ${WORK_DIR}/root)
execute_process(COMMAND dpkg-deb -x ${deb} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed")
endif()
execute_process(COMMAND desktop-file-validate
                        ${root}/usr/share/applications/org.rollopack.Rollopack.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR out)
    message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net --pedantic
                        ${root}/usr/share/metainfo/org.rollopack.Rollopack.metainfo.xml
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "appstreamcli validate --no-net --pedantic:\n${out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate failed")
endif()
