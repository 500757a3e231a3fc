# Writes the files of the live designer's page (FILES, relative to ROOT) as
# byte arrays in one source file, each with its path and media type.
set(entries "")
set(arrays "")
set(index 0)
foreach(relative ${FILES})
  file(READ ${ROOT}/${relative} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  get_filename_component(extension ${relative} LAST_EXT)
  if(extension STREQUAL ".html")
    set(type "text/html; charset=utf-8")
  elseif(extension STREQUAL ".js")
    set(type "text/javascript; charset=utf-8")
  elseif(extension STREQUAL ".css")
    set(type "text/css; charset=utf-8")
  elseif(extension STREQUAL ".svg")
    set(type "image/svg+xml")
  else()
    message(FATAL_ERROR "No media type for ${relative}")
  endif()
  string(APPEND arrays "const unsigned char file${index}[] = {${bytes}};\n")
  string(APPEND entries "    {\"/${relative}\", \"${type}\", {reinterpret_cast<const char*>(file${index}), sizeof(file${index})}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
  "#include \"atelier/WebPage.h\"\n"
  "namespace kalmor::atelier {\n"
  "namespace {\n${arrays}}\n"
  "const std::vector<PageFile>& pageFiles() {\n"
  "  static const std::vector<PageFile> files = {\n${entries}  };\n"
  "  return files;\n}\n"
  "}\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
