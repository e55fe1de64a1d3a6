#pragma once
// A small dialog that names one channel by group and member position, as
// every settings screen with a group and channel combo pair does: it
// attaches the pair, loads the stored (group, position), switches the
// messages on, and on OK reads the pair back. It exists for the tests.
#include "platform/win/dialogs/CDialog.h"
#include "ui/controls/ChListCombo.h"
#include "ui/controls/ZoneListCombo.h"

struct RadioDataImage;

struct GroupChannelChoice {
    int group = 0;
    int position = 0;
    bool operator==(const GroupChannelChoice&) const = default;
};

class CGroupChannelPairDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 940;
    static constexpr int kGroupCombo = 2101;
    static constexpr int kChannelCombo = 2102;

    CGroupChannelPairDlg(RadioDataImage* image, GroupChannelChoice stored, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    ChListCombo channelCombo;
    ZoneListCombo groupCombo{&channelCombo};
    // The stored pair; OK writes what the combos show (-1: nothing shown).
    GroupChannelChoice choice;

private:
    RadioDataImage* m_image;
};

// The group-number table of the test dialog: "01" to "32".
const OptionTable& TestGroupNumbers();
