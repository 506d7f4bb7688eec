# tovrin_target(TARGET [PCH]): our warnings and, with PCH, the shared precompiled header.
function(tovrin_target target)
    cmake_parse_arguments(ARG "PCH;QT" "" "" ${ARGN})
    target_compile_options(${target} PRIVATE ${TOVRIN_WARNINGS})
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${TOVRIN_WERROR})
    if(ARG_PCH)
        target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/TovrinPch.h")
    endif()
    # AUTOMOC under Ninja reruns only when a file it already knows changes, so a header added by
    # the glob would get no moc (and its class no vtable) until the autogen folder is deleted.
    # When the target's list of sources changes, its autogen stamp goes, and the step runs again.
    get_target_property(_sources ${target} SOURCES)
    list(FILTER _sources INCLUDE REGEX "\\.(h|cpp)$")
    list(SORT _sources)
    set(_list "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}-sources.txt")
    set(_before "")
    if(EXISTS "${_list}")
        file(READ "${_list}" _before)
    endif()
    if(NOT _before STREQUAL "${_sources}")
        file(WRITE "${_list}" "${_sources}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# tovrin_sources(VAR DIR): the C++ sources below DIR, found again when files are added.
function(tovrin_sources var dir)
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    set(${var} ${_found} PARENT_SCOPE)
endfunction()

# tovrin_test(NAME DIR LIBS...): one GoogleTest program from the sources below DIR, each of its
# tests a CTest test. The shared main starts a Qt application on the offscreen platform.
function(tovrin_test name dir)
    cmake_parse_arguments(ARG "NO_QT" "" "LIBS" ${ARGN})
    tovrin_sources(_sources "${dir}")
    add_executable(${name} ${_sources})
    if(ARG_NO_QT)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    else()
        target_link_libraries(${name} PRIVATE ${ARG_LIBS} tovrin-test-support)
        tovrin_target(${name} PCH)
    endif()
    tovrin_target(${name})
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOVRIN_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
                   TIMEOUT 120)
endfunction()

include(GoogleTest)
set(TOVRIN_WERROR ON CACHE BOOL "Treat warnings as errors")

# tovrin_catalogues(TARGET DIR): the id-based Linguist catalogues DIR/tovrin_<language>.ts, compiled
# and embedded in TARGET under :/i18n/. Adding a catalogue needs no edit here.
function(tovrin_catalogues target dir)
    file(GLOB _catalogues CONFIGURE_DEPENDS "${dir}/tovrin_*.ts")
    if(_catalogues)
        qt_add_translations(${target} TS_FILES ${_catalogues} RESOURCE_PREFIX /i18n LRELEASE_OPTIONS -idbased)
    endif()
endfunction()
