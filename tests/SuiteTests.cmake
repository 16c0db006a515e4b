# ctest runs each gtest suite of a test program as one test: the program forks a child per test, so
# that it is loaded once a suite rather than once a test. The suites are listed when ctest starts, so
# a test added to a program needs no new configure.

set(KX_LIST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ListSuites.cmake)

function(kx_add_suite_tests target)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
    file(GENERATE OUTPUT ${script} CONTENT
"set(KX_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(KX_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
include([==[${KX_LIST_SUITES_SCRIPT}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
