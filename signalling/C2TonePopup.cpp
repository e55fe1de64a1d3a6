/*
 * Runs the dialog that the 2-tone choosers derive from. OnInitDialog builds the caption and then
 * lets the derived class fill the list; OnOK reads the chosen row's key and hands it to StoreByte.
 * The derived list must therefore keep each row's key as its item data.
 */
#include "signalling/C2TonePopup.h"

#include "platform/win/controls/CListBox.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

C2TonePopup::C2TonePopup(CWnd* parent, RadioDataImage* image, int index, int kind)
    : CDialog(IDD, parent), m_image(image), m_index(index), m_kind(kind) {
    ON_LBN_DBLCLK(kListId, &C2TonePopup::OnListDoubleClick);
    ON_WM_HELPINFO(&C2TonePopup::OnHelpInfo);
}

CListBox* C2TonePopup::List() const {
    return static_cast<CListBox*>(GetDlgItem(kListId));
}

BOOL C2TonePopup::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Title());
    InitDialogControls(this, m_kind, IDD);
    OptionItem* numbers = NumberLabels();
    SaveOptionBaseTexts(numbers);
    TranslateOptionTable(MakeRid(m_kind, IDD, kNumberKey), numbers);
    // The labels are looked up from 1 while the index starts at 0: index 2 asks for label 3,
    // "No.3".
    SetWindowText(GetWindowText() + "(" + GetOptionLabel(numbers, m_index + 1) + ")");
    FillList();
    return TRUE;
}

// An entry beyond a byte (none chosen: -1) is written as 0.
void C2TonePopup::OnOK() {
    CListBox* list = List();
    const int selected = list ? list->GetCurSel() : -1;
    const int key = selected >= 0 ? static_cast<int>(list->GetItemData(selected)) : -1;
    // A refused byte ends as IDCANCEL, so the caller does not take it for a change.
    if (!StoreByte(key < 0 || key > 255 ? 0 : key)) {
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}

void C2TonePopup::OnListDoubleClick() {
    OnOK();
}

BOOL C2TonePopup::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this, m_kind);
    return TRUE;
}
