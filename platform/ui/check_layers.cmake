# Fails when a file of the window system includes a header of a layer above its own.
#
#   cmake [-DUI_DIR=DIR] -P check_layers.cmake
#
# DIR is the folder to check (default: the one this script is in); its layers are the ones
# layers.cmake names.
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)
if(NOT UI_DIR)
    set(UI_DIR ${CMAKE_CURRENT_LIST_DIR})
endif()

set(checked 0)
set(faults "")
foreach(layer ${PLATFORM_UI_LAYERS})
    list(FIND PLATFORM_UI_LAYERS ${layer} level)
    file(GLOB_RECURSE files RELATIVE ${UI_DIR} ${UI_DIR}/${layer}/*.h ${UI_DIR}/${layer}/*.cpp)
    foreach(file ${files})
        math(EXPR checked "${checked} + 1")
        file(STRINGS ${UI_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
            # Only the window system's own headers have a layer: "afx/wnd.h" is the class
            # library's public header unless this folder holds a file of that name.
            if(NOT EXISTS ${UI_DIR}/${header} OR NOT header MATCHES "/")
                continue()
            endif()
            string(REGEX MATCH "^[^/]+" folder "${header}")
            list(FIND PLATFORM_UI_LAYERS ${folder} headerLevel)
            if(headerLevel GREATER level)
                list(APPEND faults "${file} includes ${header}, but ${folder} is above ${layer}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "No file of the layers ${PLATFORM_UI_LAYERS} found in ${UI_DIR}")
endif()
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layer order:\n  ${text}")
endif()
message(STATUS "${checked} files keep the layer order")
