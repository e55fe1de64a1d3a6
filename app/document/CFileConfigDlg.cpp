/*
 * Lets the user choose a serial port and baud rate and stores them in the global link settings.
 * Opening lists the ports, then fills the port combo and the rate combo; a port change runs
 * ApplyPortChangeRule again, which swaps the rate table to suit the cable. m_baudTable has to name
 * the table the rate combo was last filled from, since the selected key is read back through it,
 * and m_rowEntries leads from a combo row to its port entry. OK sets the globals first, because
 * the save and the warnings come after and work from them.
 */
#include "app/document/CFileConfigDlg.h"

#include "app/commands/LinkSettings.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "share/language/Translation.h"
#include "share/tables/LinkOptionTables.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

namespace {

constexpr unsigned kCautionCaption = IDS_CAUTION;
constexpr unsigned kRateNotRecommendedText = IDS_BAUD_RATE_NOT_RECOMMENDED;
constexpr unsigned kInterfaceNotSupportedText = IDS_INTERFACE_NOT_SUPPORTED;
// Above this rate a plain serial port may not program the radio reliably.
constexpr int kHighestSafeRate = 19199;

bool IsPcl5Cable(int cableType) {
    return cableType == kCablePcl5 || cableType == kCablePcl5Special;
}

bool IsPcl7Cable(int cableType) {
    return cableType == kCablePcl7 || cableType == kCablePcl7Special;
}

} // namespace

CFileConfigDlg::CFileConfigDlg(CWnd* parent)
    : CDialog(IDD, parent), m_pcl5BaudTable{BaudRateOptions()[kBaudRowPcl5], {kOptionEnd, "", ""}},
      m_baudTable(BaudRateOptions().data()) {
    ON_WM_HELPINFO(&CFileConfigDlg::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &CFileConfigDlg::OnHelpButton);
    ON_BN_CLICKED(kCancelButton, &CFileConfigDlg::OnCancelButton);
    ON_CONTROL_RANGE(CBN_SELCHANGE, kComPortCombo, kBaudRateCombo, &CFileConfigDlg::OnComboSelChange);
}

CComboBox* CFileConfigDlg::Combo(int id) const {
    return static_cast<CComboBox*>(GetDlgItem(id));
}

BOOL CFileConfigDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    InitDialogControls(this, 0, IDD);
    EnumSerialPorts(&m_portList, m_sysfsRoot);
    // Without ports the combos stay empty and OK is disabled, so the stored port and rate are left
    // as they are.
    if (m_portList.count == 0) {
        GetDlgItem(kComPortCombo)->EnableWindow(FALSE);
        GetDlgItem(kBaudRateCombo)->EnableWindow(FALSE);
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        return TRUE;
    }
    FillPortCombo();
    m_baudTable = BaudRateOptions().data();
    // The configured rate is selected first because ApplyPortChangeRule reads the current
    // selection back as its starting rate.
    FillComboFromTable(Combo(kBaudRateCombo), m_baudTable, g_BaudRate);
    ApplyPortChangeRule();
    return TRUE;
}

void CFileConfigDlg::FillPortCombo() {
    CComboBox* ports = Combo(kComPortCombo);
    ports->ResetContent();
    m_rowEntries.clear();
    int configuredRow = -1;
    for (int i = 0; i < m_portList.count; ++i) {
        const std::string text = m_portList.GetPortText(i);
        // A skipped entry makes rows and list indexes differ: with three entries and no text for
        // the middle one, m_rowEntries becomes {0, 2}, and row 1 stands for entry 2.
        if (text.empty())
            continue;
        if (m_portList.entries[static_cast<std::size_t>(i)].port == g_ComPort && configuredRow < 0)
            configuredRow = static_cast<int>(m_rowEntries.size());
        ports->AddString(text);
        m_rowEntries.push_back(i);
    }
    if (!m_rowEntries.empty())
        ports->SetCurSel(configuredRow >= 0 ? configuredRow : 0);
}

const SerialPortEntry* CFileConfigDlg::SelectedEntry() const {
    const int row = Combo(kComPortCombo)->GetCurSel();
    // A combo without a selection gives a negative row, so callers must be ready for null.
    if (row < 0 || row >= static_cast<int>(m_rowEntries.size()))
        return nullptr;
    return &m_portList.entries[static_cast<std::size_t>(m_rowEntries[static_cast<std::size_t>(row)])];
}

void CFileConfigDlg::ApplyPortChangeRule() {
    CComboBox* rates = Combo(kBaudRateCombo);
    // Read before m_baudTable changes: the selected row still belongs to the table the combo was
    // filled from. On the configured port this rate is kept, so returning to that port keeps the
    // rate shown at the time, not g_BaudRate.
    int rate = GetComboSelKey(rates, m_baudTable);
    const SerialPortEntry* entry = SelectedEntry();
    if (entry && IsPcl5Cable(entry->cableType)) {
        m_baudTable = m_pcl5BaudTable.data();
    } else {
        // Another port than the configured one starts at the fastest rate.
        if (entry && entry->port != g_ComPort)
            rate = BaudRateOptions()[kBaudRowDefault].key;
        m_baudTable = BaudRateOptions().data();
    }
    FillComboFromTable(rates, m_baudTable, rate);
}

void CFileConfigDlg::OnComboSelChange(UINT id) {
    if (id == kComPortCombo)
        ApplyPortChangeRule();
}

void CFileConfigDlg::OnOK() {
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* focus = GetFocus();
    if (!ok || !focus || focus->GetSafeHwnd() != ok->GetSafeHwnd())
        return;
    // With no port selected the globals keep their values, and the save and the warnings go on
    // with those.
    if (const SerialPortEntry* entry = SelectedEntry()) {
        g_ComPort = entry->port;
        g_ComType = entry->cableType;
        // With no rate selectable (a PCL-5 cable while a faster rate was
        // chosen) the cable's own rate is stored: a rate of 0 would make
        // every later job fail to open the port.
        const int rate = GetComboSelKey(Combo(kBaudRateCombo), m_baudTable);
        g_BaudRate = rate > 0 ? rate : DefaultBaudRate(entry->cableType);
    }
    SaveConfigureSettings();
    ShowCableWarnings();
    EndDialog(IDOK);
}

// Shows at most one message. A PCL-5 cable gets the interface message whatever the rate, a PCL-7
// cable gets none, and for other cables 19200 is already above the limit of 19199 and brings the
// rate message.
void CFileConfigDlg::ShowCableWarnings() {
    const std::string caption = LoadTranslatedString(kCautionCaption);
    if (IsPcl5Cable(g_ComType))
        MessageBox(LoadTranslatedString(kInterfaceNotSupportedText), caption, MB_OK | MB_ICONEXCLAMATION);
    else if (!IsPcl7Cable(g_ComType) && g_BaudRate > kHighestSafeRate)
        MessageBox(LoadTranslatedString(kRateNotRecommendedText), caption, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CFileConfigDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this);
    return TRUE;
}

void CFileConfigDlg::OnHelpButton() {
    ShowControlHelp(this, IDD, 0);
}

void CFileConfigDlg::OnCancelButton() {
    OnCancel();
}
