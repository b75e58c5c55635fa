# Compiles, one after another, the units that each include one header alone, by the commands that the build would use
# for them and through its compiler launcher, and fails on the first that does not compile.
# cmake -DBUILD=<the build folder> -DUNITS=<a regular expression for the units> [-DLAUNCHER=<list>]
#       -P CheckHeadersAlone.cmake

file(STRINGS ${BUILD}/compile_commands.json commands REGEX "\"command\": \".* -c ${UNITS}\"")
list(LENGTH commands count)
if(count EQUAL 0)
    message(FATAL_ERROR "No unit matches ${UNITS}")
endif()
list(JOIN LAUNCHER " " launcher)
foreach(line ${commands})
    string(REGEX REPLACE "^[ \t]*\"command\": \"(.*)\",?$" "\\1" command "${line}")
    string(REPLACE "\\\"" "\"" command "${command}")
    string(REGEX REPLACE ".* -o ([^ ]+) .*" "\\1" object "${command}")
    get_filename_component(folder ${BUILD}/${object} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND sh -c "${launcher} ${command}" WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Does not compile alone: ${object}")
    endif()
endforeach()
message(STATUS "${count} headers compile alone")
