# A layer's headers are included by layer ("rules/Jump.h") from an include root of the layer's own, which holds
# that layer alone: a target finds the headers of the layers it links to and no others, so an include that
# points up or sideways fails the build. The root holds one header for each of the layer's, which includes it.
function(frund_layer_include_root target layer)
    set(root ${CMAKE_BINARY_DIR}/layers/${layer})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(forwarders)
    foreach(header IN LISTS headers)
        set(forwarder ${root}/${layer}/${header})
        file(CONFIGURE OUTPUT ${forwarder}
             CONTENT "#pragma once\n#include \"${CMAKE_CURRENT_SOURCE_DIR}/${header}\"\n")
        list(APPEND forwarders ${forwarder})
    endforeach()
    # A header taken away takes its forwarder with it.
    file(GLOB_RECURSE present ${root}/*.h)
    list(REMOVE_ITEM present ${forwarders})
    if(present)
        file(REMOVE ${present})
    endif()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
