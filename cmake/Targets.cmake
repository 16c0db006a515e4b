if(KX_SANITIZE)
    add_compile_options(-fsanitize=${KX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KX_SANITIZE})
    # UndefinedBehaviorSanitizer keeps a record with pointers for each of its checks, five million in a
    # suite at -O0. A position-independent program relocates them all as it starts, which took a third
    # of the time of each test's process.
    if(KX_SANITIZE MATCHES "undefined")
        add_link_options(-no-pie)
    endif()
endif()

# What a game that links KX::SDK may include: the folders of the SDK's layers, but not sandbox/,
# tests/, demo/, bench/ or fuzz/. The layers' own targets see no more than that either.
# The folders are those that scripts/check-layers.py holds in their order; an installed SDK has the
# same layout below include/KXMVNimbSDK/.
set(KX_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
set(KX_INSTALL_INCLUDE_DIR include/KXMVNimbSDK)
set(KX_SDK_TARGETS kx_os kx_common TaVexSdk KXMVNimbChannel KXMVNimbLogic KXJOYSDK KXMVNimbSDK)
set(KX_SDK_FOLDERS os common TaVexSdk libKXMVNimbChannel KXMVNimbSDK KXJOYSDK)
file(MAKE_DIRECTORY ${KX_INCLUDE_DIR})
foreach(layer IN LISTS KX_SDK_FOLDERS)
    if(NOT EXISTS ${KX_INCLUDE_DIR}/${layer})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${KX_INCLUDE_DIR}/${layer} SYMBOLIC)
    endif()
endforeach()

# Compiles up to this many sources of a target as one unit; 0 compiles each alone. The test presets
# set it: most of a source's compile went to the headers that every source of its target reads again.
set(KX_UNITY_BUILD 0 CACHE STRING "Sources a unity build compiles as one unit (0: none)")
# The sanitizer presets precompile the standard and JSON headers for the libraries too. Optimising,
# GCC 12 then sees an overlong copy in plain string concatenation, so the release build does not.
option(KX_PRECOMPILED_HEADERS "Precompile the libraries' standard and JSON headers" OFF)

# Groups `sources` of `target` into units that share no name declared at namespace scope: the
# screens' `Part` and `kLayout`, each source's helpers and macros. A new source regroups them as it
# configures again; a name added to a source that is already in a group needs `cmake --preset NAME`.
function(kx_unity_groups target sources)
    if(KX_UNITY_BUILD LESS_EQUAL 1 OR NOT sources)
        return()
    endif()
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity-groups.py ${KX_UNITY_BUILD}
            ${sources}
        OUTPUT_VARIABLE groups COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" groups "${groups}")
    foreach(line IN LISTS groups)
        string(REGEX MATCH "^([0-9]+) (.*)$" _ "${line}")
        set_property(SOURCE ${CMAKE_MATCH_2} PROPERTY UNITY_GROUP ${target}-${CMAKE_MATCH_1})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP
        UNITY_BUILD_CODE_BEFORE_INCLUDE
            "// A name declared twice in this unit: `cmake --preset NAME` regroups the sources; if it stays,\n\
// scripts/unity-groups.py misread it: rename it, or give the source SKIP_UNITY_BUILD_INCLUSION.")
    # GCC takes a class of a source's own with members of its anonymous namespace for one of a header,
    # once the source is included.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Gives `target` the project's options and every source below the folders that follow it.
# A folder's main.cpp belongs to its program, which names it itself.
function(kx_configure_target target)
    set(all)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
        list(APPEND all ${sources})
    endforeach()
    kx_unity_groups(${target} "${all}")
    target_compile_features(${target} PUBLIC cxx_std_20)
    if(target IN_LIST KX_SDK_TARGETS)
        target_include_directories(${target} PUBLIC
            $<BUILD_INTERFACE:${KX_INCLUDE_DIR}> $<INSTALL_INTERFACE:${KX_INSTALL_INCLUDE_DIR}>)
    else()
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    endif()
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers
        # GCC 12 sees overlapping copies in plain std::string concatenation.
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
        $<$<BOOL:${KX_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

function(kx_add_library target)
    add_library(${target} STATIC)
    kx_configure_target(${target} ${ARGN})
    if(KX_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    endif()
endfunction()
