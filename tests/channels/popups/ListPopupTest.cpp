// The list popup of the channel grids in its six kinds: the rows each kind
// offers for the stored value, the row it selects, and what OK or a double
// click stores; Cancel stores nothing.
#include "PopupFixture.h"

#include "channels/popups/CChSetupPopup.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "data/fields/signalling/LtrGroupFields.h"

namespace {

using Strings = std::vector<std::string>;

// Both ends are included: "Group-" from 1 to 3 gives three rows. A first number above the last
// gives an empty list.
Strings Numbered(const std::string& prefix, int first, int last) {
    Strings rows;
    for (int n = first; n <= last; ++n)
        rows.push_back(prefix + std::to_string(n));
    return rows;
}

// The head is taken by value, so the caller's list stays unchanged when the tail is added.
Strings Join(Strings head, const Strings& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class ListPopupTest : public PopupFixture {};

constexpr int kChannel = 5; // the fixture's channel

void Put(RadioDataImage* image, const DirectField& field, std::uint32_t value) {
    WriteStoredField(field, image->bytes, value, kChannel);
}

// Stores only what decides whether a contact is offered: its call ID and its TX ID type. The
// contact index counts from zero, while the popup's rows show it plus one.
void Contact(RadioDataImage* image, int c, std::uint32_t callId, std::uint32_t txIdType) {
    SetContactCallId(image, c, callId);
    WriteStoredField(kField_ContactTxIdType, image->bytes, txIdType, static_cast<std::uint32_t>(c));
}

// One popup run: setUp fills a fresh image, caption, rows and selected say what must be seen, and
// stored reads back the field that must equal expected after the popup has closed.
struct ListCase {
    const char* what;
    int kind;
    std::function<void(RadioDataImage*)> setUp;
    std::string caption;
    Strings rows;
    int selected;
    int chosen; // the row double-clicked (-1: OK on the selected row)
    std::function<std::uint32_t(const RadioDataImage*)> stored;
    std::uint32_t expected;
};

TEST_F(ListPopupTest, EachKindOffersItsRowsSelectsTheStoredKeyAndStoresTheChoice) {
    const Strings groups3 = {"CurrentGrp", "Group-1", "Group-2", "Group-3"};
    const Strings allGroups = Join({"CurrentGrp"}, Numbered("Group-", 1, 32));
    const Strings modes = {"-:OFF", "1:Key ON", "2:Power ON", "3:ON"};
    const Strings digitalSystems = Join({"Disable"}, Numbered("Emergency System-", 1, 16));
    const Strings analogSystems = Join({"Disable", "Current"}, Numbered("Emergency System-", 1, 16));
    // Builds a reader for one channel field. The returned function keeps a reference to the field,
    // so it must be given a lasting object and not a temporary.
    auto channel = [](const DirectField& field) {
        return [&field](const RadioDataImage* t) { return ReadStoredField(field, t->bytes, kChannel); };
    };
    // Groups are stored from zero with 255 for "CurrentGrp": 31 selects row 32, and choosing row
    // 2, "Group-2", stores 1. Group 5 of 3 has no row, so the first row is selected and a plain OK
    // replaces the 5 with 255. A group count of 0 or 40 offers all 32 groups.
    const ListCase cases[] = {
        {"scan group 5 of 3 groups", 0,
         [](RadioDataImage* t) {
             SetRadioInfoMaxGroup(t, 3);
             Put(t, kField_ChannelScanGroup, 5);
         },
         "Scan Group Select", groups3, 0, -1, channel(kField_ChannelScanGroup), 255},
        {"group count 0", 0, [](RadioDataImage* t) { Put(t, kField_ChannelScanGroup, 31); },
         "Scan Group Select", allGroups, 32, 2, channel(kField_ChannelScanGroup), 1},
        {"group count 40", 0,
         [](RadioDataImage* t) {
             WriteStoredField(kField_RadioInfoMaxGroup, t->bytes, 40); // past the setter's range
             Put(t, kField_ChannelScanGroup, 255);
         },
         "Scan Group Select", allGroups, 0, 32, channel(kField_ChannelScanGroup), 31},
        {"VOX", 1, [](RadioDataImage* t) { Put(t, kField_ChannelVox, 2); }, "VOX", modes, 2, 3,
         channel(kField_ChannelVox), 3},
        {"privacy", 2, [](RadioDataImage* t) { Put(t, kField_ChannelPrivacyEncryption, 1); },
         "Privacy/Encryption", modes, 1, 0, channel(kField_ChannelPrivacyEncryption), 0},
        {"LTR encryption", 3, [](RadioDataImage* t) { SetLtrGroupByte1Bits23(t, kChannel, 2); }, "Encryption",
         modes, 2, 1,
         [](const RadioDataImage* t) { return ReadAreaField(kArea_LtrGroupByte1Bits23, t, kChannel); }, 1},
        {"contacts",
         4,
         [](RadioDataImage* t) {
             // Contacts 0 and 6 are offered as "1" and "7" below "Disable", so the stored 6
             // selects row 2. Row and contact number part as soon as a contact is left out.
             // Choosing row 0 stores 65535.
             Contact(t, 0, 1001, 0);
             Contact(t, 1, 1002, 3); // TX ID type 3: not offered
             Contact(t, 6, 1007, 2);
             Put(t, kField_ChannelContactNo, 6);
         },
         "Contact No.",
         {"Disable", "1  :        ", "7  :        "},
         2,
         0,
         channel(kField_ChannelContactNo),
         65535},
        {"no valid contact",
         4,
         [](RadioDataImage* t) { Contact(t, 2, 0, 0); },
         "Contact No.",
         {"Disable"},
         0,
         -1,
         channel(kField_ChannelContactNo),
         65535},
        {"digital channel storing 0", 5, [](RadioDataImage* t) { Put(t, kField_ChannelEmergencySystem, 0); },
         "Emergency System", digitalSystems, 0, 2, channel(kField_ChannelEmergencySystem), 2},
        {"analogue channel storing 0", 5,
         [](RadioDataImage* t) {
             // An analogue channel has the extra row "Current", which stands for the stored 0. It
             // is therefore selected as row 1, and OK stores 0 again.
             Put(t, kField_ChannelDigAna, 1);
             Put(t, kField_ChannelEmergencySystem, 0);
         },
         "Emergency System", analogSystems, 1, -1, channel(kField_ChannelEmergencySystem), 0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh image per case keeps group limits and contacts of one case out of the next; it
        // must outlive the popup and the final read.
        RadioImageHolder fresh;
        image = fresh.Image();
        c.setUp(image);
        CChSetupPopup popup(image, kChannel, c.kind);
        modal.Expect(CChSetupPopup::IDD, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), c.caption);
            EXPECT_EQ(Items(List(d)), c.rows);
            EXPECT_EQ(List(d)->GetCurSel(), c.selected);
            // Both ways end the popup with IDOK. A double click chooses and confirms in one step,
            // while OK takes the row that was selected on opening.
            if (c.chosen >= 0)
                DoubleClickRow(d, c.chosen);
            else
                PressOk(d);
        });
        EXPECT_EQ(popup.DoModal(), IDOK);
        EXPECT_EQ(c.stored(image), c.expected);
    }
    // The image of the last case no longer exists, so later use of the member needs the fixture's
    // own again.
    image = holder.Image();
}

TEST_F(ListPopupTest, CancelStoresNothingAndTheListReportsItsHelp) {
    Set(kField_ChannelVox, 1);
    const std::vector<std::uint8_t> before = Bytes();
    CChSetupPopup popup(image, kChannel, CChSetupPopup::kVox);
    modal.Expect(CChSetupPopup::IDD, [&](CDialog& d) {
        // Moves the selection away from the stored 1, so that Cancel has a change to discard. The
        // help report comes with the choice, not with closing.
        UserInput::ChooseListItem(List(d), 3);
        EXPECT_EQ(host.help.back(), 12271153);
        Shoot(d, "list_popup_vox");
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ListPopupTest, EmergencySystemsShowInAWideMultiColumnList) {
    // Makes the channel analogue, so the list has "Disable" and "Current" before the systems.
    Set(kField_ChannelDigAna, 1);
    Set(kField_ChannelEmergencySystem, 7);
    CChSetupPopup popup(image, kChannel, CChSetupPopup::kEmergencySystem);
    modal.Expect(CChSetupPopup::IDD, [&](CDialog& d) {
        // Compares the text and not the position: systems are stored under their own number, but
        // the two rows before them move number 7 to row 8.
        EXPECT_EQ(List(d)->GetText(List(d)->GetCurSel()), "Emergency System-7");
        Shoot(d, "list_popup_emergency");
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    EXPECT_EQ(popup.DoModal(), IDCANCEL);
}

} // namespace
