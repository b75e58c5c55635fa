# Fails when a header includes a folder lower in the table of ARCHITECTURE.md, or when the platform includes any game
# folder at all. A source file of a game folder may include any game folder.
# cmake -DSOURCE_DIR=<the project> -P CheckLayers.cmake

set(layers platform core level castle weapons battle battle_ui meta app)

set(faults)
foreach(folder ${layers})
    list(FIND layers ${folder} rank)
    set(patterns ${folder}/*.h)
    if(folder STREQUAL "platform")
        list(APPEND patterns ${folder}/*.cpp)
    endif()
    list(TRANSFORM patterns PREPEND ${SOURCE_DIR}/)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${patterns})
    foreach(file ${files})
        file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][a-z_]+/")
        foreach(line ${includes})
            string(REGEX REPLACE "^[^<\"]*[<\"]([a-z_]+)/.*" "\\1" target "${line}")
            list(FIND layers ${target} targetRank)
            if(targetRank GREATER rank)
                string(REGEX REPLACE "^[^<\"]*[<\"]([^>\"]+)[>\"].*" "\\1" included "${line}")
                list(APPEND faults "${file} includes ${included}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " report)
    message(FATAL_ERROR "These includes reach a folder lower in the table of ARCHITECTURE.md (forward-declare, or move the "
        "piece up):\n  ${report}")
endif()
