#pragma once
// The group half of the group and channel combo pair: it lists the groups
// in use by number and tag ("01 :NORTH   ") and fills its channel combo
// (ChListCombo) with the members of the chosen group. A row's key is the
// key of the group's row in the group-number table the screen gives it,
// which for every such table is the group number (0-based).
//
// A link mode (ZoneComboLinks.h) decides which groups are offered and which
// of the two combos the user may change. A choice the mode cannot serve
// disables both combos and, while messages are on, says why ("No Active
// CH!", "No Priority CH!"); the handler then returns 0, so the dialog hears
// CBN_SELCHANGE too, and the group last accepted stays the last group.
// When the user made that choice, the group and channel chosen before come
// back with the combos as they were, so the pair never holds a group
// without a channel.
//
// Other descriptions of the screens call the members messagesOn
// (showMessages), lastZoneKey (lastZone) and keepSelection (keepChannel).
#include "data/groups/ZoneChannelList.h"
#include "ui/controls/ChListCombo.h"
#include "ui/controls/DynamicItemChangeComboBox.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The key of a group that is not offered: LTR or marked not in use.
constexpr int kNotUsedZoneKey = 254;
constexpr int kZoneRowCount = kZoneCount + 1;

enum ZoneLinkMode {
    kZoneLinkSelectable = 0,  // both combos enabled; groups with a usable channel
    kZoneLinkFixed = 1,       // both disabled; the group of the preset channel
    kZoneLinkZoneOnly = 2,    // channel combo disabled; groups whose PRI-2 position is usable
    kZoneLinkChannelOnly = 3, // group combo disabled; only the first row, labelled "   "
    kZoneLinkDisabled = 4,    // both disabled, nothing offered
};

class ZoneListCombo : public DynamicItemChangeComboBox {
public:
    // The channel combo is the screen's; it must live as long as this combo.
    explicit ZoneListCombo(ChListCombo* channelCombo);

    // "%s" of the group-number table's label for the group.
    virtual std::string GetZoneShortLabel(int zone);
    // "%s :%s" of that label and the group's tag fitted to 8 characters.
    virtual std::string GetZoneLabel(int zone);
    // The set-up call, once the combos have their windows: reads the
    // image, attaches the channel combo, offers the groups in use and has
    // the channel combo show group 0; returns what that showing returned.
    // The tables must outlive the combo (option tables live for the run);
    // the group-number table's row n names group n, and a group at or past
    // its end row ends the list.
    virtual bool Attach(const OptionTable& zoneNumbers, const OptionTable& channelTable,
                        RadioDataImage* image);

    // Groups marked not used never show; a non-empty list always has a selection.
    void Rebuild() override;
    // Serves the chosen group by the link mode: 1 when accepted (it becomes
    // the last group), 0 after a report.
    int OnSelChange() override;
    // The reflected CBN_SELCHANGE: OnSelChange, and after a refusal the
    // last group and its channel again, silently, when the mode serves it.
    virtual int OnUserSelChange();

    // The group's tag; fit cuts a longer one to 7 characters and "..." and
    // pads a shorter one with blanks to 8.
    std::string GetZoneTag(int zone, bool fit);
    // The rows of the groups in use from the image, each group's channel
    // rows filled in the channel combo, and the preset group found. Rows
    // past the group count keep what they held.
    void BuildZoneRows();
    // Every group row "Not Used" and the row after the groups in use the
    // end row; no preset group.
    void ClearZoneRows();
    // Disable both combos; the message only while messages are on.
    void ReportNoPriorityChannel();
    void ReportNoActiveChannel();

    ChListCombo* GetChannelCombo() const { return m_channelCombo; }
    RadioDataImage* GetImage() const { return m_image; }
    const OptionItem* GetZoneRows() const { return m_zoneRows.data(); }
    int GetZoneCount() const { return m_zoneCount; }
    int GetPresetZone() const { return m_presetZone; }
    int GetLinkMode() const { return m_linkMode; }
    void SetLinkMode(int mode) { m_linkMode = mode; }
    bool GetShowMessages() const { return m_showMessages; }
    // The screen switches messages on once it has loaded its values.
    void SetShowMessages(bool on) { m_showMessages = on; }
    int GetLastZone() const { return m_lastZone; }
    void SetLastZone(int key) { m_lastZone = key; }
    void SetKeepChannel(bool keep) { m_keepChannel = keep; }

protected:
    // Row n of the group-number table; the end row at or past its end.
    const OptionItem& ZoneNumberRow(int zone) const;
    // Disables both combos after the message box, if any, closed.
    void Report(unsigned textId);

    RadioDataImage* m_image = nullptr;
    ChListCombo* m_channelCombo;
    int m_zoneCount = kZoneCount;
    int m_presetZone = -1;
    std::array<int, kZoneCount> m_zoneKind;
    std::array<OptionItem, kZoneRowCount> m_zoneRows;
    const OptionTable* m_zoneNumbers = nullptr;
    int m_linkMode = kZoneLinkSelectable;
    bool m_showMessages = false;
    int m_lastZone = 0;
    bool m_keepChannel = false;
};

// The block of what the pair offers that the data lack (the radio
// information, the group status, the channel allocation, the channel
// list); none where they hold them all. A screen decides nothing by the
// pair's rows where some are missing.
std::optional<std::uint16_t> LackedZoneComboSource(const RadioDataImage* image);
// A choice made in the pair is decided by what it offers: the store of a
// choice other than the one loaded reads a value of each of those blocks
// again, so that the edit is judged by them on data that lack one.
void ReadZoneComboSource(const RadioDataImage* image);
