# SPDX-License-Identifier: GPL-3.0-or-later
# Holds every source file's includes to the folders it may use.
#
# The engine, in layers, lowest first:
#   core  <  display  <  orders, machines, shops  <  game
# An engine file may include its own folder and any lower layer; the three
# subsystem folders do not include one another, and no engine file includes a
# Qt header or anything outside the engine.
#
# Around the engine:
#   replay/     the engine; plain C++ like the engine, no Qt
#   resources/  core/ and itself
#   ui/         the engine, replay/ and resources/, in rooms, lowest first:
#     widgets/    the widget set: Qt alone
#     pictures/   decoding and keeping the pictures
#     pages/      the page tables and their building
#     ports/      the Qt side of the engine's ports
#     desktop/    the desktop glue: keys, placement, identity, folders, first input
#     chart/      the balance chart and its window
#     records/    the records window
#     log/        the message log's window
#     window/     the game window: pages, ports and glue wired to the player actions
#     replay/     the watched replay and its window, the recordings on disk
#     main.cpp    all of them
#   tools/      the engine, replay/, resources/ and ui/
#   bench/      any product folder and tests/support/
#   tests/      any product folder and bench/; a test folder includes its own
#               folder and tests/support/, no other test folder
#   tests/support/  product folders only
# Product folders (the engine, replay, resources, ui, tools) never include bench/ or tests/.
#
# Run: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
set(layer_core 0)
set(layer_display 1)
set(layer_orders 2)
set(layer_machines 2)
set(layer_shops 2)
set(layer_game 3)
set(engine_folders core display orders machines shops game)

set(allowed_replay ${engine_folders} replay)
set(allowed_resources core resources)
set(allowed_ui ${engine_folders} replay resources ui ui/widgets ui/pictures ui/pages ui/ports
    ui/desktop ui/chart ui/records ui/log ui/window ui/replay)
set(allowed_ui/widgets "")
set(allowed_ui/pictures ${engine_folders} resources)
set(allowed_ui/pages ${engine_folders} replay resources ui/widgets ui/pictures)
set(allowed_ui/ports ${engine_folders} replay ui/widgets ui/pictures ui/pages)
set(allowed_ui/desktop ${engine_folders} replay ui/widgets)
set(allowed_ui/chart ${engine_folders} ui/widgets)
set(allowed_ui/records ${engine_folders} replay ui/widgets ui/chart)
set(allowed_ui/log ${engine_folders} replay ui/widgets)
set(allowed_ui/window ${engine_folders} replay resources ui/widgets ui/pictures ui/pages ui/ports
    ui/desktop ui/chart ui/records ui/log)
set(allowed_ui/replay ${engine_folders} replay ui/widgets ui/pages ui/ports ui/desktop ui/chart
    ui/records ui/window)
set(allowed_tools ${engine_folders} replay resources ui tools)
set(allowed_bench ${engine_folders} replay resources ui tools bench tests/support)
set(allowed_tests ${engine_folders} replay resources ui tools bench)
# Folders around the engine that stay plain C++ as the engine does.
set(without_qt replay)
# The fuzz targets replay inputs on the soak's game on fakes rather than keep a
# copy of it; the one include from one test folder into another.
set(allowed_between_tests "tests/fuzz/FuzzGame.h:tests/soak")

set(faults "")
foreach(folder IN LISTS engine_folders ITEMS replay resources ui tools bench tests)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
         ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        # A test file's own place is its test folder: tests/engine, tests/support, ...
        set(home ${folder})
        if(folder STREQUAL "tests" AND source MATCHES "^tests/([^/]+)/")
            set(home tests/${CMAKE_MATCH_1})
        elseif(folder STREQUAL "ui" AND source MATCHES "^ui/([^/]+)/")
            set(home ui/${CMAKE_MATCH_1})
        endif()
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(line MATCHES "#[ \t]*include[ \t]*\"tests/([^/\"]+)/")
                set(target tests/${CMAKE_MATCH_1})
            elseif(folder STREQUAL "ui" AND line MATCHES "#[ \t]*include[ \t]*\"ui/([^/\"]+)/")
                set(target ui/${CMAKE_MATCH_1})
            elseif(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
                set(target ${CMAKE_MATCH_1})
            elseif(line MATCHES "#[ \t]*include[ \t]*<Q")
                set(target Qt)
            elseif(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)\"")
                # Without a folder: only a file beside this one, or the check cannot see it.
                get_filename_component(dir ${source} DIRECTORY)
                if(NOT EXISTS ${SOURCE_DIR}/${dir}/${CMAKE_MATCH_1}
                   AND NOT CMAKE_MATCH_1 MATCHES "^(ui_|moc_)")
                    list(APPEND faults "${source}: ${line} (not beside it: name its folder)")
                endif()
                continue()
            else()
                continue()
            endif()
            if(target STREQUAL home)
                continue()
            endif()
            if(DEFINED layer_${folder})
                if(NOT DEFINED layer_${target})
                    list(APPEND faults "${source}: ${line} (outside the engine)")
                elseif(NOT layer_${target} LESS layer_${folder})
                    list(APPEND faults "${source}: ${line} (${target} is not below ${folder})")
                endif()
            elseif(target STREQUAL "Qt")
                if(folder IN_LIST without_qt)
                    list(APPEND faults "${source}: ${line} (${folder}/ is plain C++, without Qt)")
                endif()
                continue()
            elseif(home STREQUAL "tests/support")
                if(NOT target IN_LIST allowed_tests OR target STREQUAL "bench")
                    list(APPEND faults "${source}: ${line} (tests/support uses product folders only)")
                endif()
            elseif(folder STREQUAL "tests")
                if(target MATCHES "^tests/" AND NOT target STREQUAL "tests/support"
                   AND NOT "${source}:${target}" IN_LIST allowed_between_tests)
                    list(APPEND faults
                         "${source}: ${line} (another test folder: shared code goes to tests/support)")
                elseif(NOT target MATCHES "^tests/" AND NOT target IN_LIST allowed_tests)
                    list(APPEND faults "${source}: ${line} (${target} is no folder of the project)")
                endif()
            elseif(NOT target IN_LIST allowed_${home})
                list(APPEND faults "${source}: ${line} (${home}/ may not include ${target}/)")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
message(STATUS "Includes follow the layers")
