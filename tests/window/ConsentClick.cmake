# cmake -DWINDOW=kx-window -DWORK=DIR -P ConsentClick.cmake
# Runs the sample window twice: once to see the consent dialog over the game, once tapping its "同意",
# which must bring the channel's login to the game's listener and take the dialog away.
if(NOT DEFINED ENV{DISPLAY} AND NOT DEFINED ENV{WAYLAND_DISPLAY} AND NOT "$ENV{KX_REQUIRE_WEB_ENGINE}" STREQUAL "1")
    message("no display: skipped")
    return()
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run name)
    execute_process(COMMAND ${WINDOW} --screenshot ${WORK}/${name}.png ${ARGN}
        OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "kx-window ${ARGN} ended with ${result}:\n${output}${errors}")
    endif()
    file(READ ${WORK}/${name}.png head LIMIT 24 HEX)
    # The signature, then the header's width and height: 1334 x 750 pixels, 667 x 375 points at scale 2.
    if(NOT head STREQUAL "89504e470d0a1a0a0000000d4948445200000536000002ee")
        message(FATAL_ERROR "${name}.png is no PNG of 1334 x 750 pixels: ${head}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run(consent --frames 120)
if(output MATCHES "callback kxmv_NimbGetChannelLoginCallBack")
    message(FATAL_ERROR "the login came back before the player agreed:\n${output}")
endif()
run(agreed --frames 240 --click 406,321)
if(NOT output MATCHES "callback kxmv_NimbGetChannelLoginCallBack \"[0-9]+\"")
    message(FATAL_ERROR "no login came back after the tap on \"同意\":\n${output}")
endif()

file(SHA256 ${WORK}/consent.png consent)
file(SHA256 ${WORK}/agreed.png agreed)
if(consent STREQUAL agreed)
    message(FATAL_ERROR "the dialog stayed after the tap on \"同意\"")
endif()
