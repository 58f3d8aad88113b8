# SPDX-License-Identifier: GPL-3.0-or-later
# LGC_SOURCE_DATE_EPOCH: the time the build writes into what it makes (the window's face cut,
# the resources compiled into the program, the manual page, the package's files), so that every
# build of one commit gives the same bytes.
# In this order: SOURCE_DATE_EPOCH as the caller sets it (Debian's builders do); the time of the
# last commit, when the sources are a git checkout; otherwise, as dpkg does for a source tree
# without history, the time of the newest entry in packaging/debian/changelog. Read when the
# build is configured: every workflow preset configures first.

function(lgc_changelog_epoch changelog out)
    # " -- NAME <MAIL>  Tue, 22 Dec 2026 09:00:00 +0000", the trailer of the newest entry.
    file(STRINGS ${changelog} trailers REGEX "^ -- .*>  ")
    list(GET trailers 0 trailer)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT trailer MATCHES
       ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "${changelog}: no date in the newest entry's trailer: ${trailer}")
    endif()
    set(day ${CMAKE_MATCH_1})
    list(FIND months ${CMAKE_MATCH_2} month)
    set(year ${CMAKE_MATCH_3})
    set(seconds_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    set(offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    if(month LESS 0)
        message(FATAL_ERROR "${changelog}: no month in ${trailer}")
    endif()
    # Days since 1970-01-01 of a civil date (H. Hinnant's algorithm; the year counted from
    # March, so that the leap day ends it).
    math(EXPR month "${month} + 1")
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR shifted_month "${month} + 9")
    else()
        math(EXPR shifted_month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    math(EXPR epoch "${days} * 86400 + ${seconds_of_day} - ${offset}")
    set(${out} ${epoch} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a number of seconds")
    endif()
    set(LGC_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
    set(lgc_epoch_origin "SOURCE_DATE_EPOCH")
else()
    find_package(Git QUIET)
    set(lgc_commit_time "")
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE lgc_commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE lgc_git_failed ERROR_QUIET)
        if(lgc_git_failed)
            set(lgc_commit_time "")
        endif()
    endif()
    if(lgc_commit_time MATCHES "^[0-9]+$")
        set(LGC_SOURCE_DATE_EPOCH ${lgc_commit_time})
        set(lgc_epoch_origin "the last commit")
    else()
        lgc_changelog_epoch(${PROJECT_SOURCE_DIR}/packaging/debian/changelog LGC_SOURCE_DATE_EPOCH)
        set(lgc_epoch_origin "packaging/debian/changelog")
    endif()
endif()
message(STATUS "Build time stamp: ${LGC_SOURCE_DATE_EPOCH} (from ${lgc_epoch_origin})")

# Every generator the build runs sees it: fontTools stamps the face with it, rcc the resources'
# files, help2man the manual page's date; without it each takes the time of the build.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${LGC_SOURCE_DATE_EPOCH}")
