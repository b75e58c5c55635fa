# Compiler settings, and the two functions that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# The platform checks its bookkeeping in Debug builds; the dev and sanitize presets ask for it too.
add_compile_definitions($<$<CONFIG:Debug>:PELTO_ASSERTIONS>)
include_directories(${CMAKE_SOURCE_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

# Lists the sources under the given folders, but for those that match EXCEPT. A file stands for itself.
function(pelto_sources result)
    cmake_parse_arguments(arg "" EXCEPT "" ${ARGN})
    set(sources)
    foreach(place ${arg_UNPARSED_ARGUMENTS})
        set(found ${place})
        if(NOT place MATCHES "\\.cpp$")
            file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${place}/*.cpp)
        endif()
        list(APPEND sources ${found})
    endforeach()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(pelto_precompile target)
    if(target MATCHES "^pelto-(data|platform)$")
        target_precompile_headers(${target} PRIVATE <platform/Precompiled.h>)
    else()
        target_precompile_headers(${target} REUSE_FROM pelto-data)
    endif()
endfunction()

function(pelto_library target)
    pelto_sources(sources ${ARGN})
    add_library(${target} STATIC ${sources})
    pelto_precompile(${target})
endfunction()

function(pelto_program target)
    pelto_sources(sources ${ARGN})
    add_executable(${target} ${sources})
    pelto_precompile(${target})
endfunction()
