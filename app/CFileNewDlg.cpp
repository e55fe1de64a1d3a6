/*
 * Lets the user choose a radio variant in combo boxes and loads that variant's default data file
 * into the document. Preselect takes the first choices from the image, then the rules run as a
 * chain: product type, front panel pair, keypad. A change in one combo enters the chain at its own
 * rule and runs on to the end. m_panelRows and m_keypadRows hold the rows now in their combos, so
 * a selection must be looked up in them and not in the full tables. OnOK turns the choices into a
 * path, settles unsaved changes and only then opens the file.
 */
#include "app/CFileNewDlg.h"

#include "app/CHestaraDoc.h"
#include "data/RadioImageHolder.h"
#include "data/RadioVariant.h"
#include "platform/win/CComboBox.h"
#include "share/RadioModelTables.h"
#include "share/SystemHelpers.h"
#include "share/Translation.h"
#include "ui/ContextHelp.h"
#include "ui/DialogHelpers.h"

#include <algorithm>

namespace {

constexpr unsigned kSaveChangesText = 102;
constexpr int kMobile = 0;
constexpr int kPortable = 2;
constexpr int kNoPanel = 0;
constexpr int kNoKeypadChosen = 3;
// Each label's combo has the label's id plus 100, so 2002 goes with the product combo 2102.
constexpr int kHiddenLabels[] = {2002, 2003, 2004};

// A value above the limit becomes 255 instead of the limit, so AtMost(5, 4) is 255 and a bad byte
// is not taken for the highest valid choice.
int AtMost(std::uint8_t value, int highest) {
    return value > highest ? 255 : value;
}

// Rows first..first + count - 1 of a table, with its end row.
OptionTable Rows(const OptionTable& table, std::size_t first, std::size_t count) {
    OptionTable rows(table.begin() + static_cast<std::ptrdiff_t>(first),
                     table.begin() + static_cast<std::ptrdiff_t>(first + count));
    // Combos are filled from a bare pointer without a length, so a partial table needs the end row
    // too.
    rows.push_back(table.back());
    return rows;
}

bool HoldsKey(const OptionTable& table, int key) {
    // The search stops before the end row, whose key is not a choice.
    return std::any_of(table.begin(), table.end() - 1,
                       [key](const OptionItem& row) { return row.key == key; });
}

} // namespace

CFileNewDlg::CFileNewDlg(const RadioDataImage* image, CHestaraDoc* document, CWnd* parent)
    : CDialog(IDD, parent), m_image(image), m_document(document) {
    ON_WM_HELPINFO(&CFileNewDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &CFileNewDlg::OnHelpButton);
    ON_BN_CLICKED(kCancelButton, &CFileNewDlg::OnCancelButton);
    ON_CONTROL_RANGE(CBN_SELCHANGE, kBandCombo, 2105, &CFileNewDlg::OnComboSelChange);
}

CComboBox* CFileNewDlg::Combo(int id) {
    return static_cast<CComboBox*>(GetDlgItem(id));
}

int CFileNewDlg::SelectedKey(int id, const OptionTable& table) {
    return GetComboSelKey(Combo(id), table.data());
}

void CFileNewDlg::FillCombo(int id, OptionTable& current, OptionTable rows, int key) {
    // Stored before filling, so the combo and later key look-ups use the same rows.
    current = std::move(rows);
    FillComboFromTable(Combo(id), current.data(), key);
}

BOOL CFileNewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    // The rules read the combos' selections, so these must be set first.
    Preselect();
    ApplyProductRule();
    for (const int label : kHiddenLabels) {
        GetDlgItem(label)->ShowWindow(SW_HIDE);
        GetDlgItem(label + 100)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CFileNewDlg::Preselect() {
    const std::uint8_t* b = m_image->bytes;
    // Packs both types into one key: band type 1 with frequency type 3 gives 1 * 256 + 3 = 259.
    const int band = AtMost(b[kVariantBandTypeOffset], 4) * 256 + AtMost(b[kVariantFrequencyTypeOffset], 11);
    FillComboFromTable(Combo(kBandCombo), NewBandTable().data(), band);
    FillComboFromTable(Combo(kProductCombo), NewProductTable().data(),
                       AtMost(b[kVariantProductTypeOffset], 3));
    FillCombo(kPanelCombo, m_panelRows, NewPanelTable(), AtMost(b[kVariantDisplayTypeOffset], 6));
    FillCombo(kKeypadCombo, m_keypadRows, NewKeypadTable(), AtMost(b[kVariantKeypadOffset], 3));
}

void CFileNewDlg::ApplyProductRule() {
    CComboBox* keypad = Combo(kKeypadCombo);
    if (SelectedKey(kProductCombo, NewProductTable()) == kMobile) {
        keypad->EnableWindow(FALSE);
        // With no keypad selected, ChosenDefaultFile falls back to kNoKeypadChosen.
        keypad->SetCurSel(-1);
    } else {
        keypad->EnableWindow(TRUE);
        if (keypad->GetCurSel() < 0)
            keypad->SetCurSel(0);
    }
    FillComboFromTable(Combo(kBandCombo), NewBandTable().data(), SelectedKey(kBandCombo, NewBandTable()));
    ApplyBandRule();
}

void CFileNewDlg::ApplyBandRule() {
    const OptionTable& panels = NewPanelTable();
    const bool mobile = SelectedKey(kProductCombo, NewProductTable()) == kMobile;
    // A mobile gets the first two panels, other products the last two before the end row. In a
    // table of seven rows with the end row, that is 7 - 3 = 4, so rows 4 and 5.
    OptionTable pair = Rows(panels, mobile ? 0 : panels.size() - 3, 2);
    // Read before FillCombo replaces m_panelRows, against which the selection is looked up. A
    // panel that the new pair lacks gives way to the pair's second row.
    int key = SelectedKey(kPanelCombo, m_panelRows);
    if (!HoldsKey(pair, key))
        key = pair[1].key;
    FillCombo(kPanelCombo, m_panelRows, std::move(pair), key);
    ApplyKeypadRule();
}

// For a portable the panel decides the keypad. Without a panel only the table's first row is
// offered and the combo is locked; with one, the second and third rows are offered. Key 0,
// selected in the locked state, then turns into 2, while other keys are kept.
void CFileNewDlg::ApplyKeypadRule() {
    const int product = SelectedKey(kProductCombo, NewProductTable());
    CComboBox* keypad = Combo(kKeypadCombo);
    if (product == kMobile) {
        keypad->EnableWindow(FALSE);
        Combo(kPanelCombo)->EnableWindow(TRUE);
    } else if (product == kPortable) {
        const int chosen = SelectedKey(kKeypadCombo, m_keypadRows);
        if (SelectedKey(kPanelCombo, m_panelRows) != kNoPanel) {
            FillCombo(kKeypadCombo, m_keypadRows, Rows(NewKeypadTable(), 1, 2), chosen == 0 ? 2 : chosen);
            keypad->EnableWindow(TRUE);
        } else {
            FillCombo(kKeypadCombo, m_keypadRows, Rows(NewKeypadTable(), 0, 1), 0);
            keypad->EnableWindow(FALSE);
        }
    } else {
        keypad->EnableWindow(TRUE);
    }
}

// Selecting a row from code sends no CBN_SELCHANGE, so the rules call each other directly instead
// of relying on this handler.
void CFileNewDlg::OnComboSelChange(UINT id) {
    if (id == kProductCombo)
        ApplyProductRule();
    else if (id == kBandCombo)
        ApplyBandRule();
    else
        ApplyKeypadRule();
}

std::string CFileNewDlg::ChosenDefaultFile() {
    const int band = SelectedKey(kBandCombo, NewBandTable());
    const int product = SelectedKey(kProductCombo, NewProductTable());
    const int panel = SelectedKey(kPanelCombo, m_panelRows);
    if (band < 0 || product < 0 || panel < 0)
        return {};
    // The keypad is the one choice that may be missing, as it is for a mobile.
    int keypad = SelectedKey(kKeypadCombo, m_keypadRows);
    if (keypad < 0)
        keypad = kNoKeypadChosen;
    // The variant id is worked out from image bytes, so the choices are written into a temporary
    // image and the dialog's own stays untouched.
    RadioImageHolder scratch;
    SetRadioVariantBytes(scratch.Image(),
                         RadioVariantRow{kNoRadioVariant, static_cast<std::uint8_t>(product), 0,
                                         static_cast<std::uint8_t>(GetFreqBandType(band)),
                                         static_cast<std::uint8_t>(GetFreqBandFrequencyType(band)),
                                         static_cast<std::uint8_t>(keypad),
                                         static_cast<std::uint8_t>(panel)});
    return GetModuleFolder() + GetDefaultDataFileName(GetRadioVariantId(scratch.Image()), 1);
}

void CFileNewDlg::OnOK() {
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* focus = GetFocus();
    // Enter pressed in another control also arrives here and must not load a file.
    if (!ok || !focus || focus->GetSafeHwnd() != ok->GetSafeHwnd())
        return;
    // Checked before the save question, so the user is not asked when there is nothing to load.
    const std::string path = ChosenDefaultFile();
    if (path.empty())
        return;
    if (m_document->IsModified()) {
        const int answer =
            MessageBox(LoadTranslatedString(kSaveChangesText), "", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDCANCEL)
            return;
        // A save that did not write the file must not cost the user his changes.
        if (answer == IDYES && !m_document->SaveDocumentFile())
            return;
    }
    // The dialog closes only on a result of 1; otherwise it stays open for another choice.
    if (m_document->OpenDataFile(path, 0) == 1)
        EndDialog(IDOK);
}

BOOL CFileNewDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this);
    return TRUE;
}

void CFileNewDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}

// This button has its own id instead of IDCANCEL, so its click is passed on by hand.
void CFileNewDlg::OnCancelButton() {
    OnCancel();
}
