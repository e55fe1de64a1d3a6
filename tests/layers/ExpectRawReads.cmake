# Runs the raw-read check on a small tree: it must fail and name exactly the
# raw uses of an image's bytes and GetDataAddr in the screen folders, ui and
# app, each with its file and line, however written (a cast of an address,
# a byte function, an expression broken over lines), and the entry of the
# allow-list that lets no use through; letting through the image of a field
# accessor, the statements the allow-list names (once each), comments,
# texts and the folders it does not read.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DALLOWED_LIST=${ALLOWED_LIST} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the raw-read check passed a tree of raw reads:\n${output}")
endif()
string(REGEX MATCHALL "raw reads: [^\n:]*:([0-9]+: [A-Za-z_]+| allowed, but no such use: [^\n]*)" found "${output}")
list(SORT found)
set(expected
  "raw reads: alignment/points/Legacy.cpp: allowed, but no such use: `return legacy->bytes + 1024 + 64 * m`"
  "raw reads: alignment/points/Legacy.cpp:7: legacy"
  "raw reads: app/document/Doc.cpp:3: Image"
  "raw reads: app/document/Doc.cpp:3: memcmp"
  "raw reads: app/document/Doc.cpp:3: working"
  "raw reads: app/document/Doc.cpp:4: Image"
  "raw reads: app/document/Doc.cpp:4: memcpy"
  "raw reads: app/document/Doc.cpp:4: working"
  "raw reads: channels/info/Record.cpp:11: record"
  "raw reads: channels/info/Record.cpp:7: image"
  "raw reads: channels/info/Record.cpp:7: record"
  "raw reads: groups/ScanGrid.cpp:16: image"
  "raw reads: groups/ScanGrid.cpp:17: m_image"
  "raw reads: groups/ScanGrid.cpp:18: copy"
  "raw reads: groups/ScanGrid.cpp:18: copy"
  "raw reads: groups/ScanGrid.cpp:20: memcpy"
  "raw reads: groups/ScanGrid.cpp:22: image"
  "raw reads: groups/ScanGrid.cpp:23: Image"
  "raw reads: groups/ScanGrid.cpp:25: GetDataAddr"
  "raw reads: groups/ScanGrid.cpp:5: image"
  "raw reads: groups/ScanGrid.cpp:6: m_image"
  "raw reads: groups/ScanGrid.cpp:7: Image"
  "raw reads: groups/ScanGrid.cpp:8: GetDataAddr"
  "raw reads: ui/grid/Cells.h:5: image"
  "raw reads: ui/grid/Cells.h:6: image")
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n" found "${found}")
  message(FATAL_ERROR "the raw-read check named:\n${found}\n\nits whole output:\n${output}")
endif()
