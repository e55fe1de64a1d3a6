# Keeps every include pointing downwards: a file may include its own layer
# and the layers below it, never a layer above it, and never the folders
# beside the layers (tools, tests, bench), which may include anything. It
# reads #include lines and nothing else.
#
#   cmake -DROOT=<source folder> -P cmake/CheckLayers.cmake
#
# Fails naming each file and the include that points upwards. The README's
# Layout and architecture section explains the layers.

# The layers, bottom first; the folders of one line form one layer. A file
# belongs to the longest folder that holds it (serial/ui sits with the
# screens, above ui, while the rest of serial lies below ui).
set(HS_LAYERS
  "platform/sys"
  "platform/win platform/grid platform/html"
  "share"
  "data"
  "serial"
  "ui"
  "serial/ui channels groups alignment settings digital signalling"
  "app writer")
set(HS_BESIDE tools tests bench)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CheckLayers.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# Every folder with its layer number (beside: -1), longest first.
set(folders)
set(index 0)
foreach(layer IN LISTS HS_LAYERS)
  string(REPLACE " " ";" layer_folders "${layer}")
  foreach(folder IN LISTS layer_folders)
    list(APPEND folders "${folder}")
    set(layer_of_${folder} ${index})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
foreach(folder IN LISTS HS_BESIDE)
  list(APPEND folders "${folder}")
  set(layer_of_${folder} -1)
endforeach()
list(SORT folders COMPARE STRING ORDER DESCENDING) # "serial/ui" before "serial"

# The folder of a root-relative path, or "" when it lies in none.
function(folder_of path out)
  foreach(folder IN LISTS folders)
    string(FIND "${path}/" "${folder}/" at)
    if(at EQUAL 0)
      set(${out} "${folder}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

set(failures 0)
foreach(folder IN LISTS folders)
  if(layer_of_${folder} LESS 0 OR NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp"
       "${ROOT}/${folder}/*.inc" "${ROOT}/${folder}/*.def")
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${ROOT}" "${file}")
    folder_of("${name}" own)
    if(NOT own STREQUAL folder)
      continue() # a file of a longer folder (serial/ui in serial) is checked with that folder
    endif()
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
      # Beside the including file first, as a quoted include is found.
      set(target "${included}")
      if(EXISTS "${dir}/${included}")
        get_filename_component(absolute "${dir}/${included}" ABSOLUTE)
        file(RELATIVE_PATH target "${ROOT}" "${absolute}")
      endif()
      folder_of("${target}" to)
      if(to STREQUAL "")
        continue() # a system or toolkit header
      endif()
      if(layer_of_${to} LESS 0)
        message("layers: ${name} includes \"${included}\": ${to}/ lies beside the layers")
        math(EXPR failures "${failures} + 1")
      elseif(layer_of_${to} GREATER layer_of_${own})
        message("layers: ${name} includes \"${included}\": ${to}/ lies above ${own}/")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "layers: ${failures} include(s) point upwards")
endif()
message("layers: every include points downwards")
