/*
 * Ties the popups' combos to their option tables and passes the focused setting on to help and the
 * main window. Controls and host are looked up anew on each call, so nothing is kept between
 * calls.
 */
#include "channels/popups/PopupControls.h"

#include "channels/popups/ChannelPopupHost.h"
#include "platform/win/controls/CComboBox.h"
#include "share/language/LanguageTable.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/WindowTranslation.h"

namespace {

CComboBox* Combo(CWnd* dialog, int controlId) {
    return static_cast<CComboBox*>(dialog->GetDlgItem(controlId));
}

} // namespace

void LoadPopupCombo(CWnd* dialog, int controlId, OptionItem* table, int key, int screen,
                    std::vector<int>* clearIds) {
    // IDs are only appended, so one clearIds can gather the combos of several calls.
    if (GetOptionLabelOrEmpty(table, key).empty())
        clearIds->push_back(controlId);
    FillComboTranslated(table, Combo(dialog, controlId), screen, 0, key);
}

int GetPopupComboKey(CWnd* dialog, int controlId, const OptionItem* table) {
    return GetComboSelKey(Combo(dialog, controlId), table);
}

bool IsOkButtonFocused(CWnd* dialog) {
    CWnd* ok = dialog->GetDlgItem(IDOK);
    CWnd* focus = CWnd::GetFocus();
    // Window handles are compared, not CWnd pointers, so two objects for the same window still
    // match.
    return ok && focus && focus->GetSafeHwnd() == ok->GetSafeHwnd();
}

void ShowPopupItemHelp(int kind, int screen, int controlId) {
    ChannelPopupHost* host = GetChannelPopupHost();
    if (host && host->HasMainView())
        host->ShowItemHelp(MakeRid(kind, screen, controlId));
}

void SetPopupRelatedEntry(int entry) {
    ChannelPopupHost* host = GetChannelPopupHost();
    if (host && host->HasMainView() && host->HasRelatedItemsPane())
        host->SetRelatedCurrentCode(entry);
}

void ShowPopupHelp(CWnd* dialog, int kind, int screen) {
    CWnd* focus = CWnd::GetFocus();
    // With no focused window the control ID is 0, which makes both topics the same.
    ShowHelpTopicOr(MakeRid(kind, screen, focus ? focus->GetDlgCtrlID() : 0), MakeRid(kind, screen, 0),
                    dialog);
}
