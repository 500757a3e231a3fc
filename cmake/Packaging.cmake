# The Debian package, built by `cpack -G DEB` in a build directory (see
# scripts/package.sh): kalmor and kalmor-calc in /usr/bin and their manual
# pages, with the libraries they are linked against as dependencies (found by
# dpkg-shlibdeps), the report's font, and lp's package recommended for printing.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalmor)
set(CPACK_PACKAGE_CONTACT "KALMOR V maintainers <kalmor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tapers of split-cane fly rods by the Garrison stress-curve method")
set(CPACK_PACKAGE_DESCRIPTION
    "KALMOR V computes the diameter of a hexagonal bamboo fly rod at every centimetre from its parameters and a stress curve, or the stress curve a profile implies, in a full-screen French terminal program; kalmor-calc gives the same numbers on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
include(CPack)
