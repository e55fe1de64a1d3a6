/*
 * Lets one 16-bit word of the image be retyped in hexadecimal and sends it to the radio. Opening
 * shows the stored word and leaves OK disabled until something is typed. OK then keeps a fixed
 * order: the word goes into the image, the checksum is brought up to date, the block is written to
 * the radio and applied, and the dialog closes.
 */
#include "alignment/screens/CCHBaseVOX.h"

#include "alignment/commands/AlignmentCommands.h"
#include "alignment/commands/AlignmentScreenId.h"
#include "alignment/commands/AlignmentStepRunner.h"
#include "data/alignment/AdjDspChecksum.h"
#include "data/fields/DirectField.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

HS_IMPLEMENT_DYNAMIC(CCHBaseVOX, CDialog);

namespace {

constexpr std::uint16_t kDspSetData = 83;
// The sequential tone deviation, offset 16 of the DSP settings.
constexpr DirectField kStoredWord = Word(kDspSetData, 204684);
constexpr const char* kTitle = "Sequential Tone Deviation Alignment";
constexpr unsigned kWriteData = 1;
constexpr unsigned kApplyData = 2;

} // namespace

CCHBaseVOX::CCHBaseVOX(RadioDataImage* image, int kind, CWnd* parent)
    : CDialog(IDD, parent), m_image(image), m_kind(kind) {
    ON_EN_CHANGE(kNewValue, &CCHBaseVOX::OnNewValueChange);
    ON_EN_KILLFOCUS(kNewValue, &CCHBaseVOX::OnNewValueKillFocus);
    ON_WM_HELPINFO(&CCHBaseVOX::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &CCHBaseVOX::OnHelpButton);
}

int CCHBaseVOX::GetScreenId() const {
    return GetAlignmentScreenId(this, m_kind, IDD);
}

BOOL CCHBaseVOX::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(kTitle);
    SetDlgItemText(kCurrentValue, "");
    InitDialogControls(this, 0, GetScreenId());
    m_newValue.SubclassDlgItem(kNewValue, this);
    m_newValue.SetFormat(HEditFormat{kNewValue, 4, 0, 65535, kCharModeHex});
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    SetDlgItemTextFormat(this, kCurrentValue, "%X", ReadStoredField(kStoredWord, m_image->bytes));
    return TRUE;
}

// The edit takes hexadecimal digits only, so any text it holds is a value.
void CCHBaseVOX::EnableOk() {
    GetDlgItem(IDOK)->EnableWindow(!m_newValue.GetWindowText().empty());
}

void CCHBaseVOX::OnNewValueChange() {
    EnableOk();
}

void CCHBaseVOX::OnNewValueKillFocus() {
    // The edit also loses the focus while the dialog is closing; its text is left alone by then.
    if (HasEnded())
        return;
    m_newValue.NormalizeText();
    EnableOk();
}

bool CCHBaseVOX::WriteDspData() {
    AlignmentStepRunner run(this, kWriteData | kApplyData);
    run.Run(kWriteData, [&] { return WriteAlignmentBlocks(m_image, {kDspSetData}); });
    run.Run(kApplyData, ApplyAlignmentData);
    return run.Succeeded();
}

// The image copy keeps the value even when the radio refused it: it goes
// back to the menu, whose OK writes it once more.
void CCHBaseVOX::OnOK() {
    // Enter in the edit arrives here as IDOK too; without this test it would store the value and
    // close the dialog.
    if (!IsDlgItemFocused(this, IDOK))
        return;
    // A typed 1F4 is read in base 16 and stored as 500. The checksum and the write both work from
    // the image, so the word has to be in place first.
    WriteStoredField(kStoredWord, m_image->bytes,
                     static_cast<std::uint32_t>(GetDlgItemIntBase(this, kNewValue, 16)));
    UpdateAdjDspChecksum(m_image);
    WriteDspData();
    CDialog::OnOK();
}

BOOL CCHBaseVOX::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(GetScreenId(), this);
    return TRUE;
}

void CCHBaseVOX::OnHelpButton() {
    ShowControlHelp(this, GetScreenId(), 0);
}

INT_PTR OpenVoxScreen(AlignmentScreenRun& run) {
    // The screen changes run.image directly; a result of IDOK tells the caller that the image
    // holds the new value.
    CCHBaseVOX screen(run.image, run.kind, run.parent);
    return screen.DoModal();
}
