# Decompresses a gzip PSF font and writes it as a byte array.
get_filename_component(outdir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${outdir})
set(raw ${OUTPUT}.psf)
execute_process(COMMAND gzip -dc ${INPUT} OUTPUT_FILE ${raw} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Cannot decompress ${INPUT}")
endif()
file(READ ${raw} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUTPUT}
  "#include \"platform/ConsoleFontData.h\"\n"
  "namespace kalmor {\n"
  "const unsigned char consoleFontPsf[] = {${bytes}};\n"
  "const std::size_t consoleFontPsfSize = sizeof(consoleFontPsf);\n"
  "}\n")
file(REMOVE ${raw})
