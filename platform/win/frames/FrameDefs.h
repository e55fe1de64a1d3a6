#pragma once
// Numbers of the document/frame framework: the standard command ids of the
// File, View and Help menus, the child-window ids of a frame's bars and
// panes, the string ids of its idle prompt and key indicators, the frame
// styles that add the document's title to the caption, and the framework's
// private messages.
#include "platform/win/messages/WinTypes.h"

// File commands.
constexpr UINT ID_FILE_NEW = 0xE100;     // 57600
constexpr UINT ID_FILE_OPEN = 0xE101;    // 57601
constexpr UINT ID_FILE_CLOSE = 0xE102;   // 57602
constexpr UINT ID_FILE_SAVE = 0xE103;    // 57603
constexpr UINT ID_FILE_SAVE_AS = 0xE104; // 57604
constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
constexpr UINT ID_FILE_PRINT = 0xE107;        // 57607
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108; // 57608
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;  // 57616
constexpr UINT ID_FILE_MRU_FILE16 = 0xE11F; // 57631
constexpr UINT ID_FILE_MRU_FIRST = ID_FILE_MRU_FILE1;
constexpr UINT ID_FILE_MRU_LAST = ID_FILE_MRU_FILE16;

// Edit commands.
constexpr UINT ID_EDIT_COPY = 0xE122;  // 57634
constexpr UINT ID_EDIT_CUT = 0xE123;   // 57635
constexpr UINT ID_EDIT_PASTE = 0xE125; // 57637

// Application, view and help commands.
constexpr UINT ID_APP_ABOUT = 0xE140; // 57664
constexpr UINT ID_APP_EXIT = 0xE141;  // 57665
constexpr UINT ID_HELP_INDEX = 0xE142;
constexpr UINT ID_HELP = 0xE146;
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;    // 59392
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801; // 59393

// A separator of a tool bar, and the stretching first pane of a status bar.
constexpr UINT ID_SEPARATOR = 0;
// Status-bar indicators (their texts are string resources of these ids).
constexpr UINT ID_INDICATOR_EXT = 0xE700;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;

// String ids: the program's title, the status bar's text while nothing is
// prompted, the name of a document without a file, and the prefix of a save
// question.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;
constexpr UINT AFX_IDS_UNTITLED = 0xF000;

// Child-window ids inside a frame.
constexpr UINT AFX_IDW_CONTROLBAR_FIRST = 0xE800;
constexpr UINT AFX_IDW_CONTROLBAR_LAST = 0xE8FF;
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900; // the frame's client: a view or a splitter
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;

// Frame styles: the caption shows the document's title, before the frame's.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;

// The framework's own messages.
constexpr UINT WM_SETMESSAGESTRING = 0x0362; // wParam: a command id whose prompt the status bar shows
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;  // the frame updates its bars' buttons and panes
constexpr UINT WM_INITIALUPDATE = 0x0364;    // a view's first update after its frame was built

// WM_ACTIVATE states.
constexpr UINT WA_INACTIVE = 0;
constexpr UINT WA_ACTIVE = 1;
constexpr UINT WA_CLICKACTIVE = 2;
