# Runs the bare-id check on a small tree: it must fail and name exactly the
# id numbers (the range, and the five-digit ids its header names) written out
# in the program's folders, each with its file, letting through the allowed
# ones and the folders it does not read.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT}
                        "-DALLOWED=platform/win 32770 the dialog class|platform/win/Dialog.h 32768 an offset" -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the bare-id check passed a tree of bare ids:\n${output}")
endif()
string(REGEX MATCHALL "bare ids: [^\n:]*: [0-9]+" found "${output}")
list(SORT found)
set(expected
  "bare ids: channels/Pane.cpp: 32855"
  "bare ids: channels/Pane.cpp: 32900"
  "bare ids: channels/Pane.cpp: 32901"
  "bare ids: channels/Pane.cpp: 57344"
  "bare ids: data/Limits.def: 32768"
  "bare ids: data/Limits.def: 33279"
  "bare ids: platform/sys/Other.h: 32770")
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n" found "${found}")
  message(FATAL_ERROR "the bare-id check named:\n${found}\n\nits whole output:\n${output}")
endif()
