#pragma once
// The group information pane of the main window (template 637, top-right
// cell): the current group's number, tag, CH Announce and Group Scan. The
// group chosen here is the current group of the whole main window; the
// other panes read it through ZoneInformationPane and step it with F2 and
// F4. Choosing a group makes the main frame show the panes of its kind.
// The tag and the two switches are stored into the working image as they
// change; showing a group changes nothing in it, and a tag typed back to the
// text shown leaves the image as it was. A setting the data do not hold
// shows blank: the tag empty and read-only (GroupTagEdit), a switch
// unchecked and disabled.
#include "data/groups/ZoneChannelList.h"
#include "groups/GroupStatusCombo.h"
#include "groups/GroupTagEdit.h"
#include "platform/win/controls/CComboBox.h"
#include "resources/ResourceIds.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/ZoneInformationPane.h"

#include <memory>
#include <optional>

struct DirectField;
struct HELPINFO;
struct RadioDataImage;

constexpr UINT kZoneInfoTemplate = IDD_ZONE_INFO;
// The controls of template 637: each setting's label and its control.
constexpr int kZoneNumberLabel = IDC_ZONE_INFO_GROUP_NO_LABEL;
constexpr int kZoneNumberCombo = IDC_ZONE_INFO_GROUP_NO;
constexpr int kZoneSpin = IDC_ZONE_INFO_GROUP_NO_SPIN;
constexpr int kZoneTagLabel = IDC_ZONE_INFO_GROUP_TAG_LABEL;
constexpr int kZoneTagEdit = IDC_ZONE_INFO_GROUP_TAG;
constexpr int kZoneStatusLabel = IDC_ZONE_INFO_STATUS_LABEL;
constexpr int kZoneKindCombo = IDC_ZONE_INFO_STATUS;
constexpr int kChAnnounceLabel = IDC_ZONE_INFO_CH_ANNOUNCE_LABEL;
constexpr int kChAnnounceCheck = IDC_ZONE_INFO_CH_ANNOUNCE;
constexpr int kGroupScanLabel = IDC_ZONE_INFO_GROUP_SCAN_LABEL;
constexpr int kGroupScanCheck = IDC_ZONE_INFO_GROUP_SCAN;

class CZoneInfoDlg : public HPainBaseDlg, public ZoneInformationPane {
public:
    explicit CZoneInfoDlg(RadioDataImage* image);
    ~CZoneInfoDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // After the image changed (once the main window's pane splitter
    // exists): the group list again, and group 01 chosen and applied.
    void RefreshFromImage() override;

    // The current group for the other panes and the main window.
    int GetSelectedZone() override;
    // A key without a row leaves no group chosen and changes nothing else.
    void SelectZone(int zone) override;
    void TakePostedValue(WPARAM value) override;
    void SelectNextZone(int flag) override;
    void SelectPreviousZone(int flag) override;

    // The group combo offers the radio's groups (its group count, 0 or
    // above 32 taken as 32), group 01 chosen.
    void FillZoneCombo();
    // The chosen group shown: tag, CH Announce, kind (applied), Group Scan.
    void OnSelChangeZone();
    // The main frame shows the panes of the chosen group's kind; the
    // controls follow the restriction table; the kind stays hidden.
    void ApplyZoneKind();
    void ApplyRestriction();

    // The words the box of a refused change names the setting of the
    // label's control with: "Group TAG of group 01".
    std::string SettingName(int labelId);

    RadioDataImage* Image() const { return m_image; }
    CComboBox& GroupCombo() { return m_groupCombo; }
    GroupTagEdit& TagEdit() { return m_tag; }
    GroupStatusCombo& KindCombo() { return *m_kindCombo; }
    int CurrentGroup() const { return m_currentGroup; }

protected:
    void OnChangeTag();
    void OnTagFocus();
    void OnKillFocusTag();
    void OnChAnnounce();
    void OnGroupScan();
    void OnSpinScroll(UINT code, UINT position, CWnd* control);
    void OnControlFocus(UINT id);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnFilePrint();

private:
    void TranslateKindLabels();
    // The main window's open edits ended, then the flag given to the main
    // frame; false when a screen refused a text and the group stays.
    bool BeginGroupStep(int flag);
    // The group at the list position chosen and applied.
    void ChooseGroupAt(int position);
    // A switch of the group's flags (CH Announce, Group Scan), stored
    // inverted: the box is checked when the bit is 0.
    void ShowSwitch(int checkId, const DirectField& flag, int zone);
    void StoreSwitch(int checkId, const DirectField& flag);
    // The switches and the kind of the shown group the data do not hold:
    // blank and disabled, after the restriction enabled them.
    void ShowBlankSettings();
    // Typing into a blank Group TAG: the box says why.
    void TellTagNotHeld();
    // Shows the text in the tag edit and takes the group's tag bytes as
    // they are now: what typing back the text shown comes back to.
    void ShowTag(const std::string& text);
    // Stores the tag (in the form leaving the field gives it) over the tag
    // as it was shown, writing nothing where it reads as that one.
    void StoreTag(const std::string& tag);

    RadioDataImage* m_image;
    CComboBox m_groupCombo;
    GroupTagEdit m_tag;
    std::unique_ptr<GroupStatusCombo> m_kindCombo;
    int m_currentGroup = 0;
    std::optional<ZoneTagBytes> m_shownTag;
    // The pane writes the tag edit itself: not a change of the user's.
    bool m_settingTag = false;
};
