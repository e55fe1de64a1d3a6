// The LTR group grid's popups. Each works on a copy of the image made just
// before it opens; only its OK writes the copy back. The ANI popup's "ANI
// Setting" keeps the copy too and opens the chosen system's ANI settings on
// a new one.
#include "channels/ltr/CChannelSetting_LTRGrp.h"

#include "channels/options/ChannelPopupOptionTables.h"
#include "channels/pane/ChannelFollowUpDialogs.h"
#include "channels/popups/CCHSetupANI_LTR.h"
#include "channels/popups/CChSetupPopup.h"
#include "data/fields/signalling/LtrGroupFields.h"
#include "data/image/RadioImageCommit.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/CPopupDlg.h"
#include "ui/controls/ChangesNotKept.h"
#include "ui/controls/NamedDirectEdit.h"

namespace {

constexpr std::uint32_t kSignalingOff = 0;
constexpr std::uint32_t kSignalingSdl1200 = 5;
constexpr std::uint32_t kAnnounceUser = 1;
constexpr std::uint32_t kNoAnnounce = 31;
// When the ANI popup is left for an ANI setting, its result is this base plus the ANI type, which
// tells OpenPopup's second step what to open.
constexpr int kAniResultFirst = CCHSetupANI::kAniSettingResult;
constexpr int kAniResultDtmf = kAniResultFirst + kAniTypeDtmf;
constexpr int kAniResultSdl1200 = kAniResultFirst + kAniTypeSdl1200;
enum FollowUp { kNoFollowUp = 0, kDtmfAni, kSdl1200Ani };

// Two words, each translated under the grid's key, joined by a blank.
std::string PopupTitle(const char* first, const char* second) {
    // The words are put in a small option table so that the translation for option lists can be
    // used on them. "ID" and "RX" give "ID RX" where neither has a translation.
    OptionTable words = MakeOptionTable({{0, first}, {1, second}});
    SaveOptionBaseTexts(words.data());
    TranslateOptionTable(MakeRid(0, CChannelSetting_LTRGrp::IDD, kLtrGridId), words.data());
    return words[0].label + " " + words[1].label;
}

std::uint32_t Field(const AreaField& field, const RadioDataImage* image, int row) {
    return ReadAreaField(field, image, static_cast<std::uint32_t>(row));
}

// The list row chosen in a chooser over rows; -1 after Cancel.
int ChooseRow(const OptionTable& rows, const std::string& title, int initialRow) {
    // This is a place in the list, not a stored value; callers take the key from that row.
    int chosen = 0;
    if (RunPopupDlg(rows.data(), title, &chosen, initialRow) != IDOK)
        return -1;
    return chosen;
}

} // namespace

// Runs the cell's popup on one copy of the image and, if the ANI popup asks for it, a settings
// dialog on a second. Returns 0 for a cell that cannot be edited and 1 once a popup has run,
// whether it ended with OK or Cancel. A cell without a popup of its own goes to the base class.
int CChannelSetting_LTRGrp::OpenPopup(int row, int column) {
    if (!IsCellEditable(row, column))
        return 0;
    int followUp = kNoFollowUp;
    {
        // The inner block ends this copy's life before the follow-up makes its own.
        EditCopy copy(Image());
        const int opened = RunNamedPopup(row, column, copy, &followUp);
        if (opened < 0)
            return LtrChannelGridPane::OpenPopup(row, column);
        if (opened > 0)
            Commit(copy);
    }
    if (followUp != kNoFollowUp) {
        // Made after the first commit, so the follow-up starts from what the ANI popup stored.
        // Cancel in the follow-up therefore loses its own changes but not those of the popup.
        EditCopy copy(Image());
        if (RunFollowUp(followUp, row, copy.Image()))
            Commit(copy);
    }
    // The row is filled again from the image even after Cancel, and the focus goes back to the
    // grid.
    FillRow(row);
    GotoDlgCtrl(Grid());
    return 1;
}

// What the popup changes is the cell's setting: its column of the row
// its list number names ("ANI of List No. 3").
int CChannelSetting_LTRGrp::RunNamedPopup(int row, int column, EditCopy& copy, int* followUp) {
    // Kept in a named variable so that it lasts until RunPopup has returned; a temporary would be
    // gone before the popup opened. The grid counts its fixed rows, hence the offset.
    const NamedDirectEdit named(copy.Image(), Grid()->CellWords(row + Grid()->GetFixedRows(), column));
    return RunPopup(row, column, copy, followUp);
}

int CChannelSetting_LTRGrp::RunPopup(int row, int column, EditCopy& copy, int* followUp) {
    RadioDataImage* image = copy.Image();
    // Comes from the row set rather than the copy. The copy has just been made and nothing has
    // changed it yet.
    const std::uint32_t signaling = m_rows->Row(row).GetSignalingType();
    switch (column) {
    case LtrGroupRowSet::kIdRx:
    case LtrGroupRowSet::kIdTx:
        return RunIdPopup(row, column, image) ? 1 : 0;
    case LtrGroupRowSet::kAni:
        return RunAniPopup(row, image, followUp) ? 1 : 0;
    // Signalling type 5 closes the encryption popup and type 0 the signalling number popup; both
    // then give -1, and OpenPopup turns to the base class.
    case LtrGroupRowSet::kEncr:
        if (signaling == kSignalingSdl1200)
            return -1;
        return CChSetupPopup(image, row, CChSetupPopup::kLtrEncryption, this).DoModal() == IDOK ? 1 : 0;
    case LtrGroupRowSet::kSignalingNo:
        if (signaling == kSignalingOff)
            return -1;
        return RunSignalingNoPopup(row, image) ? 1 : 0;
    case LtrGroupRowSet::kAnnounceNo:
        // The number can be chosen only while the announcement type is 1 and a number other than
        // 31 is stored.
        if (Field(kArea_LtrGroupAnnounceType, image, row) != kAnnounceUser ||
            Field(kArea_LtrGroupAnnounceNo, image, row) == kNoAnnounce)
            return -1;
        return RunAnnounceNoPopup(row, image) ? 1 : 0;
    default:
        return -1;
    }
}

bool CChannelSetting_LTRGrp::RunIdPopup(int row, int column, RadioDataImage* copy) {
    const bool rx = column == LtrGroupRowSet::kIdRx;
    const OptionItem* ids = Table().Column(column).options;
    // The extra row copied is the closing one. The search and the popup get a bare pointer without
    // a length and need it to find the end.
    const OptionTable rows(ids, ids + OptionRowCount(ids) + 1);
    const std::uint32_t current = Field(rx ? kArea_LtrGroupIdRx : kArea_LtrGroupIdTx, copy, row);
    // A stored ID that is not in the list opens the chooser on its first row.
    const int initial = std::max(0, FindOptionRowByKey(rows.data(), static_cast<int>(current)));
    const int chosen = ChooseRow(rows, PopupTitle("ID", rx ? "RX" : "TX"), initial);
    if (chosen < 0)
        return false;
    const auto key = static_cast<std::uint32_t>(rows[static_cast<std::size_t>(chosen)].key);
    // Either way the write goes to the copy: RX through a row object built on it, TX straight into
    // the field.
    if (rx)
        LtrGroupDATA(copy, row, this).SetIdRx(key);
    else
        WriteAreaField(kArea_LtrGroupIdTx, copy, key, static_cast<std::uint32_t>(row));
    return true;
}

bool CChannelSetting_LTRGrp::RunSignalingNoPopup(int row, RadioDataImage* copy) {
    LtrGroupDATA data(copy, row, this);
    const OptionTable rows = m_rows->SignalingNoList(row);
    const std::uint32_t stored = Field(kArea_LtrGroupSignalingNo, copy, row);
    // A stored number that does not suit the row's signalling opens the list at number 0. The
    // stored value itself stays until OK replaces it.
    const std::uint32_t current = data.IsSignalingNoValid(stored) ? stored : 0;
    const int chosen = ChooseRow(rows, PopupTitle("Signaling", "No."),
                                 FindOptionRowByKey(rows.data(), static_cast<int>(current)));
    if (chosen < 0)
        return false;
    data.SetSignalingNo(static_cast<std::uint32_t>(rows[static_cast<std::size_t>(chosen)].key));
    return true;
}

bool CChannelSetting_LTRGrp::RunAnnounceNoPopup(int row, RadioDataImage* copy) {
    const OptionTable rows = m_rows->AnnounceNoList(row);
    // RunPopup has already turned away 31, so a real number is looked up here.
    const std::uint32_t stored = Field(kArea_LtrGroupAnnounceNo, copy, row);
    const int chosen = ChooseRow(rows, PopupTitle("Announce", "No."),
                                 FindOptionRowByKey(rows.data(), static_cast<int>(stored)));
    if (chosen < 0)
        return false;
    WriteAreaField(kArea_LtrGroupAnnounceNo, copy,
                   static_cast<std::uint32_t>(rows[static_cast<std::size_t>(chosen)].key),
                   static_cast<std::uint32_t>(row));
    return true;
}

// Sets followUp only for the two known ANI types; otherwise it keeps the kNoFollowUp that
// OpenPopup gave it.
bool CChannelSetting_LTRGrp::RunAniPopup(int row, RadioDataImage* copy, int* followUp) {
    const INT_PTR result = CCHSetupANI_LTR(copy, row, this).DoModal();
    if (result == kAniResultDtmf)
        *followUp = kDtmfAni;
    else if (result == kAniResultSdl1200)
        *followUp = kSdl1200Ani;
    // Leaving for an ANI setting counts as OK, so the changes made in the popup are committed
    // before the next dialog opens.
    return result == IDOK || (result >= kAniResultFirst && result <= kAniResultSdl1200);
}

// The ANI settings belong to the signalling screens; without them installed
// the grid carries on as after Cancel.
bool CChannelSetting_LTRGrp::RunFollowUp(int kind, int row, RadioDataImage* copy) {
    ChannelFollowUpDialogs* dialogs = GetChannelFollowUpDialogs();
    if (!dialogs)
        return false;
    if (kind == kDtmfAni)
        return dialogs->RunDtmfAni(copy, this) == IDOK;
    // Read from the new copy, so it is the ANI value just committed by the popup. The DTMF
    // settings are opened without reference to the row.
    const auto entry = static_cast<int>(Field(kArea_LtrGroupAniValue, copy, row));
    return dialogs->RunSdl1200AniSettings(copy, entry, this) == IDOK;
}

// The working image keeps its own tag buffer: the popups change no tag.
void CChannelSetting_LTRGrp::Commit(const EditCopy& copy) {
    // The commit is an argument of the outer call, so it has finished by the time
    // TellChangesNotKept starts with its result.
    TellChangesNotKept(Image(), CommitRadioImage(Image(), copy, false), copy.Image());
}
