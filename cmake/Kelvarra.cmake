# The few commands that every CMakeLists.txt of the project is written in.

# Adds `root` and every folder below it that has a CMakeLists.txt.
function(kelvarra_add_folders root)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${root}/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The sources in `only` (files or folders; empty: the current folder), without those in `except` and without
# sub-folders that have a CMakeLists.txt of their own.
function(kelvarra_collect_sources result only except)
    set(here ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${here} *.cpp)
    file(GLOB_RECURSE nested RELATIVE ${here} CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    list(TRANSFORM nested REPLACE "/CMakeLists.txt$" "")
    if(only)
        list(JOIN only "|" pattern)
        list(FILTER sources INCLUDE REGEX "^(${pattern})(/|$)")
    endif()
    foreach(skipped IN LISTS except nested)
        list(FILTER sources EXCLUDE REGEX "^${skipped}(/|$)")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kelvarra_floor(<name> [ONLY <paths>] [EXCEPT <paths>] [USES <public libraries>] [PRIVATE <libraries>])
# A static library kelvarra::<name>. Its includes start at the top folder that holds it: src/, tools/ or tests/.
function(kelvarra_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ONLY;EXCEPT;USES;PRIVATE")
    kelvarra_collect_sources(sources "${arg_ONLY}" "${arg_EXCEPT}")
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX MATCH "^[^/]+" top ${folder})
    add_library(kelvarra_${name} STATIC ${sources})
    add_library(kelvarra::${name} ALIAS kelvarra_${name})
    target_include_directories(kelvarra_${name} PUBLIC ${PROJECT_SOURCE_DIR}/${top})
    target_link_libraries(kelvarra_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# kelvarra_tests(<name> [THREADED] [PLAYED] [TIMEOUT <seconds>] [ONLY <paths>] [EXCEPT <paths>] USES <libraries>
#                [NEEDS <targets>])
# A test program test-<name>; each case runs in a process of its own, for at most TIMEOUT seconds (600 unless given).
# THREADED also runs it under the thread sanitizer. PLAYED marks whole games drawn frame by frame, which run in the
# optimised build alone: under a sanitizer they would take many times as long and find nothing the others miss.
function(kelvarra_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "THREADED;PLAYED" "TIMEOUT" "ONLY;EXCEPT;USES;NEEDS")
    if(arg_PLAYED AND KELVARRA_SANITIZERS)
        return()
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 600)
    endif()
    kelvarra_collect_sources(sources "${arg_ONLY}" "${arg_EXCEPT}")
    add_executable(test-${name} ${sources})
    target_include_directories(test-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(test-${name} PRIVATE
        KELVARRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KELVARRA_BINARY_DIR="${PROJECT_BINARY_DIR}")
    # Test code is large and spends its time in the libraries, so optimising it only slows the build.
    target_compile_options(test-${name} PRIVATE -O0)
    target_link_libraries(test-${name} PRIVATE ${arg_USES} GTest::gmock_main)
    if("kelvarra::platform" IN_LIST arg_USES)
        # A program that draws goes through the system's GL driver, whose own leftovers the leak checker cannot tell.
        target_sources(test-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/DriverLeaks.cpp)
    endif()
    if(arg_NEEDS)
        add_dependencies(test-${name} ${arg_NEEDS})
    endif()
    if(arg_THREADED)
        add_dependencies(threaded-tests test-${name})
    elseif(KELVARRA_SANITIZERS STREQUAL "thread")
        return()
    endif()
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT ${arg_TIMEOUT})
endfunction()

# kelvarra_fuzzer(<name> <source> USES <libraries>)
# A fuzz target fuzz-<name>. Its seed inputs, if any, lie in tests/fuzz/seeds/<name>/.
function(kelvarra_fuzzer name source)
    if(NOT KELVARRA_FUZZ)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    add_executable(fuzz-${name} ${source})
    target_include_directories(fuzz-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(fuzz-${name} PRIVATE KELVARRA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    target_link_libraries(fuzz-${name} PRIVATE ${arg_USES})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})
endfunction()

add_custom_target(threaded-tests)
add_custom_target(fuzzers)
