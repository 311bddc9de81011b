# Compiles the help project with chmcmd and installs the result only when it is sound.
#
# chmcmd writes its output relative to the current folder, prints a banner on stderr even
# when it succeeds, and leaves an empty file behind when it fails; so it runs in a staging
# folder, its exit code decides, and an empty result counts as a failure too.
#   -DCHMCMD=... -DPROJECT=... -DSTAGING=... -DOUTPUT_NAME=... -DDESTINATION=...
file(REMOVE_RECURSE ${STAGING})
file(MAKE_DIRECTORY ${STAGING})
execute_process(COMMAND ${CHMCMD} ${PROJECT}
                WORKING_DIRECTORY ${STAGING}
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
set(staged ${STAGING}/${OUTPUT_NAME})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmcmd failed (${result}) on ${PROJECT}:\n${output}${errors}")
endif()
if(NOT EXISTS ${staged})
    message(FATAL_ERROR "chmcmd wrote no ${OUTPUT_NAME} for ${PROJECT}:\n${output}${errors}")
endif()
file(SIZE ${staged} size)
if(size EQUAL 0)
    message(FATAL_ERROR "chmcmd wrote an empty ${OUTPUT_NAME} for ${PROJECT}:\n${output}${errors}")
endif()
get_filename_component(folder ${DESTINATION} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${staged} ${DESTINATION})
