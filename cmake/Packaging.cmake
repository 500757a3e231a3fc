# The Debian package, built by `cpack -G DEB` in a build directory (see
# scripts/package.sh): kalmor, kalmor-calc and kalmor-atelier in /usr/bin and
# their manual pages, the copyright file, the changelog and two example designs
# under /usr/share/doc/kalmor, with the libraries they are linked against as
# dependencies (found by dpkg-shlibdeps), the report's font, lp's package
# recommended for printing and xdg-open's for the atelier's --open.

# The Maintainer field: -DKALMOR_MAINTAINER="Name <address>", else the one
# Debian's own tools take (DEBFULLNAME and DEBEMAIL), else the author of the
# source tree's last commit.
set(maintainer "")
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 "--format=%an <%ae>" WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE maintainer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
set(KALMOR_MAINTAINER "${maintainer}" CACHE STRING "The package's Maintainer field: Name <address>")
if(KALMOR_MAINTAINER STREQUAL "")
  message(STATUS "No Maintainer for the package: cpack needs -DKALMOR_MAINTAINER=\"Name <address>\"")
endif()

# The package's documentation: the copyright file and the changelog (dated
# SOURCE_DATE_EPOCH when it is set, for a build that gives the same bytes).
string(TIMESTAMP KALMOR_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/docs/copyright.in ${CMAKE_BINARY_DIR}/package/copyright @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/docs/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
                   COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/package/changelog > ${CMAKE_BINARY_DIR}/package/changelog.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/package/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION share/doc/kalmor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalmor)
set(CPACK_PACKAGE_CONTACT "${KALMOR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tapers of split-cane fly rods by the Garrison stress-curve method")
set(CPACK_PACKAGE_DESCRIPTION
    "KALMOR V computes the diameter of a hexagonal bamboo fly rod at every\ncentimetre from its parameters and a stress curve, or the stress curve a\nprofile implies, in a full-screen French terminal program; kalmor-calc\ngives the same numbers on the command line, and kalmor-atelier in a local\nweb page where the rod bends as its stress curve is dragged.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, xdg-utils")
include(CPack)
