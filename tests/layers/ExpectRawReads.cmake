# Runs the raw-read check on a small tree: it must fail and name exactly the
# raw uses of an image's bytes and GetDataAddr in the screen folders, ui and
# app, each with its file and line, letting through the image of a field
# accessor, the allowed names and the folders it does not read.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT}
                        "-DALLOWED=channels/info/Record.cpp record a record got through the accessor|alignment/points legacy the legacy image"
                        -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the raw-read check passed a tree of raw reads:\n${output}")
endif()
string(REGEX MATCHALL "raw reads: [^\n:]*:[0-9]+: [A-Za-z_]+" found "${output}")
list(SORT found)
set(expected
  "raw reads: app/document/Doc.cpp:3: Image"
  "raw reads: app/document/Doc.cpp:3: working"
  "raw reads: app/document/Doc.cpp:4: Image"
  "raw reads: app/document/Doc.cpp:4: working"
  "raw reads: channels/info/Record.cpp:5: image"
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
