# The version is 5.0.BUILD.0, where BUILD counts the days from 2000-01-01 to the day of the
# newest commit (today outside a checkout), so that two builds of one commit agree.

execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    OUTPUT_VARIABLE _commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _git_rc)
if(NOT _git_rc EQUAL 0 OR _commit_time STREQUAL "")
    string(TIMESTAMP _commit_time "%s" UTC)
endif()
# 946684800 is 2000-01-01T00:00:00Z.
math(EXPR TOVRIN_VERSION_BUILD "(${_commit_time} - 946684800) / 86400")
set(TOVRIN_VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
set(TOVRIN_VERSION_MINOR ${PROJECT_VERSION_MINOR})
set(TOVRIN_VERSION_REVISION 0)
set(TOVRIN_VERSION
    "${TOVRIN_VERSION_MAJOR}.${TOVRIN_VERSION_MINOR}.${TOVRIN_VERSION_BUILD}.${TOVRIN_VERSION_REVISION}")
