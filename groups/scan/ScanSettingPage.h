#pragma once
// What the two pages of the Scan Setting dialog share: the Pri Check Time,
// Scan Revert CH, Select CH group and channel, Scan Display and resume-time
// combos with their rules, check boxes stored inverted (a cleared bit is a
// checked box), and a binding table that loads one scan record and stores
// every control through its setter.
//
// Unlike the other settings screens, OK stores every control, a blank one
// too: a combo without a choice hands its setter -1, which stores the
// setter's default (0xFF for Scan Revert CH, 0 for the rest), so a value
// the page cannot show is replaced, as the scan settings always were.
//
// The revert, group and channel combos offer rows worked out of the radio
// information, the group status, the channel allocation and the channel
// list (and the Scan Display combo of the scan lists out of the radio
// information). Where the data lack one of those, the page decides nothing
// by it: the group and channel combos show blank and disabled and store
// nothing, the revert choice links nothing, and OK leaves such a combo's
// setting as it is unless the user chose another row, which OK stores
// as a choice made on the blank, for the commit to refuse and tell.
//
// Printed, a check box is one row of its caption and its state.
#include "data/fields/DirectField.h"
#include "groups/scan/BasicRevertScanCombo.h"
#include "groups/scan/ScanDWCombo.h"
#include "groups/scan/ScanDisplayCombo.h"
#include "settings/SettingsPage.h"
#include "ui/controls/ChListCombo.h"
#include "ui/controls/ZoneListCombo.h"

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

enum class ScanControlKind { Combo, Check };

// One control and its field. A combo with a list shows it; the revert,
// group and channel combos name none and show their own rows.
struct ScanBindingEntry {
    int controlId;
    ScanControlKind kind;
    OptionTableSource list;
    FieldGetter get;
    FieldSetter set;
    // The field the getter reads: a combo over erased bytes shows blank.
    const DirectField* field = nullptr;
};

// The page's controls that the shared rules work on, and its lists.
struct ScanPageControls {
    int priCheckTime;
    int revert;
    int group;
    int channel;
    int display;
    int pri1Scan;
    // The scan row whose Scan Display choices the page offers.
    int displayRow;
    OptionTableSource displayRows;
    OptionTableSource resumeTimeRows;
};

class ScanSettingPage : public SettingsPage {
public:
    ScanSettingPage(UINT templateId, SettingsScreen* container, RadioDataImage* image,
                    std::span<const ScanBindingEntry> bindings, const RestrictionEntry* restriction,
                    const ScanPageControls& controls);

    void StoreToImage() override;
    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

    ZoneListCombo& GroupCombo() { return m_group; }
    ChListCombo& ChannelCombo() { return m_channel; }
    BasicRevertScanCombo& RevertCombo() { return m_revert; }
    ScanDWCombo& PriCheckTimeCombo() { return m_priCheckTime; }
    ScanDisplayCombo& DisplayCombo() { return m_display; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    // Every combo filled from its list translated, then the combos' rules.
    void FillCombos() override;
    // The page's own combo rules, after the shared ones (the base does nothing).
    virtual void SetUpPageCombos() {}
    void LoadFromImage() override;
    void OnLoaded() override;
    const OptionItem* GetControlOptions(int controlId) override;

    // The rows a combo shows: its source table translated for the page.
    const OptionItem* Shown(int controlId) { return m_shown[controlId].data(); }

    ScanPageControls m_controls;

private:
    const ScanBindingEntry* FindBinding(int controlId) const;
    // The block a combo's rows are worked out of that the data lack; none
    // when they hold them all (or the combo's rows need none).
    std::optional<std::uint16_t> LackedRowSource(int controlId) const;
    void ReadRowSource(int controlId) const;
    // The data hold the control's own setting and, for the group and
    // channel combos, the groups they offer.
    bool HoldsShownSetting(const ScanBindingEntry& row) const;
    // The table a combo's rows come from.
    OptionTable& SourceTable(const ScanBindingEntry& row);
    void LoadCombo(const ScanBindingEntry& row, std::uint32_t value);
    // The linked combos follow a loaded choice as if the user made it.
    void RunLoadedChoice(int controlId);

    std::span<const ScanBindingEntry> m_bindings;
    ChListCombo m_channel;
    ZoneListCombo m_group{&m_channel};
    BasicRevertScanCombo m_revert{&m_group};
    ScanDisplayCombo m_display;
    ScanDWCombo m_priCheckTime;
    std::map<int, OptionTable> m_shown;
    // The combos whose setting lay erased when the page loaded.
    std::set<int> m_erasedAtLoad;
    // Each combo's key as the page showed it loaded.
    std::map<int, int> m_loadedKeys;
    std::vector<RestrictionEntry> m_printTable;
    int m_checkTextCalls = 0;
};
