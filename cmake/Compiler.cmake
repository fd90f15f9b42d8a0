set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Leaving members of an aggregate at their defaults is the point of designated initializers.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports these falsely inside std::string and std::optional; batched sources provoke the last.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

# Arm fuses multiply and add by default, which would round differently from every other client.
add_compile_options(-ffp-contract=off -fno-math-errno)

if(KELVARRA_SANITIZERS)
    add_compile_options(-fsanitize=${KELVARRA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KELVARRA_SANITIZERS})
endif()
if(KELVARRA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(KELVARRA_CCACHE ccache)
if(KELVARRA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${KELVARRA_CCACHE})
endif()

find_program(KELVARRA_MOLD mold)
if(KELVARRA_MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()
