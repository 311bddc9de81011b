# The build for 32-bit Windows (mingw-w64), run under Wine where the build machine is not
# Windows. Included by the top-level CMakeLists.txt before anything else is defined.

# The platform's wide API by default, as the class library expects.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)

# The compiler's runtime is one set of DLLs for the whole process, beside the programs:
# - libgcc: a class-library exception thrown in one DLL and caught in another needs one
#   unwinder (with a static copy in each DLL the program terminates);
# - libstdc++: a locale made in one DLL and used in another needs one set of facet ids (with
#   a static copy in each, use_facet throws std::bad_cast).
add_link_options(-shared-libgcc)
foreach(runtime libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS ${runtime_path})
        message(FATAL_ERROR "The compiler's runtime library ${runtime} is missing")
    endif()
    file(COPY ${runtime_path} DESTINATION ${CMAKE_BINARY_DIR}/bin)
endforeach()

# GoogleTest from its sources, built with this toolchain.
if(KORVEL_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# Programs run under Wine, in a prefix of this build folder (see scripts/wine-run.sh).
if(CMAKE_CROSSCOMPILING)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh ${CMAKE_BINARY_DIR}/wine-prefix)
endif()

# The folders whose targets build for Windows so far. Under each, targets that cannot build
# for Windows stay behind `if(NOT WIN32)` with the reason beside them.
set(KORVEL_WIN32_FOLDERS
    platform platform/core platform/automation platform/window_automation platform/text platform/ui
    zorn zorn/sdk zorn/units zorn/sysvars zorn/wildcard zorn/host zorn/ui zorn/app
    korvel
    resources data help
    tests tests/catalogue tests/classlib_windows tests/host tests/host_windows tests/module
    tests/platform_core tests/resources tests/support tests/textio tests/units tests/values
    tests/varfiles tests/conformance tests/window_automation tests/dialog tests/help
    tests/faults
)
