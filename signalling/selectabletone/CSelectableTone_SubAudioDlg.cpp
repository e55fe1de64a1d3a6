/*
 * Lets the user pick a CTCSS tone or DCS code for one selectable tone cell. Opening reads the
 * cell's type and code from the image, which decide the caption and the list to fill; OK reads the
 * type again and writes the chosen code into that same image. The grid dialog passes in a working
 * copy and takes it back only on IDOK, so ending with IDCANCEL leaves its own image as it was.
 */
#include "signalling/selectabletone/CSelectableTone_SubAudioDlg.h"

#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/popups/SubAudioCodeList.h"
#include "platform/win/controls/CListBox.h"
#include "signalling/selectabletone/SelectableToneCells.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/help/ContextHelp.h"

namespace {

constexpr std::uint32_t kTypeCtcss = 1;
constexpr std::uint32_t kTypeDcs = 2;
constexpr std::uint32_t kTypeDcsInverted = 3;
// The language file's and the help's sub-screens of the two lists, and of
// a decode and an encode cell.
constexpr int kCtcssSubScreen = 11;
constexpr int kDcsSubScreen = 12;
// The same numbers as the list sub-screens, but picked by the cell's side rather than by its tone
// type.
constexpr int kDecodeHelp = 11;
constexpr int kEncodeHelp = 12;

bool IsDcs(std::uint32_t type) {
    return type == kTypeDcs || type == kTypeDcsInverted;
}

} // namespace

CSelectableTone_SubAudioDlg::CSelectableTone_SubAudioDlg(RadioDataImage* image, int entry, int column,
                                                         CWnd* parent)
    : CPopupDlg("", nullptr, 0, parent), m_image(image), m_entry(entry), m_column(column) {}

BOOL CSelectableTone_SubAudioDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    TranslateSubAudioCaptionOptions();
    const std::uint32_t type = SelectableToneType(m_image, m_column, m_entry);
    const std::uint32_t code = SelectableToneCode(m_image, m_column, m_entry);
    // Added to a decode caption's key to reach the encode caption, so each encode key must
    // directly follow its decode key.
    const int encode = IsSelectableToneEncodeColumn(m_column) ? 1 : 0;
    int caption = kSubAudioCaptionCtcssDecode;
    if (type == kTypeCtcss)
        caption = kSubAudioCaptionCtcssDecode + encode;
    else if (IsDcs(type))
        caption = kSubAudioCaptionDcsDecode + encode;
    SetWindowText(GetOptionLabel(SubAudioCaptionOptions().data(), caption));
    CListBox* list = List();
    list->SetRedraw(FALSE);
    if (type == kTypeCtcss) {
        InitDialogControls(this, kCtcssSubScreen, IDD);
        FillCtcssToneList(list, code);
    } else if (IsDcs(type)) {
        InitDialogControls(this, kDcsSubScreen, IDD);
        FillDcsCodeList(list, code);
    }
    list->SetRedraw(TRUE);
    // Turning redraw back on does not itself repaint what was added meanwhile, so the list is
    // invalidated and drawn at once.
    list->Invalidate();
    list->UpdateWindow();
    return TRUE;
}

// A cell that no longer holds a tone (or is no tone cell) takes nothing.
void CSelectableTone_SubAudioDlg::OnOK() {
    const std::uint32_t type = SelectableToneType(m_image, m_column, m_entry);
    if (!IsSelectableToneColumn(m_column) || (type != kTypeCtcss && !IsDcs(type))) {
        EndDialog(IDCANCEL);
        return;
    }
    SetSelectableTonePickedCode(m_image, m_column, m_entry,
                                type == kTypeCtcss ? ChosenCtcssTone(List()) : ChosenDcsCode(List()));
    EndDialog(IDOK);
}

BOOL CSelectableTone_SubAudioDlg::OnHelpInfo(HELPINFO*) {
    ShowScreenHelp(IDD, this, IsSelectableToneEncodeColumn(m_column) ? kEncodeHelp : kDecodeHelp);
    return TRUE;
}
