# Project-wide compile settings. The simulation is a lockstep contract: every
# peer must compute the same bits, so floating-point contraction and
# machine-specific code generation stay off.
file(RELATIVE_PATH velk_source_from_build "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "/$" "" velk_source_from_build "${velk_source_from_build}")
add_library(velk_options INTERFACE)
target_compile_options(velk_options INTERFACE
    -fno-exceptions
    -Wall -Wextra
    -ffp-contract=off
    -fno-fast-math
    # Source paths in assertions and logs are relative to the project root.
    "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/="
    # ccache with a base directory hands the compiler paths relative to the build folder instead.
    "-fmacro-prefix-map=${velk_source_from_build}/="
)
target_include_directories(velk_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(velk_options INTERFACE FMT_EXCEPTIONS=0)

if(VELK_SANITIZE)
    target_compile_options(velk_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(velk_options INTERFACE -fsanitize=address,undefined)
endif()

if(VELK_FUZZ)
    # Coverage for libFuzzer everywhere; the harness programs add its main.
    target_compile_options(velk_options INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
        "-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/sanitizer_ignorelist.txt")
    target_link_options(velk_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds a static library made of every source file below the given folders.
function(velk_add_area_library name)
    set(sources)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC velk_options)
    else()
        # An area without sources yet still links for those who depend on it.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE velk_options)
    endif()
endfunction()
