# Writes the files of INPUTS (separated by |), as they are, as byte arrays and a table of them.
string(REPLACE "|" ";" INPUTS "${INPUTS}")
get_filename_component(outdir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${outdir})
set(arrays "")
set(table "")
set(index 0)
foreach(input ${INPUTS})
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const unsigned char font${index}[] = {${bytes}};\n")
  string(APPEND table "    {font${index}, sizeof(font${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}
  "#include \"platform/real/sixel/LabelFontData.h\"\n"
  "namespace kalmor {\n"
  "namespace {\n${arrays}}\n"
  "const EmbeddedFontFile labelFontFiles[] = {\n${table}};\n"
  "const std::size_t labelFontFileCount = ${index};\n"
  "}\n")
