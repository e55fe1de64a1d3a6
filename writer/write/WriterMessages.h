#pragma once
// The messages through which the write thread reports to the main dialog
// and the progress window. All are posted, except WM_WRITER_COMPLETE, which
// is sent so that the version table it points to on the thread's stack stays
// valid while the dialog reads it.
#include "platform/win/messages/WinTypes.h"

namespace zu7 {

// wParam: the result code (low 16 bits). Once, at the end of every write.
inline constexpr UINT WM_WRITER_FINISHED = 0x8100;
// wParam 0 opens the power-on prompt, 1 closes it.
inline constexpr UINT WM_WRITER_POWER_PROMPT = 0x8101;
// lParam: the address of the ten version records (VersionTable).
inline constexpr UINT WM_WRITER_COMPLETE = 0x8102;
// wParam: the string id of the step's name, 0 to clear the status field.
inline constexpr UINT WM_WRITER_STEP_NAME = 0x8103;
// wParam: the write sequence's state that begins a stage of the progress bar.
inline constexpr UINT WM_WRITER_STAGE = 0x8104;
// lParam: the new progress position, 0 for one step more.
inline constexpr UINT WM_WRITER_STEP = 0x8105;
// Posted by the dialog to itself in a silent run: hide and start the silent write.
inline constexpr UINT WM_WRITER_START_SILENT = 0x8106;

} // namespace zu7
