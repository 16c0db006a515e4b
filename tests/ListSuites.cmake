# Run by ctest as it starts, with KX_PROGRAM and KX_WORKING_DIRECTORY set: adds a test for each suite
# of the program. A test's own time limit is kept by the program; a suite's is that times its tests.
# Malloc=1 spares the program a second start (see tests/support/TestMain.cpp).

set(kx_seconds_a_test 120)

if(NOT EXISTS "${KX_PROGRAM}")
    add_test("${KX_PROGRAM}_NOT_BUILT" "${KX_PROGRAM}")
    return()
endif()
execute_process(COMMAND "${KX_PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${KX_WORKING_DIRECTORY}" OUTPUT_VARIABLE listing RESULT_VARIABLE failed TIMEOUT 120)
if(failed)
    add_test("${KX_PROGRAM}_DOES_NOT_LIST_ITS_TESTS" "${KX_PROGRAM}" --gtest_list_tests)
    return()
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(count 0)
macro(kx_add_suite)
    if(NOT suite STREQUAL "" AND NOT suite MATCHES "^DISABLED_")
        math(EXPR limit "${count} * ${kx_seconds_a_test}")
        # ctest would keep one of two tests of one name: a suite's name says which program holds it.
        list(FIND kx_suites "${suite}" seen)
        if(NOT seen EQUAL -1)
            add_test("${suite}_IS_IN_TWO_PROGRAMS" false)
        endif()
        list(APPEND kx_suites "${suite}")
        add_test("${suite}" "${KX_PROGRAM}" "--gtest_filter=${suite}.*")
        # The biggest suites start first, so that none is left running alone at the end.
        set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${KX_WORKING_DIRECTORY}"
            TIMEOUT ${limit} COST ${count} ENVIRONMENT Malloc=1)
    endif()
endmacro()
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.")
        set(next "${CMAKE_MATCH_1}")
        kx_add_suite()
        set(suite "${next}")
        set(count 0)
    elseif(line MATCHES "^  [^ ]")
        math(EXPR count "${count} + 1")
    endif()
endforeach()
kx_add_suite()
