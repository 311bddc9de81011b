# Adds a folder of the source tree, unless it is a folder that does not build for Windows
# in a Windows build (KORVEL_WIN32_FOLDERS in cmake/Win32.cmake lists those that do).
function(korvel_add_folder folder)
    if(WIN32)
        file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        if(NOT relative IN_LIST KORVEL_WIN32_FOLDERS)
            return()
        endif()
    endif()
    add_subdirectory(${folder})
endfunction()

# Adds every direct sub-folder of the current folder, so that components add their own
# tests, benchmarks or fuzz targets without touching a shared file. Every sub-folder is a
# component and must have a CMakeLists.txt, except the ones named after HEADERS_ONLY, which
# hold headers that other components include.
function(korvel_add_child_dirs)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" HEADERS_ONLY)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} OR child IN_LIST arg_HEADERS_ONLY)
            continue()
        endif()
        if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${child} has no CMakeLists.txt: "
                                "a component must build, or be named HEADERS_ONLY")
        endif()
        korvel_add_folder(${child})
    endforeach()
endfunction()

# A library that the host and the modules share: one copy in the process.
function(korvel_shared_library name)
    add_library(${name} SHARED ${ARGN})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default)
endfunction()

# A loadable module of the platform's kind: no "lib" prefix, ".so" for ".dll" and ".ocx".
function(korvel_module name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                          VISIBILITY_INLINES_HIDDEN ON)
    if(NOT WIN32)
        set_target_properties(${name} PROPERTIES SUFFIX ".so")
    endif()
endfunction()

# A GoogleTest executable registered with CTest as one test: its own output lists the cases.
function(korvel_test name)
    add_executable(${name} ${ARGN})
    if(NOT TARGET GTest::gtest)
        find_package(GTest REQUIRED)
    endif()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "KORVEL_BIN=${KORVEL_BIN_DIR};KORVEL_SUPPORT=${KORVEL_SUPPORT_DIR};KORVEL_SOURCE=${CMAKE_SOURCE_DIR}"
        TIMEOUT 1200)
endfunction()

# A libFuzzer target, with its seed corpus folder.
function(korvel_fuzz name)
    add_executable(${name} ${ARGN})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

# A Google Benchmark executable.
function(korvel_bench name)
    add_executable(${name} ${ARGN})
    find_package(benchmark REQUIRED)
    target_link_libraries(${name} PRIVATE benchmark::benchmark)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# A resource-only PE library (no code, no entry point) made from a resource script: windres
# compiles the script, the linker makes a DLL of it. Windows loads it as it is; the platform
# on Linux reads it as data. DEPENDS lists the files the script takes in (icons, headers).
function(korvel_resource_library name)
    cmake_parse_arguments(arg "" "SCRIPT;OUTPUT_DIRECTORY" "INCLUDES;DEPENDS" ${ARGN})
    find_program(KORVEL_WINDRES NAMES i686-w64-mingw32-windres REQUIRED)
    find_program(KORVEL_PE_LINKER NAMES i686-w64-mingw32-ld REQUIRED)
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}.res.o)
    set(library ${arg_OUTPUT_DIRECTORY}/${name}.dll)
    set(includes)
    foreach(folder ${arg_INCLUDES})
        list(APPEND includes -I ${folder})
    endforeach()
    add_custom_command(
        OUTPUT ${library}
        COMMAND ${KORVEL_WINDRES} ${includes} -O coff -o ${object} ${arg_SCRIPT}
        COMMAND ${KORVEL_PE_LINKER} --dll -e 0 -nostdlib -s --subsystem windows -o ${library}
                ${object}
        DEPENDS ${arg_SCRIPT} ${arg_DEPENDS}
        COMMENT "Linking the resource library ${name}.dll"
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${library})
endfunction()
