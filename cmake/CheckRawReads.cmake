# Keeps the radio image read through the data layer. Each edit is judged by
# the blocks it read as well as by those it changed (data/image/EditReads.h),
# and only the data layer's accessors tell the judge what an edit read: the
# field rows, the channel record and tag accessors, the radio's band and
# variant. Bytes taken from the image by offset or by block address pass by
# the judge, which then cannot refuse an edit that decided on a block the
# data do not hold. So outside the data layer, in the screens, the screen
# framework and the application (HS_RAW_READ_FOLDERS), an image's bytes are
# named only as the image of a field accessor (ReadStoredField,
# WriteStoredField, GetDirectField, SetDirectField), and GetDataAddr not at
# all. What the check calls raw: image->bytes[n], image->bytes + n, a pointer
# kept to the bytes, the bytes copied, compared or filled whole, and
# GetDataAddr.
# The serial jobs and the link (serial/jobs, serial/protocol) are not read:
# they move whole images between the radio and a copy of the data that no
# user edits, so no judge stands there to be passed by.
#
#   cmake -DROOT=<source folder> -P cmake/CheckRawReads.cmake
#
# Fails naming each file, line and the name whose bytes it reaches (the
# image, record or tag buffer; for a call, the function). A use that reads no
# setting of the radio image is let through by HS_RAW_READ_ALLOWED below,
# with the reason; -DALLOWED=<entry>|<entry>... replaces that list (the
# check's own test uses it).

# "<file or folder> <name> <reason>": the bytes of <name> (or GetDataAddr)
# are allowed in that file, or in every file under that folder.
set(HS_RAW_READ_ALLOWED
  "alignment/points legacy the legacy alignment image, which is no setting of the radio image"
  "app/commands/AlignmentSession.cpp legacy the legacy alignment image made blank"
  "alignment/commands GetDataAddr whole blocks sent to the radio"
  "alignment/screens/CCHBaselineADJ.cpp target the alignment's copy of the whole image, taken back whole"
  "alignment/screens/CCHBaselineADJ.cpp source the alignment's copy of the whole image, taken back whole"
  "app/document/SettingsUploadNeverReads.cpp GetDataAddr whole blocks copied from a new document"
  "app/document/CHestaraDoc.cpp Tags the tags of a new scratch image made blank before a file is read"
  "app/document/FixedDataConversion.cpp Tags the tags of a new scratch image made blank before a file is read"
  "settings/NotKeptCheck.cpp image a snapshot of the settings compared whole"
  "channels/info/ChannelInfoEntry.cpp record a channel record got through GetChannelRecord, which tells the judge"
  "channels/info/ChannelInfoFields.cpp record a channel record got through GetChannelRecord, which tells the judge")

set(HS_RAW_READ_FOLDERS serial/ui channels groups settings signalling digital alignment ui app)

include("${CMAKE_CURRENT_LIST_DIR}/AllowList.cmake")

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CheckRawReads.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(DEFINED ALLOWED)
  string(REPLACE "|" ";" HS_RAW_READ_ALLOWED "${ALLOWED}")
endif()

# A file is split into lines as a list; what a list would take apart stands
# in for itself meanwhile.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(ASCII 4 backslash)

set(name_chars "A-Za-z0-9_")
set(word "[A-Za-z_][${name_chars}]*")
set(call_args "\\([^()]*\\)")
# The expression whose bytes are taken, as the end of the text before them:
# a chain of names, calls and members (m_image, c.image, copy.Image()).
set(object_chain "(${word}(${call_args})?(\\.|->))*${word}(${call_args})?$")
# The text before the image argument of a field accessor: the accessor and
# its first argument (the field, which may hold calls of its own).
set(accessor_call
    "(ReadStoredField|WriteStoredField|GetDirectField|SetDirectField)\\(([^(),]|\\(([^()]|\\([^()]*\\))*\\))*,[ \t]*$")

set(failures 0)
# Names one raw use unless the allow-list lets it through.
macro(report file number name code)
  allow_list_lets("${HS_RAW_READ_ALLOWED}" "${file}" "${name}" allowed)
  if(NOT allowed)
    string(STRIP "${code}" shown)
    string(REPLACE "${semicolon}" ";" shown "${shown}")
    string(REPLACE "${open_bracket}" "[" shown "${shown}")
    string(REPLACE "${close_bracket}" "]" shown "${shown}")
    string(REPLACE "${backslash}" "\\" shown "${shown}")
    message("raw reads: ${file}:${number}: ${name} in \"${shown}\"")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

set(files)
foreach(folder IN LISTS HS_RAW_READ_FOLDERS)
  file(GLOB_RECURSE found "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp"
       "${ROOT}/${folder}/*.inc")
  list(APPEND files ${found})
endforeach()
list(REMOVE_DUPLICATES files)

foreach(path IN LISTS files)
  file(RELATIVE_PATH file "${ROOT}" "${path}")
  file(READ "${path}" content)
  if(NOT content MATCHES "bytes|GetDataAddr")
    continue()
  endif()
  string(REPLACE "\\" "${backslash}" content "${content}")
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "[" "${open_bracket}" content "${content}")
  string(REPLACE "]" "${close_bracket}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  # The statement the line continues: the code since the last ";", "{" or "}".
  set(statement "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" code "${line}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    if(code MATCHES "(^|[^${name_chars}])GetDataAddr([^${name_chars}]|$)")
      report("${file}" ${number} GetDataAddr "${code}")
    endif()
    set(rest "${code}")
    while(rest MATCHES "^(.*)(->|\\.)bytes([^${name_chars}].*)?$")
      set(before "${CMAKE_MATCH_1}")
      set(after "${CMAKE_MATCH_3}")
      set(name "")
      if(before MATCHES "(${word})(${call_args})?$")
        set(name "${CMAKE_MATCH_1}")
      endif()
      string(REGEX REPLACE "${object_chain}" "" leading "${before}")
      set(context "${statement} ${leading}")
      string(REGEX REPLACE "^.*[${semicolon}{}]" "" context "${context}")
      if(NOT (after MATCHES "^[ \t]*[,)]" AND context MATCHES "${accessor_call}"))
        report("${file}" ${number} "${name}" "${code}")
      endif()
      set(rest "${before}")
    endwhile()
    set(statement "${statement} ${code}")
    string(REGEX REPLACE "^.*[${semicolon}{}]" "" statement "${statement}")
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "raw reads: ${failures} raw use(s) of the radio image's bytes; read them through "
                      "the data layer's accessors")
endif()
message("raw reads: the image is read through the data layer's accessors")
