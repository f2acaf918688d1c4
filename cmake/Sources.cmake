# Sources are found by folder, so adding a file needs no change to the build.

function(find_sources result)
    set(found)
    foreach(path IN LISTS ARGN)
        if(NOT path MATCHES "\\.cpp$")
            string(APPEND path "/*.cpp")
        endif()
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${path})
        list(APPEND found ${files})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# add_part(NAME FOLDER...): an object library of the folders' sources, without any main.cpp.
function(add_part name)
    find_sources(sources ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
endfunction()

# add_program(NAME FROM FOLDER_OR_FILE... WITH LIBRARY...): a program, if there are any such sources.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FROM;WITH")
    find_sources(sources ${arg_FROM})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE tools)
    target_link_libraries(${name} PRIVATE ${arg_WITH})
endfunction()
