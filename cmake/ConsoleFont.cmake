# The graphics text is drawn with a VGA 8x16 console font shipped by Debian's
# console-setup-linux package; the font is turned into a C++ array at build time.
set(KALMOR_FONT_FILE "/usr/share/consolefonts/Lat15-VGA16.psf.gz" CACHE FILEPATH "8x16 PSF console font")
if(NOT EXISTS ${KALMOR_FONT_FILE})
  message(FATAL_ERROR "Console font ${KALMOR_FONT_FILE} not found: install console-setup-linux")
endif()
set(KALMOR_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/ConsoleFontData.cpp)
add_custom_command(
  OUTPUT ${KALMOR_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${KALMOR_FONT_FILE} -DOUTPUT=${KALMOR_FONT_SOURCE}
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFont.cmake
  DEPENDS ${KALMOR_FONT_FILE} ${CMAKE_SOURCE_DIR}/cmake/EmbedFont.cmake
  COMMENT "Embedding the console font")
