if(KX_SANITIZE)
    add_compile_options(-fsanitize=${KX_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KX_SANITIZE})
endif()

# Gives `target` the project's options and every source below the folders that follow it.
# A folder's main.cpp belongs to its program, which names it itself.
function(kx_configure_target target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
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
