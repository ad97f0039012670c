# How layers, tests, benchmarks and fuzz targets are declared. Sources are found by folder: adding a file is enough.

function(skerrow_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

function(skerrow_find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

set(SKERROW_EMPTY_SOURCE "${PROJECT_BINARY_DIR}/Empty.cpp")
file(CONFIGURE OUTPUT "${SKERROW_EMPTY_SOURCE}" CONTENT "\n")

# Parsing the standard library is most of a small file's compile time, so it is done once.
set(SKERROW_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>)
add_library(skerrow_common_headers OBJECT "${SKERROW_EMPTY_SOURCE}")
target_precompile_headers(skerrow_common_headers PRIVATE ${SKERROW_COMMON_HEADERS})

# skerrow_layer(NAME FOLDERS ... [USES layers...] [LIBRARIES private libraries...]) makes the library skerrow_NAME.
function(skerrow_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;LIBRARIES")
    skerrow_find_sources(sources ${layer_FOLDERS})
    list(TRANSFORM layer_USES PREPEND skerrow_)
    add_library(skerrow_${name} STATIC ${sources} "${SKERROW_EMPTY_SOURCE}")
    target_link_libraries(skerrow_${name} PUBLIC ${layer_USES} PRIVATE ${layer_LIBRARIES})
    target_precompile_headers(skerrow_${name} REUSE_FROM skerrow_common_headers)
endfunction()

# skerrow_tests(LABEL FOLDERS ... USES layers... [LIBRARIES ...] [THREADS] [ASSETS] [TIMEOUT seconds]) makes the program
# LABEL_tests. TIMEOUT is for each test, and only there to end one that hangs.
# THREADS marks tests that also run under the thread sanitizer, and ASSETS those that need the baked assets.
function(skerrow_tests label)
    cmake_parse_arguments(PARSE_ARGV 1 tests "THREADS;ASSETS" "TIMEOUT" "FOLDERS;USES;LIBRARIES")
    if(NOT tests_TIMEOUT)
        set(tests_TIMEOUT 300)
    endif()
    skerrow_find_sources(sources ${tests_FOLDERS})
    if(NOT sources)
        return()
    endif()
    list(TRANSFORM tests_USES PREPEND skerrow_)
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE skerrow_support_base ${tests_USES} ${tests_LIBRARIES} skerrow_test_main)
    target_precompile_headers(${label}_tests REUSE_FROM skerrow_test_headers)
    if(tests_ASSETS)
        add_dependencies(${label}_tests skerrow_assets)
    endif()
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_PREFIX "${label}." TEST_LIST ${label}_names PROPERTIES TIMEOUT ${tests_TIMEOUT})

    # Discovery cannot pass a list as a property, so the labels are set by a script that CTest reads after it.
    set(labels ${label})
    if(tests_THREADS)
        list(APPEND labels threads)
        add_dependencies(thread_tests ${label}_tests)
    endif()
    set(script "${CMAKE_CURRENT_BINARY_DIR}/${label}_labels.cmake")
    file(CONFIGURE OUTPUT "${script}" @ONLY CONTENT
         "if(@label@_names)\n  set_tests_properties(\${@label@_names} PROPERTIES LABELS \"@labels@\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
