# Every outside library as a target named deps::<name>. GLM, nlohmann/json, tweeny and CLI11 are plain headers on the
# system's include path and need no target.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_program(KELVARRA_PROTOC protoc REQUIRED)

function(kelvarra_package name)
    pkg_check_modules(deps_${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    add_library(deps::${name} ALIAS PkgConfig::deps_${name})
endfunction()

kelvarra_package(sdl sdl2 SDL2_image SDL2_ttf SDL2_mixer)
kelvarra_package(curl libcurl)
kelvarra_package(lua lua5.4-c++)
kelvarra_package(md libmd)

add_library(deps::asio INTERFACE IMPORTED)
target_compile_definitions(deps::asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(deps::asio INTERFACE Threads::Threads)

if(CMAKE_CROSSCOMPILING)
    # Only the trace runner is cross-built, and protobuf is the one compiled library that it needs.
    add_library(deps::protobuf INTERFACE IMPORTED)
    target_link_libraries(deps::protobuf INTERFACE ${KELVARRA_CROSS_PROTOBUF} Threads::Threads)
    add_library(deps::pugixml INTERFACE IMPORTED)
    target_link_libraries(deps::pugixml INTERFACE ${KELVARRA_CROSS_PUGIXML})
    add_library(deps::spdlog INTERFACE IMPORTED)
    target_compile_definitions(deps::spdlog INTERFACE SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
else()
    kelvarra_package(protobuf protobuf)
    kelvarra_package(pugixml pugixml)
    kelvarra_package(spdlog spdlog)
endif()

if(NOT CMAKE_CROSSCOMPILING)
    kelvarra_package(httplib cpp-httplib)
endif()

if(KELVARRA_DEVELOPER)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    include(GoogleTest)
endif()
