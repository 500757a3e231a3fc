# The graphs' labels on a reduced picture are drawn with X11's small bitmap fonts
# (misc-fixed, Debian's xfonts-base), embedded compressed at build time; FreeType
# reads them.
find_package(Freetype REQUIRED)
set(KALMOR_LABEL_FONT_DIR "/usr/share/fonts/X11/misc" CACHE PATH "Folder of the misc-fixed PCF fonts")
set(KALMOR_LABEL_FONTS 4x6 5x7 5x8 6x9 6x10 6x12 6x13 7x13 7x14 8x13)
set(KALMOR_LABEL_FONT_FILES)
foreach(font ${KALMOR_LABEL_FONTS})
  set(file ${KALMOR_LABEL_FONT_DIR}/${font}.pcf.gz)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Label font ${file} not found: install xfonts-base")
  endif()
  list(APPEND KALMOR_LABEL_FONT_FILES ${file})
endforeach()
string(REPLACE ";" "|" KALMOR_LABEL_FONT_ARGUMENT "${KALMOR_LABEL_FONT_FILES}")
set(KALMOR_LABEL_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/LabelFontData.cpp)
add_custom_command(
  OUTPUT ${KALMOR_LABEL_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUTS=${KALMOR_LABEL_FONT_ARGUMENT} -DOUTPUT=${KALMOR_LABEL_FONT_SOURCE}
          -P ${CMAKE_SOURCE_DIR}/cmake/EmbedLabelFonts.cmake
  DEPENDS ${KALMOR_LABEL_FONT_FILES} ${CMAKE_SOURCE_DIR}/cmake/EmbedLabelFonts.cmake
  COMMENT "Embedding the label fonts"
  VERBATIM)
