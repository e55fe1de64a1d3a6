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
# all. What the check calls raw, however the code is laid out over lines:
# image->bytes[n], image->bytes + n, a pointer kept to the bytes, the bytes
# copied, compared or filled whole, GetDataAddr, an address cast to a
# pointer of bytes (char, std::uint8_t, std::byte, void and their Windows
# names, by any kind of cast), which reaches the bytes of the image it
# points at, and the byte functions that take any address (memcpy, memmove,
# memcmp, memset, memchr, fread, fwrite, std::as_bytes). Comments and the
# texts of string literals read nothing.
# The serial jobs and the link (serial/jobs, serial/protocol) are not read:
# they move whole images between the radio and a copy of the data that no
# user edits, so no judge stands there to be passed by.
#
#   cmake -DROOT=<source folder> -P cmake/CheckRawReads.cmake
#
# Fails naming each file, line and the name whose bytes it reaches (the
# image, record or tag buffer; for a call or a cast, the function or what is
# cast), and each entry of HS_RAW_READ_ALLOWED that lets no use through.
# -DALLOWED_LIST=<file> reads the list from that file instead (the check's
# own test uses it).

# A use that reads no setting of the radio image is let through by one entry,
# "<file> `<statement>` <reason>": the statement that holds the use, as the
# check shows it (its blanks do not count). An entry lets one such statement
# through, so a second use in the same file, or the same statement written
# twice, needs an entry of its own.
set(HS_RAW_READ_ALLOWED
  "alignment/points/AlignmentChannels.cpp `return legacy->bytes + kChannelDataOffset + kRecordSize * static_cast<std::size_t>(recordIndex)` the legacy alignment image, which is no setting of the radio image"
  "app/commands/AlignmentSession.cpp `std::memset(legacy->bytes, 0xFF, LegacyDataImage::kSize)` the legacy alignment image made blank"
  "alignment/commands/AlignmentCommands.cpp `const std::uint8_t* block = GetDataAddr(id, image)` a whole block sent to the radio"
  "alignment/screens/CCHBaselineADJ.cpp `std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize)` the alignment's copy of the whole image, taken back whole"
  "app/document/SettingsUploadNeverReads.cpp `std::uint8_t* block = GetDataAddr(id, image)` a whole block set from a new document"
  "app/document/SettingsUploadNeverReads.cpp `if (source == nullptr) std::memset(block, kResetByte, size)` a whole block set from a new document"
  "app/document/SettingsUploadNeverReads.cpp `else if (source != image) std::memcpy(block, GetDataAddr(id, source), size)` a whole block copied from a new document"
  "app/document/SettingsUploadNeverReads.cpp `if (GetDataAddr(id, image) == nullptr) continue` whether the block has an address at all, none of its bytes"
  "app/document/CHestaraDoc.cpp `std::memset(scratch.Tags()->bytes, 0xFF, TagDataBuffer::kSize)` the tags of a new scratch image made blank before a file is read"
  "app/document/FixedDataConversion.cpp `std::memset(scratch.Tags()->bytes, 0xFF, TagDataBuffer::kSize)` the tags of a new scratch image made blank before a file is read"
  "settings/NotKeptCheck.cpp `m_snapshot.assign(image->bytes, image->bytes + kAreasEnd)` a snapshot of the settings compared whole"
  "settings/NotKeptCheck.cpp `return !m_snapshot.empty() && !std::equal(m_snapshot.begin(), m_snapshot.end(), image->bytes)` a snapshot of the settings compared whole"
  "channels/info/ChannelInfoEntry.cpp `const std::uint32_t word2 = record->bytes[8] | (record->bytes[9] << 8)` a channel record got through GetChannelRecord, which tells the judge"
  "channels/info/ChannelInfoEntry.cpp `const std::uint32_t code = record->bytes[at] | (record->bytes[at + 1] << 8)` a channel record got through GetChannelRecord, which tells the judge"
  "channels/info/ChannelInfoFields.cpp `++i) value |= static_cast<std::uint32_t>(record->bytes[at + i]) << (8 * i)` a channel record got through GetChannelRecord, which tells the judge"
  "channels/info/ChannelInfoFields.cpp `record->bytes[at + i] = static_cast<std::uint8_t>((record->bytes[at + i] & ~byteMask) | (bits & byteMask))` a channel record got through GetChannelRecord, which tells the judge"
  "channels/info/CCHInfoSub.cpp `std::memcpy(bold.lfFaceName, logFont.lfFaceName, sizeof bold.lfFaceName)` a font's face name"
  "ui/help/CAbout.cpp `std::memcpy(line.lfFaceName, logFont.lfFaceName, sizeof line.lfFaceName)` a font's face name"
  "ui/language/ScreenFont.cpp `std::memcpy(logFont.lfFaceName, face.data(), face.size())` a font's face name"
  "settings/tones/CPhrase.cpp `return std::memcmp(p, id, 4) == 0` the chunk names of a wave file"
  "settings/tones/CPhrase.cpp `const bool parsed = ParseWave(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())` the bytes of a wave file read from disk"
  "settings/tones/CPhrase.cpp `std::memcpy(buffer.data.data(), m_playSamples.data() + m_queuePosition, n)` the samples of a wave being played"
  "settings/announcement/CCHAnnouncementDlg.cpp `return WriteAnnouncementCodeFile( path, std::string_view(reinterpret_cast<const char*>(table.data()), table.size()))` the announcement table written to its file"
  "signalling/ToneDragState.cpp `std::memset(numbers, kToneDragNoRow, static_cast<std::size_t>(count))` the row numbers of a drag between tone lists"
  "app/frame/CMainFrame.cpp `const auto* bytes = static_cast<const char*>(data->lpData)` the text another copy of the program hands over")

set(HS_RAW_READ_FOLDERS serial/ui channels groups settings signalling digital alignment ui app)

if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CheckRawReads.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
if(DEFINED ALLOWED_LIST)
  include("${ALLOWED_LIST}")
endif()

# A file is split into statements as a list; what a list would take apart
# stands in for itself meanwhile, and literals and comments are marked off
# while they are taken out.
string(ASCII 1 semicolon)
string(ASCII 2 open_bracket)
string(ASCII 3 close_bracket)
string(ASCII 6 open_token)
string(ASCII 7 close_token)

set(ws "[ \t\r\n]*")
set(name_chars "A-Za-z0-9_")
set(word "[A-Za-z_][${name_chars}]*")
set(call_args "\\([^()]*\\)")
# The expression whose bytes are taken, as the end of the text before them:
# a chain of names, calls and members (m_image, c.image, copy.Image()).
set(object_chain "(${word}${ws}(${call_args})?${ws}(\\.|->)${ws})*${word}${ws}(${call_args})?${ws}$")
# The text before the image argument of a field accessor: the accessor and
# its first argument (the field, which may hold calls of its own).
set(accessor_call
    "(ReadStoredField|WriteStoredField|GetDirectField|SetDirectField)${ws}\\(([^(),]|\\(([^()]|\\([^()]*\\))*\\))*,${ws}$")
# A pointer to bytes: the pointed-to type with its qualifiers and the star,
# or a Windows name of such a pointer.
set(byte_pointer
    "((const${ws})?(std::)?(u?int8_t|unsigned${ws}char|signed${ws}char|char|char8_t|void|BYTE|byte)${ws}(const${ws})?\\*|LPBYTE|PBYTE|LPVOID|LPCVOID|PVOID|LPSTR|LPCSTR)")
set(byte_functions "memcpy|memmove|memcmp|memset|memchr|fread|fwrite|as_bytes|as_writable_bytes")
# What a raw use needs somewhere in the text; a file or statement without it
# is not looked into further.
set(trigger "bytes|GetDataAddr|mem(cpy|move|cmp|set|chr)|fread|fwrite|char|int8_t|void|BYTE|LP|PVOID")
# Words that follow a parameter list, where "(char*)" is no cast.
set(not_operands "const|volatile|override|final|noexcept|throw|try|requires|mutable")

set(literal_or_comment
    "\"([^\"\\\\\n]|\\\\.)*\"|'(\\\\[^'\n]*|[^'\\\\\n])'|//[^\n]*|/\\*([^*\n]|\\*+[^*/\n])*\\*+/")

set(failures 0)

# The allow-list as three lists: file, statement without blanks, whether an
# entry let its statement through.
set(allowed_files)
set(allowed_keys)
set(allowed_texts)
set(allowed_taken)
foreach(entry IN LISTS HS_RAW_READ_ALLOWED)
  if(NOT entry MATCHES "^([^ ]+) `([^`]+)` ([^ ].*)$")
    message(FATAL_ERROR "raw reads: an entry of the allow-list is not \"<file> `<statement>` <reason>\": ${entry}")
  endif()
  list(APPEND allowed_files "${CMAKE_MATCH_1}")
  set(text "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "[ \t\r\n]" "" key "${text}")
  string(REPLACE "[" "${open_bracket}" key "${key}")
  string(REPLACE "]" "${close_bracket}" key "${key}")
  list(APPEND allowed_keys "${key}")
  string(REPLACE "[" "${open_bracket}" text "${text}")
  string(REPLACE "]" "${close_bracket}" text "${text}")
  list(APPEND allowed_texts "${text}")
  list(APPEND allowed_taken 0)
endforeach()
list(LENGTH allowed_files allowed_count)

# The text as it was written, from a statement's stand-ins.
function(written text out)
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "${open_bracket}" "[" text "${text}")
  string(REPLACE "${close_bracket}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The raw uses of a statement, each as "<where it starts within the
# statement (the length of the text before it)>:<the name it reaches>".
function(find_uses statement out)
  set(uses)
  set(rest "${statement}")
  while(rest MATCHES "^(.*)(->|\\.|::)${ws}bytes([^${name_chars}].*)?$")
    set(before "${CMAKE_MATCH_1}")
    set(after "${CMAKE_MATCH_3}")
    set(name bytes)
    if(before MATCHES "(${word})${ws}(${call_args})?${ws}$")
      set(name "${CMAKE_MATCH_1}")
    endif()
    string(REGEX REPLACE "${object_chain}" "" leading "${before}")
    if(NOT (after MATCHES "^${ws}[,)]" AND leading MATCHES "${accessor_call}"))
      string(LENGTH "${before}" at)
      list(APPEND uses "${at}:${name}")
    endif()
    set(rest "${before}")
  endwhile()

  # GetDataAddr called or named (its address kept or handed on), and the
  # byte functions called.
  set(rest "${statement}")
  while(rest MATCHES "^(.*)(GetDataAddr|${byte_functions})([^${name_chars}].*)?$")
    set(before "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    set(after "${CMAKE_MATCH_3}")
    if(NOT before MATCHES "[${name_chars}]$" AND (name STREQUAL "GetDataAddr" OR after MATCHES "^${ws}\\("))
      string(LENGTH "${before}" at)
      list(APPEND uses "${at}:${name}")
    endif()
    set(rest "${before}")
  endwhile()

  # Casts to a pointer of bytes, named by what is cast: the first name of
  # the operand that is not a cast itself.
  set(operand "(([^A-Za-z_]|[A-Za-z_][${name_chars}]*_cast${ws}<[^>]*>)*(${word}))?")
  set(rest "${statement}")
  while(rest MATCHES "^(.*)_cast${ws}<${ws}${byte_pointer}${ws}>${ws}\\(")
    set(before "${CMAKE_MATCH_1}")
    string(LENGTH "${before}" at)
    string(SUBSTRING "${statement}" ${at} -1 cast)
    string(REGEX MATCH "^_cast${ws}<[^>]*>${ws}\\(${operand}" cast "${cast}")
    set(name "${CMAKE_MATCH_3}")
    if(name STREQUAL "")
      set(name cast)
    endif()
    list(APPEND uses "${at}:${name}")
    set(rest "${before}")
  endwhile()
  set(rest "${statement}")
  while(rest MATCHES "^(.*)\\(${ws}${byte_pointer}${ws}\\)${ws}[&*(]*${ws}(${word})")
    set(before "${CMAKE_MATCH_1}")
    string(LENGTH "${before}" at)
    string(SUBSTRING "${statement}" ${at} -1 cast)
    string(REGEX MATCH "^\\([^)]*\\)${operand}" cast "${cast}")
    set(name "${CMAKE_MATCH_3}")
    if(NOT name MATCHES "^(${not_operands})$")
      list(APPEND uses "${at}:${name}")
    endif()
    set(rest "${before}")
  endwhile()
  set(${out} "${uses}" PARENT_SCOPE)
endfunction()

# Reports the uses of a statement that starts at <offset> in the file's
# text (content), unless an entry of the allow-list not yet taken lets the
# statement through.
function(report_uses file offset statement uses)
  string(REGEX REPLACE "[${semicolon}{}]$" "" body "${statement}")
  string(REGEX REPLACE "[ \t\r\n]" "" key "${body}")
  if(allowed_count GREATER 0)
    math(EXPR last "${allowed_count} - 1")
    foreach(index RANGE ${last})
      list(GET allowed_files ${index} allowed_file)
      list(GET allowed_keys ${index} allowed_key)
      list(GET allowed_taken ${index} taken)
      if(taken EQUAL 0 AND allowed_file STREQUAL file AND allowed_key STREQUAL key)
        list(REMOVE_AT allowed_taken ${index})
        list(INSERT allowed_taken ${index} 1)
        set(allowed_taken "${allowed_taken}" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " shown "${body}")
  string(STRIP "${shown}" shown)
  written("${shown}" shown)
  list(REVERSE uses)
  foreach(use IN LISTS uses)
    string(REGEX MATCH "^[0-9]+" at "${use}")
    string(REGEX REPLACE "^[0-9]+:" "" name "${use}")
    math(EXPR position "${offset} + ${at}")
    string(SUBSTRING "${content}" 0 ${position} preceding)
    string(REGEX MATCHALL "\n" breaks "${preceding}")
    list(LENGTH breaks line)
    math(EXPR line "${line} + 1")
    message("raw reads: ${file}:${line}: ${name} in \"${shown}\"")
    math(EXPR failures "${failures} + 1")
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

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
  if(NOT content MATCHES "${trigger}")
    continue()
  endif()
  # Literals keep their quotes and comments go, each line kept in its place.
  string(REGEX REPLACE "${literal_or_comment}" "${open_token}\\0${close_token}" content "${content}")
  string(REGEX REPLACE "${open_token}\"[^${close_token}]*${close_token}" "\"\"" content "${content}")
  string(REGEX REPLACE "${open_token}'[^${close_token}]*${close_token}" "''" content "${content}")
  string(REGEX REPLACE "${open_token}/[^${close_token}]*${close_token}" " " content "${content}")
  # A comment over several lines leaves its line breaks.
  string(FIND "${content}" "/*" start)
  while(start GREATER -1)
    string(SUBSTRING "${content}" 0 ${start} head)
    string(SUBSTRING "${content}" ${start} -1 tail)
    string(FIND "${tail}" "*/" end)
    if(end EQUAL -1)
      set(comment "${tail}")
      set(tail "")
    else()
      math(EXPR end "${end} + 2")
      string(SUBSTRING "${tail}" 0 ${end} comment)
      string(SUBSTRING "${tail}" ${end} -1 tail)
    endif()
    string(REGEX REPLACE "[^\n]" "" comment "${comment}")
    set(content "${head} ${comment}${tail}")
    string(FIND "${content}" "/*" start)
  endwhile()
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "[" "${open_bracket}" content "${content}")
  string(REPLACE "]" "${close_bracket}" content "${content}")
  # The statements: the code up to each ";", "{" or "}".
  string(REGEX REPLACE "([${semicolon}{}])" "\\1;" statements "${content}")
  set(offset 0)
  foreach(statement IN LISTS statements)
    string(LENGTH "${statement}" length)
    if(statement MATCHES "${trigger}")
      find_uses("${statement}" uses)
      if(uses)
        report_uses("${file}" ${offset} "${statement}" "${uses}")
      endif()
    endif()
    math(EXPR offset "${offset} + ${length}")
  endforeach()
endforeach()

if(allowed_count GREATER 0)
  math(EXPR last "${allowed_count} - 1")
  foreach(index RANGE ${last})
    list(GET allowed_taken ${index} taken)
    if(taken EQUAL 0)
      list(GET allowed_files ${index} allowed_file)
      list(GET allowed_texts ${index} allowed_text)
      written("${allowed_text}" allowed_text)
      message("raw reads: ${allowed_file}: allowed, but no such use: `${allowed_text}`")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "raw reads: ${failures} raw use(s) of the radio image's bytes or allowed uses not found; "
                      "read the image through the data layer's accessors")
endif()
message("raw reads: the image is read through the data layer's accessors")
