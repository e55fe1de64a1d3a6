# Keeps the program's command and string ids named: a number written out in
# a source file (code or comment) that is a command or string id is an id
# the resource script and the code would have to keep equal by hand, so it
# must be one of the names of resources/ResourceIds.h instead. The ids are
# the range 32768 to 33279 and every command (ID_) and string (IDS_) id of
# five digits the header names. The three-digit string ids (the framework's
# first texts and ZU7's result codes) are not looked for: numbers of that
# size stand for too many other things. The header and the resource scripts
# (resources/) are where the numbers live; tests and bench are not read,
# every other folder of the root is.
#
#   cmake -DROOT=<source folder> -P cmake/CheckBareIds.cmake
#
# Fails naming each file, number and the line holding it. A number in that
# range that is no id is let through by HS_BARE_ID_ALLOWED below, with the
# reason; -DALLOWED=<entry>|<entry>... replaces that list (the check's own
# test uses it).

# "<file or folder> <number> <reason>": the number is allowed in that file, or
# in every file under that folder.
set(HS_BARE_ID_ALLOWED
  "platform/win 32770 the dialog window class is named \"#32770\""
  "alignment/screens/CCHBaseFrequency.cpp 32768 -32768, the lowest signed 16-bit offset"
  "data/types/RadioDataTypes.def 32768 an offset in the tag data buffer"
  "data/types/RadioDataTypes.def 57344 an offset in the tag data buffer")

cmake_policy(SET CMP0057 NEW) # if(IN_LIST)

# Folders of the root that hold no program source.
set(HS_NOT_SOURCE tests bench resources cmake scripts)

include("${CMAKE_CURRENT_LIST_DIR}/AllowList.cmake")

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CheckBareIds.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(DEFINED ALLOWED)
  string(REPLACE "|" ";" HS_BARE_ID_ALLOWED "${ALLOWED}")
endif()

# The command and string ids of five digits the header names.
set(HS_NAMED_IDS)
if(EXISTS "${ROOT}/resources/ResourceIds.h")
  file(STRINGS "${ROOT}/resources/ResourceIds.h" defines REGEX "^#define +IDS?_[A-Za-z0-9_]+ +[0-9]+")
  foreach(define IN LISTS defines)
    string(REGEX REPLACE "^#define +IDS?_[A-Za-z0-9_]+ +([0-9]+).*$" "\\1" number "${define}")
    if(number MATCHES "^[0-9][0-9][0-9][0-9][0-9]$")
      list(APPEND HS_NAMED_IDS ${number})
    endif()
  endforeach()
endif()

# The program's source folders: every folder of the root but those above,
# hidden ones and build folders.
file(GLOB children RELATIVE "${ROOT}" "${ROOT}/*")
set(files)
foreach(child IN LISTS children)
  if(NOT IS_DIRECTORY "${ROOT}/${child}" OR child IN_LIST HS_NOT_SOURCE OR child MATCHES "^\\."
     OR EXISTS "${ROOT}/${child}/CMakeCache.txt")
    continue()
  endif()
  file(GLOB_RECURSE found "${ROOT}/${child}/*.h" "${ROOT}/${child}/*.hpp" "${ROOT}/${child}/*.cpp"
       "${ROOT}/${child}/*.inc" "${ROOT}/${child}/*.def")
  list(APPEND files ${found})
endforeach()

set(failures 0)
foreach(file IN LISTS files)
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  file(STRINGS "${file}" lines REGEX "[0-9][0-9][0-9][0-9][0-9]")
  foreach(line IN LISTS lines)
    # A number stands alone (a U or L suffix aside): not part of a name, a longer number or a fraction.
    string(REGEX MATCHALL "[A-Za-z0-9_.]+" words "${line}")
    foreach(word IN LISTS words)
      string(REGEX REPLACE "[uUlL]+$" "" number "${word}")
      if(NOT number MATCHES "^[0-9][0-9][0-9][0-9][0-9]$")
        continue()
      endif()
      if((number LESS 32768 OR number GREATER 33279) AND NOT number IN_LIST HS_NAMED_IDS)
        continue()
      endif()
      allow_list_lets("${HS_BARE_ID_ALLOWED}" "${name}" "${number}" allowed)
      if(NOT allowed)
        string(STRIP "${line}" shown)
        message("bare ids: ${name}: ${number} in \"${shown}\"")
        math(EXPR failures "${failures} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "bare ids: ${failures} id number(s) written out; use the names of "
                      "resources/ResourceIds.h")
endif()
message("bare ids: every id is named")
