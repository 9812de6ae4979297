# Third-party libraries, all from Debian packages (scripts/install-deps).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(Microsoft.GSL REQUIRED)
find_package(TBB REQUIRED)
find_package(libzip REQUIRED)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(velk_rapidjson INTERFACE)
target_include_directories(velk_rapidjson SYSTEM INTERFACE "${RAPIDJSON_INCLUDE_DIR}")

# libbacktrace ships with GCC; it gives function, file and line per frame.
find_library(BACKTRACE_LIBRARY backtrace
    HINTS "/usr/lib/gcc/${CMAKE_LIBRARY_ARCHITECTURE}/${CMAKE_CXX_COMPILER_VERSION_MAJOR}"
          "/usr/lib/gcc/x86_64-linux-gnu/12")
if(NOT BACKTRACE_LIBRARY)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a
        OUTPUT_VARIABLE BACKTRACE_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
add_library(velk_backtrace INTERFACE)
target_link_libraries(velk_backtrace INTERFACE "${BACKTRACE_LIBRARY}")
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Its header sits among GCC's own headers, which another compiler (clang for
    # the fuzz build) must not see: it gets a folder with that header alone.
    get_filename_component(velk_backtrace_dir "${BACKTRACE_LIBRARY}" DIRECTORY)
    file(COPY "${velk_backtrace_dir}/include/backtrace.h" "${velk_backtrace_dir}/include/backtrace-supported.h"
        DESTINATION "${PROJECT_BINARY_DIR}/backtrace_include")
    target_include_directories(velk_backtrace SYSTEM INTERFACE "${PROJECT_BINARY_DIR}/backtrace_include")
endif()

# ENet carries the networking-sockets stand-in; Zstandard compresses packets.
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
find_package(zstd REQUIRED)
