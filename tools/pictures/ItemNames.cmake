# Reads the item names of an item catalogue file, by the game's own rule: a
# product line has its first "@" at position 2 or later and its first "#" at
# position 4 or later; the name is everything before the "@".
function(rollopack_item_names file out_var)
    file(STRINGS ${file} lines)
    set(names)
    foreach(line IN LISTS lines)
        string(FIND "${line}" "@" at)
        string(FIND "${line}" "#" hash)
        if(at GREATER_EQUAL 1 AND hash GREATER_EQUAL 3)
            string(SUBSTRING "${line}" 0 ${at} name)
            list(APPEND names ${name})
        endif()
    endforeach()
    set(${out_var} ${names} PARENT_SCOPE)
endfunction()
