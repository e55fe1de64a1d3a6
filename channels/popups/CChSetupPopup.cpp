/*
 * Offers one list dialog for six single-value choices, switched throughout by m_nKind.
 * OnInitDialog looks up the kind's layout, reads the stored value with CurrentKey and fills the
 * list with the rows of BuildRows. OnOK hands the key of the chosen row to StoreKey, which writes
 * it into the image through the kind's setter. HoldsRows is asked both before filling and before
 * storing, so a list left empty for want of data is never stored from.
 */
#include "channels/popups/CChSetupPopup.h"

#include "channels/options/ChannelInfoOptionTables.h"
#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/popups/PopupControls.h"
#include "data/channels/ChannelDATA.h"
#include "data/digital/ContactQueries.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/signalling/LtrGroupFields.h"
#include "platform/win/controls/CListBox.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/language/WindowTranslation.h"

#include <cstdint>
#include <string>

namespace {

struct KindLayout {
    const char* caption;
    int columnWidth;
};

// Indexed by m_nKind, so the rows must keep the order of the Kind enum: kind 4, kContactNo, takes
// "Contact No." and a column width of 100.
const KindLayout kKinds[] = {
    {"Scan Group Select", 90}, {"VOX", 90},          {"Privacy/Encryption", 90},
    {"Encryption", 90},        {"Contact No.", 100}, {"Emergency System", 150},
};
constexpr int kKindCount = static_cast<int>(sizeof(kKinds) / sizeof(kKinds[0]));
constexpr int kOfferedContacts = 32;
constexpr std::uint16_t kPopupRadioInformation = 5; // Max Group
constexpr std::uint16_t kContactList = 32;

std::uint32_t Stored(const DirectField& field, const RadioDataImage* image, int channel) {
    return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(channel));
}

} // namespace

CChSetupPopup::CChSetupPopup(RadioDataImage* image, int channelOrRow, int kind, CWnd* parent)
    : CPopupDlg("", nullptr, 0, parent), m_pImage(image), m_nChannel(channelOrRow), m_nKind(kind) {
    ON_LBN_SETFOCUS(kListId, &CChSetupPopup::OnListSetFocus);
}

BOOL CChSetupPopup::OnInitDialog() {
    CDialog::OnInitDialog();
    CListBox* list = List();
    list->SetRedraw(FALSE);
    // A kind outside 0 to 5 has no layout row; the list then stays empty and OnOK ends with
    // IDCANCEL.
    if (m_nKind >= 0 && m_nKind < kKindCount) {
        const KindLayout& layout = kKinds[m_nKind];
        // The caption is translated once, from English: the screen's own
        // entry when the language has one, else as the common word it is.
        SetWindowText(layout.caption);
        list->SetColumnWidth(layout.columnWidth);
        InitDialogControls(this, m_nKind, IDD);
        if (HoldsRows()) {
            // The key first: reading the emergency system repairs the stored byte.
            const int key = CurrentKey();
            FillListBoxTranslated(list, m_nKind, BuildRows(), key);
        } else {
            list->EnableWindow(FALSE);
        }
    }
    // Turning redraw back on does not by itself paint what was added while it was off, hence the
    // Invalidate that follows.
    list->SetRedraw(TRUE);
    list->Invalidate();
    return TRUE;
}

// Only contact numbers and scan groups depend on a block of the image; for the other kinds the
// answer is true whatever the image holds.
bool CChSetupPopup::HoldsRows() const {
    if (m_nKind == kContactNo)
        return m_pImage->Holds(kContactList);
    if (m_nKind == kScanGroup)
        return m_pImage->Holds(kPopupRadioInformation);
    return true;
}

// For scan group, contact and emergency system the result points into m_rows, so it is good only
// until m_rows next changes. VOX and both encryption kinds hand out the shared option table
// itself, not a copy.
OptionItem* CChSetupPopup::BuildRows() {
    switch (m_nKind) {
    case kScanGroup: {
        const OptionTable& groups = ScanGroupOptions();
        // The stored maximum is the last group offered, not a count: a maximum of 15 gives 16
        // rows, 0 to 15. Since the copy is cut by that count, an end row has to be appended
        // afterwards.
        const auto offered = static_cast<std::ptrdiff_t>(GetRadioInfoMaxGroup(m_pImage)) + 1;
        m_rows.assign(groups.begin(), groups.begin() + offered);
        m_rows.push_back(OptionItem{kOptionEnd, "", ""});
        return m_rows.data();
    }
    case kVox:
        return PopupVoxModeOptions().data();
    case kPrivacyEncryption:
    case kLtrEncryption:
        return PopupEncryptionModeOptions().data();
    case kContactNo:
        // The shared contact table is refilled from the image first, because m_rows is then built
        // from its contents.
        FillPopupValidContactOptions(m_pImage);
        BuildOptionTableWithDisable(&m_rows, PopupValidContactOptions().data(), kOfferedContacts, m_pImage);
        return m_rows.data();
    default: {
        // "Current" only on an analogue channel.
        const bool analog = Stored(kField_ChannelDigAna, m_pImage, m_nChannel) != 0;
        // The whole table is walked, its last row included, so no end row is appended here as it
        // is for the scan groups.
        m_rows.clear();
        for (const OptionItem& row : EmergencySystemOptions()) {
            if (row.key != kEmergencySystemCurrent || analog)
                m_rows.push_back(row);
        }
        return m_rows.data();
    }
    }
}

int CChSetupPopup::CurrentKey() {
    switch (m_nKind) {
    case kScanGroup:
        return static_cast<int>(Stored(kField_ChannelScanGroup, m_pImage, m_nChannel));
    case kVox:
        return static_cast<int>(Stored(kField_ChannelVox, m_pImage, m_nChannel));
    case kPrivacyEncryption:
        return static_cast<int>(Stored(kField_ChannelPrivacyEncryption, m_pImage, m_nChannel));
    case kLtrEncryption:
        // In this kind m_nChannel is an LTR group row, so it indexes the LTR group area and not
        // the channel records.
        return static_cast<int>(
            ReadAreaField(kArea_LtrGroupByte1Bits23, m_pImage, static_cast<std::uint32_t>(m_nChannel)));
    case kContactNo:
        return static_cast<int>(Stored(kField_ChannelContactNo, m_pImage, m_nChannel));
    default:
        // Read through the getter instead of Stored, because the getter also repairs the byte;
        // this makes CurrentKey a call that can change the image.
        return static_cast<int>(GetChannelEmergencySystem(m_pImage, m_nChannel));
    }
}

void CChSetupPopup::StoreKey(int key) {
    // A key of -1, which OnOK passes when no row is selected, reaches the setters as 4294967295.
    const auto value = static_cast<std::uint32_t>(key);
    switch (m_nKind) {
    case kScanGroup:
        SetChannelScanGroup(m_pImage, m_nChannel, value);
        break;
    case kVox:
        SetChannelVox(m_pImage, m_nChannel, value);
        break;
    case kPrivacyEncryption:
        SetChannelPrivacyEncryption(m_pImage, m_nChannel, value);
        break;
    case kLtrEncryption:
        SetLtrGroupByte1Bits23(m_pImage, m_nChannel, value);
        break;
    case kContactNo:
        SetChannelContactNo(m_pImage, m_nChannel, value);
        break;
    // OnOK has already turned away kinds outside the table, so only the emergency system arrives
    // here.
    default:
        SetChannelEmergencySystem(m_pImage, m_nChannel, value);
        break;
    }
}

void CChSetupPopup::OnOK() {
    if (m_nKind < 0 || m_nKind >= kKindCount) {
        EndDialog(IDCANCEL);
        return;
    }
    CListBox* list = List();
    const int selected = list->GetCurSel();
    if (!HoldsRows()) {
        EndDialog(IDCANCEL);
        return;
    }
    StoreKey(selected < 0 ? -1 : static_cast<int>(list->GetItemData(selected)));
    EndDialog(IDOK);
}

void CChSetupPopup::OnListSetFocus() {
    ShowPopupItemHelp(m_nKind, IDD, kListId);
}

BOOL CChSetupPopup::OnHelpInfo(HELPINFO*) {
    ShowPopupHelp(this, m_nKind, IDD);
    return TRUE;
}
