# SPDX-License-Identifier: GPL-3.0-or-later
# Fails for a NAME.script in FOLDER that is not in LISTED (a ;-list of names),
# or a listed name without its script.
# Run: cmake "-DLISTED=a;b" -DFOLDER=<tests/scripts> -P CheckScriptList.cmake
file(GLOB found RELATIVE ${FOLDER} ${FOLDER}/*.script)
list(TRANSFORM found REPLACE "\\.script$" "")
set(missing ${found})
list(REMOVE_ITEM missing ${LISTED})
set(stale ${LISTED})
list(REMOVE_ITEM stale ${found})
if(missing OR stale)
    message(FATAL_ERROR "tests/scripts/CMakeLists.txt: not listed: '${missing}'; "
                        "listed without a script: '${stale}'")
endif()
