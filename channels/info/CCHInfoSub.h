#pragma once
// The channel information page (template 143): every setting of one channel
// as labelled controls, edited straight into the channel's record of the
// image it is given. In the main window it stands below the group list
// (zone-list arrangement) and follows the list's selected member; inside
// the Channel Information window it works on the window's copy of the image.
// Showing a channel stores nothing, whatever shows it (a click in the group
// list, F2 or F5, the window opening); each change the user makes is stored
// at once, and the controls that depend on it follow. A setting the data do
// not hold (the channel's record, its tag, its in-use or scan bit) shows
// blank: emptied and disabled.
#include "channels/info/ChannelInfoControls.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/graphics/CFont.h"
#include "share/tables/OptionItem.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/edits/HEditBase.h"
#include "ui/edits/HEditQVTag.h"
#include "ui/edits/HEditSubAudio.h"
#include "ui/panes/ChannelInformationPane.h"
#include "ui/panes/HPainBaseDlg.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct HELPINFO;
struct RadioDataImage;

class CCHInfoSub : public HPainBaseDlg, public ChannelInformationPane {
public:
    // context goes unchanged to the restriction rules and the popups;
    // inWindow: hosted by the Channel Information window, not the main window.
    CCHInfoSub(RadioDataImage* image, int channel, int context, bool inWindow, CWnd* parent = nullptr);
    ~CCHInfoSub() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    // Esc closes the Channel Information window; in the main window nothing.
    void OnCancel() override;
    void OnOK() override;

    void RefreshFromImage() override;
    int GetCurrentChannel() override;
    void OnChannelChanged(int channel) override;
    void GoToFirstCell() override;

    // What the main view asks (the "zone" is the channel shown).
    int GetCurrentZone() override { return m_channel; }
    CComboBox* GetListCombo() override { return &m_channelCombo; }
    // Shows the channel chosen in List No.
    void SelectChannelFromCombo() override;
    // No channel: every control but List No. empty and disabled.
    void ClearAllControls() override;

    // The List No. rows and every option list, then the restriction.
    void BuildOptionLists();
    // Loads every control from the channel's record and enables what the
    // channel's status and settings allow; -1 empties the page. Stores nothing.
    void ShowChannel(int channel);
    // The user chose CH Status (or changed the sub-audio): the status is
    // stored, and a channel taken out of use leaves every group.
    void ApplyChannelStatus();
    // A choice in an option combo (CH Status among them) is stored.
    void OnComboSelChange(UINT id);
    void OnCheckClicked(UINT id);
    // A text field left: its text is stored.
    void CommitEdit(UINT id);
    void NextChannel();
    void PreviousChannel();
    void CycleSubAudioType(bool decoder);
    void ToggleDcsPolarity(bool decoder);
    void OpenSubAudioPopup(bool decoder);

    void ApplyRestriction();
    void ApplyBandwidthRule();
    // The lists of one channel, filled for its kind and showing its stored
    // value; they store nothing.
    void FillLockOutCombo();
    void FillPrxsCombo();
    void FillSystemNoCombo();
    void FillEmergencySystemCombo();
    void FillPowerHCombo();
    // VOX after a change of TX Inhibit or Allow Interrupt: where the channel
    // cannot have it, it is cleared and disabled.
    void UpdateVoxEnable();

    RadioDataImage* Image() const { return m_image; }
    int Channel() const { return m_channel; }
    int Context() const { return m_context; }
    bool InWindow() const { return m_inWindow; }
    // The controls whose stored value had no row in their list when the
    // channel was last shown.
    const std::vector<int>& UnsetControls() const { return m_unsetControls; }
    // The controls of the shown channel whose setting the data do not hold.
    const std::vector<int>& BlankControls() const { return m_blankControls; }
    // The option table a combo shows now; null for an id that is no combo.
    const OptionItem* ComboTable(int id) const;
    // The key of the combo's selected row; -1 when none.
    int ComboKey(int id);
    // The pane's copies of the PLL REF tables.
    const OptionTable& TxPllRefList() const { return m_txPllRef; }
    const OptionTable& RxPllRefList() const { return m_rxPllRef; }
    // The page sits below the group list of the main window.
    bool BesideGroupList() const;

protected:
    void OnControlSetFocus(UINT id);
    void OnEditSetFocus(UINT id);
    BOOL OnHelpInfo(HELPINFO* info);
    void OnListSelChange();
    void OnEditKillFocus(UINT id);
    void OnScrollSwallowed(UINT, UINT, CWnd*) {}

private:
    // Record reads: byte n of the record, and bits of its word n (little-endian).
    std::uint32_t RecordByte(int offset) const;
    std::uint32_t RecordBits(int word, int low, int high) const;
    bool IsAnalog() const;
    bool IsUsed();

    CComboBox* Combo(int id);
    void EnableControl(int id, bool enable);
    void ShowControl(int id, bool show);
    void SetCheck(int id, bool checked);
    bool IsChecked(int id);
    // Selects the row of the key; a key without a row marks the control unset.
    void SelectComboKey(const OptionItem* table, int key, int id);
    // Fills the combo from the table (its current list) and selects the key.
    void FillCombo(int id, const OptionItem* table);
    void SetComboTable(int id, const OptionItem* table) { m_tables[id] = table; }
    void TranslateAndFill(int id, OptionItem* table);

    void MakeBoldFont();
    void LoadControls();
    // The controls of the channel whose setting reads a block the data do
    // not hold, and those disabled again after the page enabled what the
    // channel allows.
    std::vector<int> FindBlankControls() const;
    void DisableBlankControls();
    bool IsBlankControl(int id) const;
    // The words a box names the control's setting with: "CH Status of CH 1".
    std::string SettingName(int id);
    // The change of a field is named by its label for the box that may
    // refuse it: in the main window the document judges the change once the
    // input ended; inside the Channel Information window the window's OK
    // commits its copy, refused whole where a field reached a block not held.
    std::optional<NamedDirectEdit> NameChange(int id);
    // What the shown channel lets the user change: its status enables the
    // page, its kind and settings the controls that depend on them. Reads
    // the record and the controls; stores nothing.
    void EnableForChannel();
    void EnableStatusControls(bool used);
    void EnableKindControls(bool analog);
    void EnableDirectModeFollowers();
    void EnableScanOrSearch();
    bool VoxOffered();
    // What the user's change of a channel to digital stores besides the mode.
    void StoreDigitalDefaults();
    // A Dig/Ana change: a Lock Out the channel's new kind lacks becomes none.
    void ClearLockOutOfOtherKind();
    // PRXS refilled after a change that bears on it, its value handled as if chosen.
    void RefreshPrxs();
    bool IsDirectMode() const;
    // The page's text field of the id; null for any other control.
    HEditBase* TextField(int id);
    void LoadSubAudio();
    void LoadFrequencies();
    void FillChannelCombo();
    void FillColorCodeCombo(bool withoutFifteen);
    void FillAutoScanCombo();
    void OnDigAnaChanged(bool changed);
    void EnableAnalogSide(bool analog);
    void EnableDigitalSide(bool digital);
    void OnDirectModeClicked();
    void StoreDirectModeTx();
    void OnSignalingTypeChanged(int key);
    void OnAniTypeChanged(int key);
    void OnAutoScanChanged(int key);
    void OnAutoSearchChanged(int key);
    void OnPrxsChanged(int key);
    void OnWidthChanged(int key);
    void CommitFrequency(int id);
    // "Out of Frequency Range!", as a typed frequency is stored.
    void WarnOutOfBand();
    void CommitSubAudio(int id);
    // After F2 or F5, from the control that had the keyboard.
    void KeepKeyboardAfterStep(CWnd* focus);
    void ReportToGroupList();
    void FillEmptyGroupRow();
    HPainBaseDlg* GroupList();
    bool FrequencyTextsDiffer();
    int ChannelCount() const;

    RadioDataImage* m_image;
    int m_context;
    bool m_popupOpen = false;
    HEditQVTag m_tagEdit;
    HEditBase m_rxEdit;
    HEditBase m_txEdit;
    HEditSubAudio m_decEdit;
    HEditSubAudio m_encEdit;
    OptionTable m_txPllRef;
    OptionTable m_rxPllRef;
    OptionTable m_scanGroupList;
    OptionTable m_autoScanList;
    OptionTable m_aniTypeList;
    OptionTable m_flatTxList;
    OptionTable m_systemNoList;
    OptionTable m_emergencyList;
    OptionTable m_colorCodeList;
    OptionTable m_rxGroupList;
    OptionTable m_prxsList;
    CFont m_boldFont;
    std::map<int, const OptionItem*> m_tables;
    int m_channel;
    CComboBox m_channelCombo;
    std::vector<int> m_unsetControls;
    std::vector<int> m_blankControls;
    bool m_inWindow;
};
