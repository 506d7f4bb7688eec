# Compiler, language level, warnings and the compiler cache.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # g++ 12 miscompiles temporaries inside co_await expressions into double frees.
    message(FATAL_ERROR "GCC before 13 cannot build this project; use the presets (clang-19).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(TOVRIN_CCACHE ccache)
if(TOVRIN_CCACHE)
    # Precompiled headers need these sloppiness settings to be cached at all.
    set(_launcher ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${TOVRIN_CCACHE})
    set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Xclang -fno-pch-timestamp)
    add_link_options(-fuse-ld=lld)
endif()

# Warnings for our own targets; tovrin_target() applies them.
set(TOVRIN_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough -Wno-gnu-zero-variadic-macro-arguments)

# The phone's processors are ARM, where char is unsigned; x86 makes it signed. The asan build takes
# the unsigned char and the dev build keeps the signed one, so that CI builds and tests both and code
# that leans on the sign of char fails one of them.
option(TOVRIN_UNSIGNED_CHAR "Build with an unsigned char, as on ARM" OFF)
if(TOVRIN_UNSIGNED_CHAR)
    add_compile_options(-funsigned-char)
endif()

# Sanitizer builds (presets asan and tsan).
set(TOVRIN_SANITIZE "" CACHE STRING "address, thread or empty")
if(TOVRIN_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
    # With the fuzzers, every library is built with their coverage marks, so that a fuzzer sees
    # the branches of the reader it drives and not only its own.
    if(TOVRIN_BUILD_FUZZERS)
        add_compile_options(-fsanitize=fuzzer-no-link)
    endif()
elseif(TOVRIN_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
