# Holds the engine's includes to its layers, lowest first:
#   core  <  display  <  orders, machines, shops  <  game
# A file may include its own folder and any lower layer; the three subsystem
# folders do not include one another, and no engine file includes a Qt header
# or anything of ui/ or tools/.
# Run: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
set(layer_core 0)
set(layer_display 1)
set(layer_orders 2)
set(layer_machines 2)
set(layer_shops 2)
set(layer_game 3)
set(engine_folders core display orders machines shops game)

set(faults "")
foreach(folder IN LISTS engine_folders)
    file(GLOB sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
                set(target ${CMAKE_MATCH_1})
            elseif(line MATCHES "#[ \t]*include[ \t]*<Q")
                set(target Qt)
            else()
                continue()
            endif()
            if(target STREQUAL folder)
                continue()
            endif()
            if(NOT DEFINED layer_${target})
                list(APPEND faults "${source}: ${line} (outside the engine)")
            elseif(NOT layer_${target} LESS layer_${folder})
                list(APPEND faults "${source}: ${line} (${target} is not below ${folder})")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
message(STATUS "Engine includes follow the layers")
