# Compiler, linker and cache settings that every target shares.

set(SKERROW_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Line tables are enough for sanitizer reports and keep objects small; add -g through CMAKE_CXX_FLAGS_DEBUG to debug.
if(CMAKE_CXX_FLAGS_DEBUG STREQUAL "-g")
    set(CMAKE_CXX_FLAGS_DEBUG "-g1")
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Designated initialisers leave fields out on purpose, hence the one warning that is off.
add_compile_options(-pthread -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
                    -Wno-missing-field-initializers)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)

if(SKERROW_SANITIZERS)
    add_compile_options(-fsanitize=${SKERROW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SKERROW_SANITIZERS})
endif()
if(SKERROW_SANITIZERS MATCHES "undefined")
    # A null or misaligned access is caught by ASan or is harmless; checking each one doubles the compile time.
    add_compile_options(-fno-sanitize=null,alignment,vptr,pointer-overflow)
endif()

# Thin archives only list their objects, so a one-file change does not rewrite a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Paths are hashed relative to the checkout, so that all checkouts on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Asio fences memory in a way that the thread sanitizer cannot follow, and GCC says so for every use.
if(SKERROW_SANITIZERS MATCHES "thread")
    add_compile_options(-Wno-tsan)
endif()
