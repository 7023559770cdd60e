# The observing site, chosen when dawnly is configured, and its one home:
# the header dawnly_site.hpp in the build tree, which sun/site.hpp reads.
# Each value is checked here, so that a build for a site the program cannot
# serve stops at configure with the reason, not at compile or run time.
#
#   DAWNLY_SITE_LATITUDE     degrees and N or S           33.2N
#   DAWNLY_SITE_LONGITUDE    degrees and E or W           84.0W
#   DAWNLY_SITE_LABEL        printed in the header        (Atlanta Ga)
#   DAWNLY_SITE_UTC_OFFSET   standard time minus UTC, h   -5
#   DAWNLY_SITE_ZONE         standard time's name         EST
#   DAWNLY_SITE_SUMMER_ZONE  summer time's name, or none  EDT
set(DAWNLY_SITE_LATITUDE 33.2N CACHE STRING "The site's latitude: degrees, then N or S")
set(DAWNLY_SITE_LONGITUDE 84.0W CACHE STRING "The site's longitude: degrees, then E or W")
set(DAWNLY_SITE_LABEL "(Atlanta Ga)" CACHE STRING "The site's name, printed in the header")
set(DAWNLY_SITE_UTC_OFFSET -5 CACHE STRING "The site's standard time minus UTC, in whole hours")
set(DAWNLY_SITE_ZONE EST CACHE STRING "The name of the site's standard time")
set(DAWNLY_SITE_SUMMER_ZONE EDT CACHE STRING "The name of the site's summer time, one hour ahead; empty for none")

# A text that the program prints. The label is part of a print format that
# the compiler checks, so no % and nothing a string literal would take
# apart (a quote, a backslash, a control character); the table of outputs
# that holds what the program prints is read by CMake, which splits a line
# at ; [ and ].
function(dawnly_site_text variable)
  set(text "${${variable}}")
  string(ASCII 1 first)
  string(ASCII 31 last)
  string(ASCII 127 delete)
  string(REGEX MATCH "[]%\"\\\\;[]" bad "${text}")
  string(REGEX MATCH "[${first}-${last}${delete}]" control "${text}")
  if(bad OR control)
    message(FATAL_ERROR "${variable} is \"${text}\": a site's texts are printed as they are, "
                        "so they cannot hold % \" \\ ; [ ] or a control character")
  endif()
endfunction()

# An angle "degrees and a letter": its digits as written, so that a double
# is the same double whatever site configures it, and its sign in the
# program's convention, positive for the first letter.
function(dawnly_site_angle variable positive negative largest)
  set(text "${${variable}}")
  if(NOT text MATCHES "^([0-9]+)(\\.[0-9]+)?([${positive}${negative}])$")
    message(FATAL_ERROR "${variable} is \"${text}\": give degrees with a decimal point if "
                        "need be, then ${positive} or ${negative}, as in 33.2${positive}")
  endif()
  set(whole ${CMAKE_MATCH_1})
  set(fraction ${CMAKE_MATCH_2})
  set(letter ${CMAKE_MATCH_3})
  if(NOT fraction)
    # 84 alone would be an integer, and 084 an octal one.
    set(fraction ".0")
  endif()
  string(REGEX REPLACE "^0+([0-9])" "\\1" whole "${whole}")
  if(whole GREATER largest OR (whole EQUAL largest AND fraction MATCHES "[1-9]"))
    message(FATAL_ERROR "${variable} is \"${text}\": more than ${largest} degrees")
  endif()
  set(degrees "${whole}${fraction}")
  if(letter STREQUAL positive)
    set(value "${degrees}")
  else()
    set(value "-${degrees}")
  endif()
  set(${variable}_DEGREES "${degrees}" PARENT_SCOPE)
  set(${variable}_LETTER "${letter}" PARENT_SCOPE)
  set(${variable}_VALUE "${value}" PARENT_SCOPE)
endfunction()

dawnly_site_angle(DAWNLY_SITE_LATITUDE N S 90)
# West positive, as every routine counts it.
dawnly_site_angle(DAWNLY_SITE_LONGITUDE W E 180)
dawnly_site_text(DAWNLY_SITE_LABEL)
dawnly_site_text(DAWNLY_SITE_ZONE)
dawnly_site_text(DAWNLY_SITE_SUMMER_ZONE)
if(DAWNLY_SITE_ZONE STREQUAL "")
  message(FATAL_ERROR "DAWNLY_SITE_ZONE is empty: the report line ends with the zone's name")
endif()

# The program's zone offset is hours to subtract from Universal Time, a
# 16-bit whole number: the offset from UTC negated, and no fraction of an
# hour. The zones of the world lie from 12 hours behind UTC to 14 ahead.
set(offset "${DAWNLY_SITE_UTC_OFFSET}")
if(offset MATCHES "^[+-]?[0-9]+[.:,][0-9]+$")
  message(FATAL_ERROR "DAWNLY_SITE_UTC_OFFSET is ${offset}: dawnly computes with a zone offset "
                      "of whole hours (a 16-bit whole number), so a zone ${offset} hours off UTC "
                      "cannot be built; give whole hours, as -5 for EST or 1 for CET")
endif()
if(NOT offset MATCHES "^([+-]?)0*([0-9]+)$")
  message(FATAL_ERROR "DAWNLY_SITE_UTC_OFFSET is \"${offset}\": give the standard time's "
                      "offset from UTC in whole hours, as -5 for EST or 1 for CET")
endif()
set(hours ${CMAKE_MATCH_2})
if(CMAKE_MATCH_1 STREQUAL "-")
  set(hours -${hours})
endif()
if(hours LESS -12 OR hours GREATER 14)
  message(FATAL_ERROR "DAWNLY_SITE_UTC_OFFSET is ${offset}: the zones of the world lie "
                      "from -12 to 14 hours off UTC")
endif()
math(EXPR DAWNLY_SITE_ZONE_OFFSET "0 - (${hours})")

# Whether this is the default site: the tests of values worked out for
# Atlanta skip in any other site's build, and say which site it is.
if(DAWNLY_SITE_LATITUDE STREQUAL "33.2N" AND DAWNLY_SITE_LONGITUDE STREQUAL "84.0W"
   AND DAWNLY_SITE_LABEL STREQUAL "(Atlanta Ga)" AND DAWNLY_SITE_ZONE_OFFSET EQUAL 5
   AND DAWNLY_SITE_ZONE STREQUAL "EST" AND DAWNLY_SITE_SUMMER_ZONE STREQUAL "EDT")
  set(DAWNLY_SITE_IS_DEFAULT 1)
else()
  set(DAWNLY_SITE_IS_DEFAULT 0)
endif()
if(hours LESS 0)
  set(utc "UTC${hours}")
else()
  set(utc "UTC+${hours}")
endif()
set(DAWNLY_SITE_NAMED "${DAWNLY_SITE_LATITUDE} ${DAWNLY_SITE_LONGITUDE} ${DAWNLY_SITE_LABEL}, ${utc} ${DAWNLY_SITE_ZONE}")
if(NOT DAWNLY_SITE_SUMMER_ZONE STREQUAL "")
  string(APPEND DAWNLY_SITE_NAMED "/${DAWNLY_SITE_SUMMER_ZONE}")
endif()
if(NOT DAWNLY_SITE_IS_DEFAULT)
  message(STATUS "dawnly: built for ${DAWNLY_SITE_NAMED}")
endif()

set(DAWNLY_SITE_DIR ${PROJECT_BINARY_DIR}/site)
file(CONFIGURE OUTPUT ${DAWNLY_SITE_DIR}/dawnly_site.hpp @ONLY CONTENT [[
// The observing site, as dawnly was configured for it (cmake/site.cmake).
#pragma once

// Latitude, degrees north positive; its magnitude and letter for the header.
#define DAWNLY_SITE_LATITUDE_VALUE @DAWNLY_SITE_LATITUDE_VALUE@
#define DAWNLY_SITE_LATITUDE_DEGREES @DAWNLY_SITE_LATITUDE_DEGREES@
#define DAWNLY_SITE_NORTH_SOUTH "@DAWNLY_SITE_LATITUDE_LETTER@"
// Longitude, degrees west positive; its magnitude and letter for the header.
#define DAWNLY_SITE_LONGITUDE_VALUE @DAWNLY_SITE_LONGITUDE_VALUE@
#define DAWNLY_SITE_LONGITUDE_DEGREES @DAWNLY_SITE_LONGITUDE_DEGREES@
#define DAWNLY_SITE_EAST_WEST "@DAWNLY_SITE_LONGITUDE_LETTER@"
#define DAWNLY_SITE_LABEL "@DAWNLY_SITE_LABEL@"
// Standard time: hours to subtract from Universal Time, and its name.
#define DAWNLY_SITE_ZONE_OFFSET @DAWNLY_SITE_ZONE_OFFSET@
#define DAWNLY_SITE_ZONE "@DAWNLY_SITE_ZONE@"
// Summer time, an hour ahead of standard time; "" for a site without it.
#define DAWNLY_SITE_SUMMER_ZONE "@DAWNLY_SITE_SUMMER_ZONE@"

// For the tests: whether this is the default site, and which site it is.
#define DAWNLY_SITE_IS_DEFAULT @DAWNLY_SITE_IS_DEFAULT@
#define DAWNLY_SITE_NAMED "@DAWNLY_SITE_NAMED@"
]])
