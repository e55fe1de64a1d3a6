# The allow-lists of the source-tree checks. An entry reads
# "<file or folder> <value> <reason>": the value may stand in that file, or in
# every file under that folder.

# Sets <out> TRUE when an entry of <entries> lets <value> stand in the
# root-relative file <file>.
function(allow_list_lets entries file value out)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "^([^ ]+) ([^ ]+) .*$" "\\1;\\2" parts "${entry}")
    list(GET parts 0 where)
    list(GET parts 1 allowed)
    string(FIND "${file}/" "${where}/" at)
    if(allowed STREQUAL value AND (file STREQUAL where OR at EQUAL 0))
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()
