/*
 * Lets the user pick a CTCSS tone or a DCS code for one side of a channel. m_nMode tells which
 * side, and so which stored code is read and which setter is used. SubAudioType tells which kind
 * of code that side takes, and so which list is filled and how the choice is read back. A code
 * chosen for the decoder may be stored for the encoder too.
 */
#include "channels/popups/CChSetupSubAudio.h"

#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/popups/PopupControls.h"
#include "channels/popups/SubAudioCodeList.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "platform/win/controls/CListBox.h"
#include "ui/controls/DialogHelpers.h"

namespace {

constexpr int kDecoder = 0;
constexpr std::uint32_t kTypeCtcss = 1;
constexpr std::uint32_t kTypeDcsFirst = 2;
constexpr std::uint32_t kTypeDcsLast = 4;
// The decoder's DCS types run from 2 to 4; StoreCode counts only 2 and 3 as DCS when it looks at
// the encoder.
constexpr std::uint32_t kEncoderDcsLast = 3;
constexpr int kToneSubScreen = 3;
constexpr int kDcsSubScreen = 4;

bool IsDcs(std::uint32_t type) {
    return type >= kTypeDcsFirst && type <= kTypeDcsLast;
}

std::uint32_t Stored(const DirectField& field, const RadioDataImage* image, int channel) {
    return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(channel));
}

} // namespace

CChSetupSubAudio::CChSetupSubAudio(RadioDataImage* image, int channel, bool decoder, CWnd* parent)
    : CPopupDlg("", nullptr, 0, parent), m_pImage(image), m_nChannel(channel), m_nMode(decoder ? 0 : 1) {
    ON_LBN_SETFOCUS(kListId, &CChSetupSubAudio::OnListSetFocus);
}

std::uint32_t CChSetupSubAudio::SubAudioType() const {
    if (m_nMode != kDecoder)
        return Stored(kField_ChannelSubAudioEncType, m_pImage, m_nChannel);
    const std::uint32_t type = Stored(kField_ChannelSubAudioDecType, m_pImage, m_nChannel);
    // 255 is neither CTCSS nor DCS, so such a decoder gets an empty list and OK stores nothing.
    return type > kTypeDcsLast ? 255 : type;
}

std::uint32_t CChSetupSubAudio::StoredCode() const {
    return Stored(m_nMode == kDecoder ? kField_ChannelSubAudioDec : kField_ChannelSubAudioEnc, m_pImage,
                  m_nChannel);
}

int CChSetupSubAudio::HelpKind() const {
    return m_nMode == kDecoder ? kToneSubScreen : kDcsSubScreen;
}

BOOL CChSetupSubAudio::OnInitDialog() {
    CDialog::OnInitDialog();
    // Must come before the caption is picked below, which takes its label from this table.
    TranslateSubAudioCaptionOptions();
    const std::uint32_t type = SubAudioType();
    // The encoder's caption has to follow the decoder's directly in the table, as m_nMode (0 or 1)
    // is added to the decoder's row. With no usable type nothing is added, so either side shows
    // the CTCSS decoder's caption.
    const int captionRow = (IsDcs(type) ? kSubAudioCaptionDcsDecode : kSubAudioCaptionCtcssDecode) +
                           (type == kTypeCtcss || IsDcs(type) ? m_nMode : 0);
    SetWindowText(SubAudioCaptionOptions()[static_cast<std::size_t>(captionRow)].label);
    CListBox* list = List();
    list->SetRedraw(FALSE);
    if (type == kTypeCtcss)
        FillTones(StoredCode());
    else if (IsDcs(type))
        FillDcsCodes(StoredCode());
    list->SetRedraw(TRUE);
    list->Invalidate();
    return TRUE;
}

// The controls are set up under the sub-screen of the code's kind, 3 for tones and 4 for DCS,
// whichever side is edited; only help goes by HelpKind.
void CChSetupSubAudio::FillTones(std::uint32_t code) {
    InitDialogControls(this, kToneSubScreen, IDD);
    FillCtcssToneList(List(), code);
}

void CChSetupSubAudio::FillDcsCodes(std::uint32_t code) {
    InitDialogControls(this, kDcsSubScreen, IDD);
    FillDcsCodeList(List(), code);
}

void CChSetupSubAudio::OnOK() {
    const std::uint32_t type = SubAudioType();
    if (type == kTypeCtcss)
        StoreCode(type, ChosenCtcssTone(List()));
    else if (IsDcs(type))
        StoreCode(type, ChosenDcsCode(List()));
    else {
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}

// The encoder follows a decoder of its own kind: the same type, or DCS with
// either polarity.
void CChSetupSubAudio::StoreCode(std::uint32_t type, std::uint32_t code) {
    // Following works one way: a code chosen for the encoder leaves the decoder as it is.
    if (m_nMode != kDecoder) {
        SetChannelSubAudioEnc(m_pImage, m_nChannel, code);
        return;
    }
    SetChannelSubAudioDec(m_pImage, m_nChannel, code);
    const std::uint32_t encoder = Stored(kField_ChannelSubAudioEncType, m_pImage, m_nChannel);
    // Equality alone would miss mixed DCS types: a decoder of type 4 with an encoder of type 2
    // still passes its code on. A CTCSS decoder (1) with a DCS encoder (2) does not.
    if (encoder == type || (IsDcs(type) && encoder >= kTypeDcsFirst && encoder <= kEncoderDcsLast))
        SetChannelSubAudioEnc(m_pImage, m_nChannel, code);
}

void CChSetupSubAudio::OnListSetFocus() {
    ShowPopupItemHelp(HelpKind(), IDD, kListId);
}

BOOL CChSetupSubAudio::OnHelpInfo(HELPINFO*) {
    ShowPopupHelp(this, HelpKind(), IDD);
    return TRUE;
}
