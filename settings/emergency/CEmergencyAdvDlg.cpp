/*
 * Edits the radio-wide emergency settings and hosts the grid of emergency systems as a child
 * dialog. Bound controls move through the tables below, while the DTMF code is loaded and stored
 * digit by digit in code of its own. OK stores the controls first, then the grid, and closes when
 * the grid's checks pass. Menu commands and the later print parts are passed on to the grid, which
 * may lack a window if its creation failed.
 */
#include "settings/emergency/CEmergencyAdvDlg.h"

#include "data/fields/settings/EmergencyFields.h"
#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/menus/CMenu.h"
#include "resources/ResourceIds.h"
#include "settings/SettingsPrint.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/grid/GridScreenCommands.h"
#include "ui/menus/RuntimeMenus.h"
#include "ui/options/DisableEnableFlagOptions.h"
#include "ui/options/EmergencyOptionTables.h"
#include "ui/panes/WindowPlacement.h"
#include "ui/print/PrintHost.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Fills the positions of the emergency code that hold no digit.
constexpr std::uint8_t kNoDtmfDigit = 0xFF;
// Print part 0 is the dialog itself, parts 1 to 3 are the grid's, and part 4 ends the print.
constexpr int kGridPrintParts = 3;
constexpr int kHelpButton = IDC_HELP_BUTTON;

// The dialog edits emergency record 0, "Current".
template <std::uint32_t (*Get)(const RadioDataImage*, int)>
std::uint32_t Current(const RadioDataImage* image) {
    // Fixes the record number at 0, so that a getter taking a record fits the binding table, whose
    // getters take the image alone.
    return Get(image, 0);
}
template <int (*Set)(RadioDataImage*, int, std::uint32_t)>
int SetCurrent(RadioDataImage* image, std::uint32_t value) {
    return Set(image, 0, value);
}

constexpr ComboEntry kCombos[] = {
    {CEmergencyAdvDlg::kHoldTimeCombo, EmergencyKeyHoldTimeTable},
    {IDC_EMERGENCY_ADV_EMERGENCY_KEY_INHIBIT, DisableEnableFlagOptions},
    {IDC_EMERGENCY_ADV_LONE_WORKER_TIMER, LoneWorkerTimerTable},
};

constexpr BindingKind kCombo = BindingKind::Combo;
constexpr BindingKind kInverted = BindingKind::InvertedCheck;
// A row of record 0 and the field it lies in, whose block the data may lack.
template <std::uint32_t (*Get)(const RadioDataImage*, int), int (*Set)(RadioDataImage*, int, std::uint32_t)>
constexpr BindingEntry CurrentRow(int control, BindingKind kind, const DirectField& field) {
    // The entry keeps the address of the field, so the field must be an object that lives as long
    // as the table.
    return {control, kind, Current<Get>, SetCurrent<Set>, "%d", 1, nullptr, &field};
}

// The DTMF code has no row here: LoadFromImage and StoreToImage carry its digits.
constexpr BindingEntry kBindings[] = {
    CurrentRow<GetEmergencyKeyHoldTime, SetEmergencyKeyHoldTime>(CEmergencyAdvDlg::kHoldTimeCombo, kCombo,
                                                                 kField_EmergencyKeyHoldTime),
    CurrentRow<GetEmergencyByte12Bit1, SetEmergencyByte12Bit1>(IDC_EMERGENCY_ADV_EMERGENCY_KEY_INHIBIT,
                                                               kCombo, kField_EmergencyByte12Bit1),
    CurrentRow<GetEmergencyLoneWorkerTimer, SetEmergencyLoneWorkerTimer>(
        IDC_EMERGENCY_ADV_LONE_WORKER_TIMER, kCombo, kField_EmergencyLoneWorkerTimer),
    // Emergency RX (Digital), ACK and TX Interrupt (Digital): a stored 1 is
    // off.
    CurrentRow<GetEmergencyByte32Bit0, SetEmergencyByte32Bit0>(CEmergencyAdvDlg::kRxDigitalCheck, kInverted,
                                                               kField_EmergencyByte32Bit0),
    CurrentRow<GetEmergencyByte32Bit1, SetEmergencyByte32Bit1>(IDC_EMERGENCY_ADV_ACK, kInverted,
                                                               kField_EmergencyByte32Bit1),
    CurrentRow<GetEmergencyByte32Bit2, SetEmergencyByte32Bit2>(IDC_EMERGENCY_ADV_TX_INTERRUPT_DIGITAL,
                                                               kInverted, kField_EmergencyByte32Bit2),
};

constexpr HEditFormat kEditFormats[] = {
    {CEmergencyAdvDlg::kDtmfEdit, CEmergencyAdvDlg::kDtmfCodeLength, 0, 0, kCharModeDtmf}};

// The same for every radio: ACK and TX Interrupt (Digital) are never shown,
// so never printed either. Each setting's label and control share one
// array of their own, which is also how the print pairs them.
constexpr VariantCodes kHoldTime = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kKeyInhibit = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kLoneWorker = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kDtmfCode = CodesByVariant(0, 0, 0, 0, 0);
constexpr VariantCodes kRxDigital = CodesByVariant(0, 0, 0, 0, 0);
// Code 3 hides the control, here for all five variants.
constexpr VariantCodes kAck = CodesByVariant(3, 3, 3, 3, 3);
constexpr VariantCodes kTxInterrupt = CodesByVariant(3, 3, 3, 3, 3);

constexpr RestrictionEntry kRestriction[] = {
    {IDC_EMERGENCY_ADV_EMERGENCY_KEY_HOLD_TIME_LABEL, 0, kHoldTime.codes},
    {CEmergencyAdvDlg::kHoldTimeCombo, 1, kHoldTime.codes},
    {IDC_EMERGENCY_ADV_EMERGENCY_KEY_INHIBIT_LABEL, 0, kKeyInhibit.codes},
    {IDC_EMERGENCY_ADV_EMERGENCY_KEY_INHIBIT, 1, kKeyInhibit.codes},
    {IDC_EMERGENCY_ADV_LONE_WORKER_TIMER_LABEL, 0, kLoneWorker.codes},
    {IDC_EMERGENCY_ADV_LONE_WORKER_TIMER, 1, kLoneWorker.codes},
    {IDC_EMERGENCY_ADV_DTMF_EMERGENCY_CODE_LABEL, 0, kDtmfCode.codes},
    {CEmergencyAdvDlg::kDtmfEdit, 1, kDtmfCode.codes},
    {CEmergencyAdvDlg::kRxDigitalCheck, 0, kRxDigital.codes},
    {IDC_EMERGENCY_ADV_ACK, 0, kAck.codes},
    {IDC_EMERGENCY_ADV_TX_INTERRUPT_DIGITAL, 0, kTxInterrupt.codes},
    {kRestrictionEndId, 0, nullptr},
};

} // namespace

// The profile section is the grid's own, so the window size and the grid's column widths are kept
// in the same place.
CEmergencyAdvDlg::CEmergencyAdvDlg(RadioDataImage* image, CWnd* parent)
    : SettingsDialog(IDD, parent, image, {kCombos, kBindings, kEditFormats, kRestriction},
                     CEmergencyGridDlg::kProfileSection) {
    m_placementKeys = kPlacementPosition | kPlacementSize;
    ON_WM_GETMINMAXINFO(&CEmergencyAdvDlg::OnGetMinMaxInfo);
    ON_WM_INITMENU(&CEmergencyAdvDlg::OnInitMenu);
    // Copy, Paste and the automatic column width share one handler, which passes the command id to
    // the grid.
    ON_COMMAND_EX(ID_EDIT_COPY, &CEmergencyAdvDlg::OnGridCommand);
    ON_COMMAND_EX(ID_EDIT_PASTE, &CEmergencyAdvDlg::OnGridCommand);
    ON_COMMAND_EX(kAutoGridWidthCommand, &CEmergencyAdvDlg::OnGridCommand);
}

// Defined here because the unique_ptr can delete the grid only where CEmergencyGridDlg is a
// complete type; the header merely declares it.
CEmergencyAdvDlg::~CEmergencyAdvDlg() = default;

void CEmergencyAdvDlg::DoDataExchange(CDataExchange* pDX) {
    // Loading and storing the code go through m_dtmf, so it must be attached to its edit control
    // before either runs.
    DDX_Control(pDX, kDtmfEdit, m_dtmf);
}

BOOL CEmergencyAdvDlg::OnInitDialog() {
    SettingsDialog::OnInitDialog();
    if (CMenu* bar = GetMenu())
        BuildMenuByKind(kMenuGridDialogBar, bar);
    CreateGrid();
    // A stored size smaller than the one it opened with is not taken.
    CRect rect;
    GetWindowRect(&rect);
    // Taken before the stored size is applied, so this is the opening size that OnGetMinMaxInfo
    // later enforces.
    GetClientRect(&m_minimumClient);
    PlaceWindowFromProfile(this, CEmergencyGridDlg::kProfileSection, kPlacementSize, rect.Size(),
                           rect.Size());
    // Comes after the stored size is in place, so the controls and the grid are laid out for the
    // size the user will see.
    Layout().Follow(*this);
    GotoDlgCtrl(GetDlgItem(kHoldTimeCombo));
    // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move the
    // focus to its own choice.
    return FALSE;
}

void CEmergencyAdvDlg::CreateGrid() {
    m_grid = std::make_unique<CEmergencyGridDlg>(m_image, this);
    // On failure m_grid still points to an object, but one without a window. This is why the other
    // methods test GetSafeHwnd as well as the pointer.
    if (!m_grid->Create(CEmergencyGridDlg::IDD, this))
        return;
    // Where the template puts it; the layout gives it the change of size
    // since.
    const CRect& client = Layout().StartClient();
    CRect own;
    m_grid->GetClientRect(&own);
    // The grid gets the full starting client width but keeps the height of its own template.
    m_grid->MoveWindow(client.left, kGridTop, client.Width(), own.Height());
    Layout().SetGrid(*this, m_grid.get());
    m_grid->ShowWindow(SW_SHOW);
}

void CEmergencyAdvDlg::LoadFromImage() {
    SettingsDialog::LoadFromImage();
    std::array<std::uint8_t, kDtmfCodeLength> digits{};
    for (int d = 0; d < kDtmfCodeLength; ++d)
        digits[static_cast<std::size_t>(d)] =
            static_cast<std::uint8_t>(GetDtmfEmergencyCodeDigit(m_image, d));
    SetDtmfEditCodes(&m_dtmf, digits.data(), digits.size());
}

void CEmergencyAdvDlg::StoreToImage() {
    std::array<std::uint8_t, kDtmfCodeLength> digits;
    // Filled beforehand, so positions the edit control supplies no digit for are stored as 0xFF
    // and not as leftover memory.
    digits.fill(kNoDtmfDigit);
    GetDtmfEditCodes(digits.data(), digits.size(), &m_dtmf);
    {
        // The inner block ends this object's life before the base class stores the other controls,
        // so the DTMF label goes with the digit writes alone.
        const NamedDirectEdit named(m_image, ControlLabelWords(this, kDtmfEdit));
        for (int d = 0; d < kDtmfCodeLength; ++d)
            SetDtmfEmergencyCodeDigit(m_image, d, digits[static_cast<std::size_t>(d)]);
    }
    SettingsDialog::StoreToImage();
}

// The grid's check shows its own message and keeps the dialog open; the
// cells it stored stay in the copy, which Cancel then discards.
void CEmergencyAdvDlg::OnOK() {
    if (!IsDlgItemFocused(this, IDOK))
        return;
    StoreToImage();
    // Must come before Validate. A digital system's channel mode is already shown as selected, and
    // StoreCell skips text that has not changed, so Validate alone would leave the old mode in the
    // record.
    if (m_grid && m_grid->GetSafeHwnd())
        m_grid->StoreDigitalChannelModes();
    // Without a grid window there is nothing to check, and OK goes on to close the dialog.
    if (m_grid && m_grid->GetSafeHwnd() && !m_grid->Validate())
        return;
    SettingsDialog::OnOK();
}

// ---- size -------------------------------------------------------------------

void CEmergencyAdvDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
    // Windows can ask for the limits while the dialog is still being created, before
    // m_minimumClient is set, so the limit waits until the window is visible.
    if (IsWindowVisible()) {
        CRect window;
        GetWindowRect(&window);
        CRect client;
        GetClientRect(&client);
        // The limit applies to the outer window, so the frame is added to the client size. With an
        // opening client width of 600 and a window 16 wider than its client, the minimum is 616.
        info->ptMinTrackSize.x = m_minimumClient.Width() + window.Width() - client.Width();
        info->ptMinTrackSize.y = m_minimumClient.Height() + window.Height() - client.Height();
    }
    Default();
}

// ---- menu bar ---------------------------------------------------------------

// The Edit menu offers row copy while the grid's first column is current.
void CEmergencyAdvDlg::OnInitMenu(CMenu* menu) {
    CMenu* bar = GetMenu();
    // When the menu bar itself is being opened, the Edit menu is its first submenu; otherwise the
    // menu passed in is updated directly.
    CMenu* edit = bar && menu && bar->m_hMenu == menu->m_hMenu ? bar->GetSubMenu(0) : menu;
    UpdateEditMenu(edit, m_grid.get());
    DrawMenuBar();
}

BOOL CEmergencyAdvDlg::OnGridCommand(UINT id) {
    if (m_grid && m_grid->GetSafeHwnd())
        m_grid->SendMessage(WM_COMMAND, id);
    return TRUE;
}

// ---- print ------------------------------------------------------------------

void CEmergencyAdvDlg::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool createWindow) {
    // Each call produces one part and moves printPart on by one. The caller goes on while more
    // stays true; part 4 clears it without adding output, and a call after that writes the error
    // text.
    if (printPart == 0) {
        if (createWindow)
            CreateScreenWindow(this);
        // A dialog titled "Emergency" gives the grid the title "Emergency - 1(Emergency)" for its
        // printed parts.
        if (m_grid && m_grid->GetSafeHwnd())
            m_grid->SetWindowText(GetWindowText() + " - 1(" + GetWindowText() + ")");
        BuildHtml(out, image);
    } else if (printPart <= kGridPrintParts) {
        // The last argument is true for part 1 only, the first of the grid's parts.
        if (m_grid && m_grid->GetSafeHwnd())
            m_grid->GetHtml(out, image, more, printPart == 1);
    } else if (printPart == kGridPrintParts + 1) {
        *more = false;
    } else {
        out += "!!! ERROR[invalid page] !!!";
    }
    ++printPart;
}

void CEmergencyAdvDlg::BuildHtml(std::string& out, RadioDataImage* image) {
    // PrintCheckBoxCaption carries this value from one control to the next, so it must start at 0
    // for each new table.
    m_lastPrintedCheck = 0;
    BuildControlTableHtml(out, image, 2, WithCheckBoxRowsTwice(printTable, this).data());
}

void CEmergencyAdvDlg::GetControlHtmlText(std::string& out, int controlId) {
    if (controlId == kPrintMarkerId)
        return;
    // Check boxes are tried first; a control that is not handled there gets the base class's text.
    if (!PrintCheckBoxCaption(this, controlId, &m_lastPrintedCheck, &out))
        SettingsDialog::GetControlHtmlText(out, controlId);
}
