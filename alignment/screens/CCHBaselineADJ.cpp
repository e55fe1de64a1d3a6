/*
 * Shows the menu of alignment screens and ends the exchange with the radio. A button click
 * prepares the radio's channel, runs the screen on a fresh copy of m_image and copies the bytes
 * back after an OK, so a cancelled screen leaves m_image as it was. Closing asks a question first
 * and then runs an end job, again on a copy. SetLegacyImage has to be called before a button is
 * used, since m_legacy goes to the channel command and to the screens.
 */
#include "alignment/screens/CCHBaselineADJ.h"

#include "alignment/commands/AlignCommand.h"
#include "alignment/commands/AlignmentCommands.h"
#include "alignment/commands/AlignmentScreenId.h"
#include "alignment/commands/AlignmentStepRunner.h"
#include "alignment/screens/AlignmentMenuButtons.h"
#include "data/alignment/AdjDspChecksum.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "resources/ResourceIds.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/TranslatedMessageBox.h"
#include "ui/restriction/CRestraction.h"
#include "ui/restriction/RestrictionEngine.h"

#include <cstring>

HS_IMPLEMENT_DYNAMIC(CCHBaselineADJ, CDialog);

namespace {

constexpr int kFirstButton = IDC_CH_BASELINE_ADJ_FREQUENCY;
constexpr int kLastButton = IDC_CH_BASELINE_ADJ_OTHER_ITEMS;
constexpr unsigned kFinishQuestion = IDS_FINISH_ALIGNMENT_QUESTION;

// The same code for every variant: the buttons and group boxes stay as the
// template has them; "Other Items" is never offered.
constexpr std::uint8_t kLeave[15] = {};
constexpr std::uint8_t kHide[15] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

constexpr RestrictionEntry kMenuRestriction[] = {
    {IDC_CH_BASELINE_ADJ_FREQUENCY, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_HIGH_PWR, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_LOW_PWR, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_MAX_DEV_W, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_MAX_DEV_N, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_SYMBOL_DEV, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_SYMBOL_DEV_P25, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_SYMBOL_DEV_DCR, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_CTCSS_W, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_CTCSS_N, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_DCS_W, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_DCS_N, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_DTMF, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_MSK, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_SEQ_TONE, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_VOX, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_DIGITAL_TX, 1, kLeave},
    {IDC_CH_BASELINE_ADJ_OTHER_ITEMS, 1, kHide},
    {IDC_CH_BASELINE_ADJ_FREQ_GROUP, 0, kLeave},
    {IDC_CH_BASELINE_ADJ_TX_POWER_GROUP, 0, kLeave},
    {IDC_CH_BASELINE_ADJ_MODULATION_GROUP, 0, kLeave},
    {IDC_CH_BASELINE_ADJ_SUB_AUDIO_GROUP, 0, kLeave},
    {-1, 0, nullptr},
};

// A screen's copy: every byte of the image; each keeps its own tags.
void CopyImageBytes(RadioDataImage* target, const RadioDataImage* source) {
    std::memcpy(target->bytes, source->bytes, RadioDataImage::kSize);
}

RadioImageHolder CopyOf(const RadioDataImage* image) {
    RadioImageHolder copy;
    CopyImageBytes(copy.Image(), image);
    return copy;
}

} // namespace

CCHBaselineADJ::CCHBaselineADJ(RadioDataImage* image, const std::string& title, CWnd* parent)
    : CDialog(IDD, parent), m_image(image), m_title(title) {
    // The ids from the first button to the last come to one handler, which looks the button up by
    // its id.
    ON_COMMAND_RANGE(kFirstButton, kLastButton, &CCHBaselineADJ::OnMenuButton);
    ON_WM_HELPINFO(&CCHBaselineADJ::OnHelpInfo);
    ON_BN_CLICKED(kHelpButtonId, &CCHBaselineADJ::OnHelpButton);
}

int CCHBaselineADJ::ScreenId() const {
    return GetAlignmentScreenId(this, 0, IDD);
}

BOOL CCHBaselineADJ::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_title.empty())
        SetWindowText(m_title);
    InitDialogControls(this, 0, ScreenId());
    // This id ends the range that OnMenuButton handles; a disabled button sends no click.
    GetDlgItem(kOtherItemsButton)->EnableWindow(FALSE);
    CRestraction rules(this, m_image);
    ApplyRestrictionTable(GetRadioVariant(m_image), kMenuRestriction, &rules);
    return TRUE;
}

bool CCHBaselineADJ::PrepareAlignmentChannel(int point, unsigned steps) {
    AlignmentStepRunner run(this, steps);
    // Points count from 1 here and channels from 0: point 1 sends channel 0.
    run.Run(kWriteChannel, [&] { return SendAlignmentChannel(m_legacy, point - 1); });
    run.Run(kReceive, SendReceive);
    return run.Succeeded();
}

void CCHBaselineADJ::OnMenuButton(UINT id) {
    const AlignmentMenuButton* button = FindAlignmentMenuButton(static_cast<int>(id));
    if (button == nullptr)
        return;
    RadioImageHolder copy = CopyOf(m_image);
    // A firstPoint of 0 marks a screen that needs no channel set beforehand. When the radio
    // refuses the channel, the screen is not opened and m_image is unchanged.
    if (button->firstPoint != 0 && !PrepareAlignmentChannel(button->firstPoint, kWriteChannel | kReceive))
        return;
    // The page step is passed by address and not through the copy, so a change to it outlasts a
    // screen left with Cancel.
    AlignmentScreenRun run{copy.Image(), m_legacy, button->kind, button->firstPoint, &m_screenStep, this};
    if (button->open(run) != IDOK)
        return;
    // The bit is cleared before the copy is taken back, so m_image receives it together with the
    // new values.
    if (button->clearsPcProgrammed)
        SetPcProgByte6Bit0(copy.Image(), 0);
    CopyImageBytes(m_image, copy.Image());
}

bool CCHBaselineADJ::AskToFinish() {
    return TranslatedMessageBox(0, this, kFinishQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

// Jobs 9 and 10 end the session's exchange on its own command object; they
// run on a copy, which job 9 gives back when it wrote it.
bool CCHBaselineADJ::RunEndJob(int job) {
    // Without a command object no job can run; the callers ignore the result and close the menu
    // all the same.
    if (g_AlignCommand == nullptr)
        return false;
    RadioImageHolder copy = CopyOf(m_image);
    HSCommunicationEvent transfer(g_AlignCommand);
    // After a failed job the copy is dropped and m_image keeps its bytes.
    if (!transfer.RunTransferJob(job, copy.Image()))
        return false;
    CopyImageBytes(m_image, copy.Image());
    return true;
}

void CCHBaselineADJ::OnOK() {
    // The focus is tested first, so Enter on another control does not bring up the question.
    if (!IsDlgItemFocused(this, IDOK) || !AskToFinish())
        return;
    // RunEndJob copies m_image, so the checksum has to be right before that call.
    UpdateAdjDspChecksum(m_image);
    RunEndJob(kJobAlignmentEndOk);
    EndDialog(IDOK);
}

void CCHBaselineADJ::OnCancel() {
    // Escape arrives here too, whatever control has the focus, so there is no focus test as in
    // OnOK.
    if (!AskToFinish())
        return;
    RunEndJob(kJobAlignmentEndCancel);
    EndDialog(IDCANCEL);
}

BOOL CCHBaselineADJ::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(ScreenId(), this);
    return TRUE;
}

void CCHBaselineADJ::OnHelpButton() {
    ShowControlHelp(this, ScreenId(), 0);
}
