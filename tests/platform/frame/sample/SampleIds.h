#pragma once
// Ids of the frame layer's sample application (sample.rc).
#include "platform/win/messages/WinTypes.h"

constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT ID_RADIO_UPLOAD = 32771;
constexpr UINT ID_RADIO_DOWNLOAD = 32772;
constexpr UINT IDD_FIRST_PANE = 201; // 201-206: the six panes, top-left to bottom-right
constexpr UINT IDD_FORM = 301;
constexpr int IDC_PANE_CAPTION = 1001;
constexpr int IDC_PANE_EDIT = 2301;
constexpr int IDC_PANE_LIST = 1153;
