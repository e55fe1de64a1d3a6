#pragma once
// The channel half of the group and channel combo pair (ZoneListCombo is
// the group half). Wherever a setting names one channel by group and
// member position, the channel combo lists the member channels of the
// group the group combo has chosen, as "CH001 :TAG"; a row's key is the
// member position (0-based), so a stored setting is (group, position).
//
// It keeps one row table per group (one row per member position, then the
// end row); the group combo fills them from the image and shows one group
// at a time. A member without a usable channel is "Not Used" (key 0xFFFE)
// and never offered.
//
// One name per operation here; descriptions of the screens also call them
//   SelectZone            ShowZone
//   FormatChannelName     GetChannelShortLabel
//   FormatChannelItem     GetChannelLabel
//   ShowPresetChannelOnly ShowPresetChannel
//   SelectZonePri2Channel SelectStoredChannel
//   preset channel        currentChannel (the PRI-1 channel)
//   preset LTR channel    second current channel
//   selected key          current channel key, remembered channel key
#include "data/channels/ChannelComboSource.h"
#include "data/groups/ZoneChannelList.h"
#include "ui/controls/DynamicItemChangeComboBox.h"

#include <array>
#include <string>

// The key of a member row without a usable channel.
constexpr int kNotUsedChannelKey = 0xFFFE;
// No channel: the preset of LTR groups, and of an image without a stored selection.
constexpr int kNoChannelKey = 0xFFFF;

class ChListCombo : public DynamicItemChangeComboBox, public ChannelComboSource {
public:
    ChListCombo();

    // "%s%03d" of the prefix of the group's kind ("CH", "LTR", "PPT" for
    // kinds 0-2, none for the others) and slot + 1: "CH001".
    virtual std::string FormatChannelName(int zone, int slot);
    // "%s%03d :%s": prefix, slot + 1 and the channel's tag; an LTR group's
    // items carry an empty tag.
    virtual std::string FormatChannelItem(int zone, int slot, int channel);
    // Reads the image: the channel count (above 1024: 512), the preset
    // channel (the channel of the stored group and position), the kind of
    // each group; every group's rows become "Not Used". The channel table
    // is kept for the screen and never shown.
    virtual void Attach(const OptionItem* channelTable, RadioDataImage* image);
    // Every group's rows: one "Not Used" row per member position (a member
    // count above 1024 counts as none), then the end row.
    virtual void ResetZoneRows();
    // Shows the group's rows (any group outside 0-31 shows nothing) and
    // takes the selected row's key; with keep, the key remembered before
    // stays. True when the group has a row with a usable channel.
    virtual bool SelectZone(int zone, bool keep);

    // Empty slots never show; a non-empty list always has a selection.
    void Rebuild() override;
    // Remembers the selected row's key (-1: none); keeps CBN_SELCHANGE.
    int OnSelChange() override;

    // Fills the group's rows from the image; true when the group holds the
    // preset channel of its kind.
    bool FillZoneChannelRows(int zone);
    // Shows the group offering only its member rows of the preset channel;
    // true when there is one. Keep as for SelectZone.
    bool ShowPresetChannelOnly(int zone, bool keep);
    // Selects the group's PRI-2 position when it holds a usable channel.
    void SelectZonePri2Channel(int zone);
    // Selects the row of the remembered key; no selection when it is not offered.
    bool SelectChListComboChannel();
    // Some member of the group gives a usable channel.
    bool ZoneHasUsableChannel(int zone) const;
    // The group's PRI-2 position is one of its members and gives a usable channel.
    bool HasUsablePri2Channel(int zone) const;

    int GetSelectedChannelKey() const { return m_selectedKey; }
    // The preset channel for the group's kind: none for LTR groups.
    int GetPresetChannel(int zone) const;
    const OptionItem* GetChannelTable() const { return m_channelTable; }

    // What the image look-ups need of the combo.
    RadioDataImage* ComboImage() const override { return m_image; }
    int ZoneKind(int zone) const override;
    int ChannelLimit() const override { return m_channelLimit; }

protected:
    // The member count the group's rows were made for.
    int ZoneSlotCount(int zone) const;
    // A group number inside 0-31.
    static bool IsZone(int zone);
    // The combo's own rows: every row disabled and the list emptied.
    void ShowNoZone();
    // Runs OnSelChange; with keep, the key remembered before stays.
    void TakeSelection(int keyBefore, bool keep);
    bool AnyRowEnabled() const;

    RadioDataImage* m_image = nullptr;
    const OptionItem* m_channelTable = nullptr;
    int m_channelLimit = 0;
    std::array<int, kZoneCount> m_zoneKinds;
    std::array<OptionTable, kZoneCount> m_zoneRows;
    int m_presetChannel = kNoChannelKey;
    int m_presetLtrChannel = kNoChannelKey;
    int m_selectedKey = 0;
    OptionTable m_prefixes;
};
