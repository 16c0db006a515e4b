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

# Gives `target` the project's options and every source below the folders that follow it.
# A folder's main.cpp belongs to its program, which names it itself.
function(kx_configure_target target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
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
endfunction()
