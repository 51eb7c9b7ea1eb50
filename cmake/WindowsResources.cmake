# On Windows each program carries its icon, its version information and its manifest (sharp at every display
# scale, each monitor at its own; runs as the user) as resources, all from one template.
#   tamvesio_add_windows_resources(TARGET FILE_NAME DESCRIPTION)
# FILE_NAME is the program's file name (tamvesio.exe), DESCRIPTION what Explorer shows as its description.
# Does nothing elsewhere.
function(tamvesio_add_windows_resources target file_name description)
    if(NOT WIN32)
        return()
    endif()
    set(TAMVESIO_ICON ${PROJECT_SOURCE_DIR}/assets/icons/tamvesio.ico)
    set(TAMVESIO_MANIFEST ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/program.exe.manifest)
    set(TAMVESIO_FILE_NAME ${file_name})
    get_filename_component(TAMVESIO_INTERNAL_NAME ${file_name} NAME_WE)
    set(TAMVESIO_FILE_DESCRIPTION ${description})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/program.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${TAMVESIO_ICON} ${TAMVESIO_MANIFEST})
endfunction()
