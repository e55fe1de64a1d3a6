# Runs the layer check on the tree of wrong includes: it must fail and name
# exactly the wrong includes, each with its file.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layer check passed a tree of upward includes:\n${output}")
endif()
string(REGEX MATCHALL "layers: [^\n]*includes [^\n]*" found "${output}")
list(SORT found)
set(expected
  "layers: channels/Pane.h includes \"app/frame/CMainFrame.h\": app/ lies above channels/"
  "layers: data/image/Beside.cpp includes \"tools/radiosim/link/RadioSimulator.h\": tools/ lies beside the layers"
  "layers: platform/sys/Upward.h includes \"share/language/Translation.h\": share/ lies above platform/sys/"
  "layers: serial/Job.cpp includes \"serial/ui/CUploadDownload.h\": serial/ui/ lies above serial/"
  "layers: ui/Edit.h includes \"channels/ChannelList.h\": channels/ lies above ui/")
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n" found "${found}")
  message(FATAL_ERROR "the layer check named:\n${found}\n\nits whole output:\n${output}")
endif()
