# moneda_add_shared_twin(TARGET [LINK LIBRARIES...]): with
# MONEDA_SHARED_AND_STATIC, the static library TARGET gets a shared twin,
# TARGET_shared, linked from the very same objects (built position
# independent for it), with the same usage requirements and SONAME rules, and
# linking LIBRARIES instead of TARGET's own. The programs go on linking the
# archives; a distribution's development package ships both, and the
# installed CMake package names the shared twin by TARGET's export name and
# the archive by that name with "_static".
function(moneda_add_shared_twin target)
    cmake_parse_arguments(PARSE_ARGV 1 twin "" "" "LINK")
    get_target_property(export_name ${target} EXPORT_NAME)
    if(NOT export_name)
        set(export_name ${target})
    endif()
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
        set(output_name ${target})
    endif()
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON EXPORT_NAME ${export_name}_static)

    add_library(${target}_shared SHARED $<TARGET_OBJECTS:${target}>)
    foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_FEATURES)
        get_target_property(value ${target} ${property})
        if(value)
            set_property(TARGET ${target}_shared PROPERTY ${property} "${value}")
        endif()
    endforeach()
    target_link_libraries(${target}_shared PUBLIC ${twin_LINK})
    set_target_properties(${target}_shared PROPERTIES
        OUTPUT_NAME ${output_name}
        EXPORT_NAME ${export_name}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR})
endfunction()
