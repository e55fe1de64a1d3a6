#pragma once
// The small operations every dialog and pane uses on its controls: option
// tables into combo boxes and back, control texts as numbers, the kind of a
// control, and the plain-text clipboard. A missing control or table makes
// them do nothing (or give the empty answer); none of them holds state.
#include "platform/win/windows/CWnd.h"
#include "share/tables/OptionItem.h"

#include <string>

class CComboBox;
class CFileDialog;

// Option tables in combo boxes. The combo shows the non-empty labels of the
// table in order and selects the row of key; true when the key was not
// found (nothing selected), false when selected or when combo or table is
// missing.
bool FillComboFromTable(CComboBox* combo, const OptionItem* table, int key);
// The selected item's text; empty when nothing is selected.
std::string GetComboSelText(CComboBox* combo);
// The key of the selected label; -1 when nothing is selected or the label
// is not in the table.
int GetComboSelKey(CComboBox* combo, const OptionItem* table);

// Control texts.
void SetWindowTextFormat(CWnd* window, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SetDlgItemTextFormat(CWnd* dialog, int id, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void SetDlgItemTextString(CWnd* dialog, int id, const std::string& text);
// The value formatted with the format (one conversion), then the unit text.
void SetDlgItemValueText(CWnd* dialog, int id, int value, const std::string& unit, const char* format);
void SetDlgItemValueText(CWnd* dialog, int id, double value, const std::string& unit, const char* format);
// The control's text read as a number (strtol in the base, strtod); 0 for a
// missing control or an empty text.
long GetDlgItemIntBase(CWnd* dialog, int id, int base);
double GetDlgItemDouble(CWnd* dialog, int id);

// The display language on a dialog as it opens: the screen font on it and
// all its descendants, its caption translated under (subScreen, dialogId,
// 0) and the text of every child with a positive id under (subScreen,
// dialogId, the child's id).
void InitDialogControls(CWnd* dialog, int subScreen, int dialogId);

// Control kinds, by window class name in any case; false for no window.
bool IsWindowClass(const char* className, HWND window);
bool IsComboBoxWindow(HWND window);
bool IsComboBoxControl(CWnd* control);
bool IsEditControl(CWnd* control);
// A "Button" whose type is a check box (BS_CHECKBOX or BS_AUTOCHECKBOX).
bool IsCheckBoxControl(CWnd* control);
// The words a screen names a control's setting with: a check box's or
// option button's own caption, else the label that stands before it in the
// template (a static text, or the group box it opens), without accelerator
// marks and the closing colon; empty when it has none.
std::string ControlLabelWords(CWnd* dialog, int id);
// The words of the label that begins the control's row in a table of the
// template: the nearest label before it, past the row's other controls
// ("Scan" for the Pattern combo of the Scan row); empty when it has none.
std::string RowLabelWords(CWnd* dialog, int id);
// The dialog's control of the id has the focus (a screen whose OK acts only
// for its own button asks this, since Enter in any control reaches OnOK).
bool IsDlgItemFocused(CWnd* dialog, int id);

// The plain-text clipboard, opened for the window. Copy is false when the
// clipboard cannot be opened; paste gives an empty text then, and when the
// clipboard holds no text.
bool CopyTextToClipboard(CWnd* window, const std::string& text);
std::string PasteTextFromClipboard(CWnd* window);

// The drive and folder of the path become the file dialog's first folder.
void SetFileDialogFolder(const std::string& path, CFileDialog* dialog);
