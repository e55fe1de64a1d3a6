/*
 * Fills combo boxes from option tables and reads the choice back, writes and reads control texts,
 * tells control kinds apart, finds the words that label a control, and moves plain text through
 * the clipboard. Most functions that take a dialog and an id go through Control, which yields null
 * for a missing dialog, window or item, so they can return early. Kind checks rest on
 * IsWindowClass, and CaptionWords cleans what the two label searches find. The clipboard functions
 * also report the copied or pasted text to EditJudge.
 */
#include "ui/controls/DialogHelpers.h"

#include "data/image/EditJudge.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/dialogs/CFileDialog.h"
#include "platform/win/messages/Clipboard.h"
#include "ui/language/ScreenFont.h"
#include "ui/language/WindowTranslation.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Formats in two passes, the first of which has no buffer and only measures the length. It runs on
// a copy of args because vsnprintf uses the list up and the second pass needs it whole. An empty
// result and a formatting error (negative length) both give an empty string.
std::string FormatArgs(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0)
        return {};
    // One char more than the length, for the terminator vsnprintf writes: "12 ms" measures 5 and
    // needs 6.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

CWnd* Control(CWnd* dialog, int id) {
    return dialog && dialog->GetSafeHwnd() ? dialog->GetDlgItem(id) : nullptr;
}

HWND Handle(CWnd* window) {
    return window ? window->GetSafeHwnd() : nullptr;
}

DWORD ButtonType(CWnd* control) {
    return control->GetStyle() & BS_TYPEMASK;
}

// A group box has the window class Button too, so only its style tells it from push buttons and
// check boxes.
bool IsLabel(CWnd* window) {
    return IsWindowClass("Static", Handle(window)) ||
           (IsWindowClass("Button", Handle(window)) && ButtonType(window) == BS_GROUPBOX);
}

// A caption as words: no accelerator marks, one line, no closing colon.
std::string CaptionWords(const std::string& caption) {
    std::string words;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // "&Time && Date:" gives "Time & Date": a single & is dropped, while the first of a pair
        // adds one & and steps over the second.
        if (c == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                words += caption[++i];
            continue;
        }
        words += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    }
    // Blanks and colons go in whatever order they end the text, so "Rate : " becomes "Rate".
    while (!words.empty() && (words.back() == ' ' || words.back() == ':'))
        words.pop_back();
    const std::size_t start = words.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : words.substr(start);
}

} // namespace

bool FillComboFromTable(CComboBox* combo, const OptionItem* table, int key) {
    if (!combo || !table)
        return false;
    combo->ResetContent();
    int selected = -1;
    for (int row = 0; table[row].key != kOptionEnd; ++row) {
        // A row without a label is not offered, so its key selects nothing.
        if (table[row].label.empty())
            continue;
        const int item = combo->AddString(table[row].label);
        // The first labelled row with the key wins when the key occurs twice.
        if (table[row].key == key && selected < 0)
            selected = item;
    }
    // Without a match selected is still -1, which clears the combo's selection.
    if (combo->GetCount() > 0)
        combo->SetCurSel(selected);
    return selected < 0;
}

std::string GetComboSelText(CComboBox* combo) {
    if (!combo || !combo->GetSafeHwnd())
        return {};
    const int sel = combo->GetCurSel();
    return sel < 0 ? std::string() : combo->GetLBText(sel);
}

// Goes from item to key through the label, not the item index: rows without a label are left out
// of the list, so item and row numbers can differ.
int GetComboSelKey(CComboBox* combo, const OptionItem* table) {
    if (!table || !combo || !combo->GetSafeHwnd() || combo->GetCurSel() < 0)
        return -1;
    return FindOptionKeyByLabel(table, GetComboSelText(combo));
}

void SetWindowTextFormat(CWnd* window, const char* format, ...) {
    if (!Handle(window))
        return;
    va_list args;
    va_start(args, format);
    const std::string text = FormatArgs(format, args);
    va_end(args);
    window->SetWindowText(text);
}

void SetDlgItemTextFormat(CWnd* dialog, int id, const char* format, ...) {
    CWnd* control = Control(dialog, id);
    if (!control)
        return;
    va_list args;
    va_start(args, format);
    const std::string text = FormatArgs(format, args);
    va_end(args);
    control->SetWindowText(text);
}

void SetDlgItemTextString(CWnd* dialog, int id, const std::string& text) {
    if (CWnd* control = Control(dialog, id))
        control->SetWindowText(text);
}

// The unit is added after formatting, so a % in it stays plain text: 5 with "%d" and " %" gives "5
// %". The format must convert an int.
void SetDlgItemValueText(CWnd* dialog, int id, int value, const std::string& unit, const char* format) {
    if (CWnd* control = Control(dialog, id))
        control->SetWindowText(FormatString(format, value) + unit);
}

// As for the int overload, but the format must convert a double, such as "%.1f".
void SetDlgItemValueText(CWnd* dialog, int id, double value, const std::string& unit, const char* format) {
    if (CWnd* control = Control(dialog, id))
        control->SetWindowText(FormatString(format, value) + unit);
}

long GetDlgItemIntBase(CWnd* dialog, int id, int base) {
    CWnd* control = Control(dialog, id);
    if (!control)
        return 0;
    const std::string text = control->GetWindowText();
    // strtol stops at the first character that is no digit of the base: "20 ms" in base 10 gives
    // 20, "1F" in base 16 gives 31, and a text that does not start with a number gives 0.
    return text.empty() ? 0 : std::strtol(text.c_str(), nullptr, base);
}

double GetDlgItemDouble(CWnd* dialog, int id) {
    CWnd* control = Control(dialog, id);
    if (!control)
        return 0.0;
    // Text after the number is ignored, so "2.5 V" reads as 2.5.
    return std::strtod(control->GetWindowText().c_str(), nullptr);
}

void InitDialogControls(CWnd* dialog, int subScreen, int dialogId) {
    if (!Handle(dialog))
        return;
    ApplyScreenFont(dialog);
    TranslateWindowText(dialog, 0, dialogId, subScreen);
    // Walks the direct children only; controls inside a nested child window keep their texts here.
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        const int id = child->GetDlgCtrlID();
        if (id > 0)
            TranslateWindowText(child, id, dialogId, subScreen);
    }
}

bool IsWindowClass(const char* className, HWND window) {
    if (!window || !className || !IsWindow(window))
        return false;
    return EqualsNoCase(GetClassName(window), className);
}

bool IsComboBoxWindow(HWND window) {
    return IsWindowClass("ComboBox", window);
}

bool IsComboBoxControl(CWnd* control) {
    return IsWindowClass("ComboBox", Handle(control));
}

bool IsEditControl(CWnd* control) {
    return IsWindowClass("Edit", Handle(control));
}

bool IsCheckBoxControl(CWnd* control) {
    if (!IsWindowClass("Button", Handle(control)))
        return false;
    // The type bits hold one value, not separate flags, so they are masked out and compared whole.
    const DWORD type = control->GetStyle() & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

std::string ControlLabelWords(CWnd* dialog, int id) {
    CWnd* control = Control(dialog, id);
    if (control == nullptr)
        return {};
    // Check boxes and option buttons carry their own words; push buttons and group boxes go on to
    // the backward walk, like edits and combos.
    if (IsWindowClass("Button", Handle(control)) && ButtonType(control) != BS_GROUPBOX &&
        ButtonType(control) != BS_PUSHBUTTON && ButtonType(control) != BS_DEFPUSHBUTTON)
        return CaptionWords(control->GetWindowText());
    // Past an up-down control's arrows and empty texts to the label.
    for (CWnd* before = control->GetWindow(GW_HWNDPREV); before != nullptr;
         before = before->GetWindow(GW_HWNDPREV)) {
        if (IsLabel(before)) {
            if (std::string words = CaptionWords(before->GetWindowText()); !words.empty())
                return words;
        } else if (!IsWindowClass("msctls_updown32", Handle(before))) {
            // Another kind of control in between ends the search, since a label further back would
            // belong to that control.
            return {};
        }
    }
    return {};
}

// Unlike ControlLabelWords, this walks past edits, combos and buttons and never takes the
// control's own caption. With a label "Scan:", an edit and a combo in that order, the combo gives
// "Scan" here and nothing there.
std::string RowLabelWords(CWnd* dialog, int id) {
    CWnd* control = Control(dialog, id);
    for (CWnd* before = control != nullptr ? control->GetWindow(GW_HWNDPREV) : nullptr; before != nullptr;
         before = before->GetWindow(GW_HWNDPREV))
        if (IsLabel(before))
            if (std::string words = CaptionWords(before->GetWindowText()); !words.empty())
                return words;
    return {};
}

bool IsDlgItemFocused(CWnd* dialog, int id) {
    CWnd* control = dialog ? dialog->GetDlgItem(id) : nullptr;
    CWnd* focus = CWnd::GetFocus();
    // Compares window handles, so two CWnd objects for one window still match.
    return control != nullptr && focus != nullptr && focus->GetSafeHwnd() == control->GetSafeHwnd();
}

bool CopyTextToClipboard(CWnd* window, const std::string& text) {
    if (!OpenClipboard(Handle(window)))
        return false;
    EmptyClipboard();
    const bool placed = SetClipboardText(text) != FALSE;
    CloseClipboard();
    // Reported only once the text is really on the clipboard, and after the clipboard is closed
    // again.
    if (placed)
        EditJudge::TextCopied(text);
    return placed;
}

std::string PasteTextFromClipboard(CWnd* window) {
    if (!OpenClipboard(Handle(window)))
        return {};
    std::string text;
    if (IsClipboardFormatAvailable(CF_TEXT))
        text = GetClipboardText();
    CloseClipboard();
    // Also reached with an empty text when the clipboard opened but held no CF_TEXT; a clipboard
    // that could not be opened is not reported.
    EditJudge::TextPasted(text);
    return text;
}

void SetFileDialogFolder(const std::string& path, CFileDialog* dialog) {
    if (!dialog)
        return;
    const SplitPathResult parts = SplitPath(path);
    dialog->m_ofn.lpstrInitialDir = parts.drive + parts.folder;
}
