# How Glacet's libraries and programs are declared. A target takes every source file of its folders.

# Targets share their precompiled headers, so all of them must be compiled with the same macros.
add_compile_definitions(_REENTRANT FMT_SHARED GTEST_HAS_PTHREAD=1)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")

# json.hpp stays out: it leaves templates pending that would cost every file more than a second.
function(glacet_precompiled_header name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
        <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

glacet_precompiled_header(glacet_precompiled)
set(GLACET_PRECOMPILED glacet_precompiled)

# Nearly all of a program's code becomes resident once it runs. Code that no frame waits for, such as the
# stand-in servers and vendors, the developer tools and the app's start, says SMALL: a release compiles it for
# size, which halves it, with a precompiled header of its own to match. The client's handling of replies stays
# as it is, as the store's first frame is a little slower without.
set(GLACET_SMALL_CODE "")
set(GLACET_PRECOMPILED_SMALL glacet_precompiled)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(GLACET_SMALL_CODE -Os)
    glacet_precompiled_header(glacet_precompiled_small)
    target_compile_options(glacet_precompiled_small PRIVATE ${GLACET_SMALL_CODE})
    set(GLACET_PRECOMPILED_SMALL glacet_precompiled_small)
endif()

# The files of a folder use the same templates, and compile five times faster together than apart. The price
# is that their file-local names must differ. -DCMAKE_UNITY_BUILD=OFF compiles them one by one.
option(CMAKE_UNITY_BUILD "Compile the sources of each folder as one" ON)
function(glacet_group_by_folder name)
    set_property(TARGET ${name} PROPERTY UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${group})
    endforeach()
endfunction()

function(glacet_configure_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SMALL" "EXCLUDE" "FOLDERS;USES;USES_PRIVATELY")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    target_sources(${name} PRIVATE ${sources})
    glacet_group_by_folder(${name} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${arg_USES}
                                  PRIVATE ${arg_USES_PRIVATELY})
    if(arg_SMALL)
        target_compile_options(${name} PRIVATE ${GLACET_SMALL_CODE})
        target_precompile_headers(${name} REUSE_FROM ${GLACET_PRECOMPILED_SMALL})
    else()
        target_precompile_headers(${name} REUSE_FROM ${GLACET_PRECOMPILED})
    endif()
endfunction()

# glacet_library(name [SMALL] FOLDERS folder... [EXCLUDE regex] [USES target...] [USES_PRIVATELY target...])
function(glacet_library name)
    add_library(${name} STATIC)
    glacet_configure_target(${name} ${ARGN})
endfunction()

# glacet_program(name ...) takes the same arguments.
function(glacet_program name)
    add_executable(${name})
    glacet_configure_target(${name} ${ARGN})
endfunction()
