/*
 * Resets dialog controls and grid cells to an empty state, choosing the message by each control's
 * window class; controls of other kinds, push buttons and radio buttons included, stay as they
 * are.
 */
#include "ui/controls/ControlClearing.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WinStyles.h"
#include "ui/grid/CVSFlexGrid.h"

namespace {

constexpr WPARAM kNoSelection = static_cast<WPARAM>(-1);
constexpr WPARAM kUnchecked = 0;

bool IsCheckBox(DWORD style) {
    // Button types are numbers, not flags, so the masked value is compared whole: BS_AUTOCHECKBOX
    // is 3, which shares a bit with BS_CHECKBOX, 2.
    const DWORD type = style & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

void ClearControl(CWnd* control) {
    const std::string kind = control->GetClassName();
    if (EqualsNoCase(kind, "ComboBox"))
        control->SendMessage(CB_SETCURSEL, kNoSelection);
    else if (EqualsNoCase(kind, "Edit"))
        control->SetWindowText("");
    else if (EqualsNoCase(kind, "Button") && IsCheckBox(control->GetStyle()))
        control->SendMessage(BM_SETCHECK, kUnchecked);
}

} // namespace

void ClearDialogControls(CWnd* dialog, const std::vector<int>& ids) {
    for (int id : ids) {
        // Ids the dialog has no control for are skipped.
        if (CWnd* control = dialog->GetDlgItem(id))
            ClearControl(control);
    }
}

void ClearGridCells(CVSFlexGrid* grid, const std::vector<std::pair<long, long>>& cells) {
    for (const auto& [row, col] : cells)
        grid->SetTextMatrix(row, col, "");
}
