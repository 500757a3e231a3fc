# The Debian package, built by `cpack -G DEB` in a build directory (see
# scripts/package.sh): kalmor, kalmor-calc and kalmor-atelier in /usr/bin and
# their manual pages, with the libraries they are linked against as dependencies
# (found by dpkg-shlibdeps), the report's font, lp's package recommended for
# printing and xdg-open's for the atelier's --open.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalmor)
set(CPACK_PACKAGE_CONTACT "KALMOR V maintainers <kalmor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tapers of split-cane fly rods by the Garrison stress-curve method")
set(CPACK_PACKAGE_DESCRIPTION
    "KALMOR V computes the diameter of a hexagonal bamboo fly rod at every centimetre from its parameters and a stress curve, or the stress curve a profile implies, in a full-screen French terminal program; kalmor-calc gives the same numbers on the command line, and kalmor-atelier in a local web page where the rod bends as its stress curve is dragged.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, xdg-utils")
include(CPack)
