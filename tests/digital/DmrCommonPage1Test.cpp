// The Common page of Digital > DMR Common: each call key's call types and
// contact chooser, a new contact stored at once, the hidden settings
// brought into range by OK, the inverted switches, the radio ID and the
// gateway ID typed and stored at once.
#include "DmrCommonFixture.h"

#include "data/digital/TextMessages.h"
#include "data/fields/signalling/DigitalFields.h"
#include "data/radio/OverwriteFlags.h"
#include "platform/win/messages/Caret.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QWidget>

namespace {

using Page = CDmrCommonPage1Dlg;

// Each test writes its starting values into the radio image, passes Open a lambda that acts as the
// user on the open dialog, and checks the image inside the lambda or after it. The lambda must
// close the dialog itself, with Ok or Cancel; checks placed before that call prove what was stored
// while the dialog was still open.
class DmrCommonPage1Test : public DmrCommonFixture {
protected:
    // Leaves all five call keys without a contact (0xFFFF), so a test sees only the keys it sets
    // itself.
    void SetUp() override {
        DmrCommonFixture::SetUp();
        // The flag is a global and outlives a test. It is cleared here and again in TearDown
        // because a test that ends with Over Write ticked would otherwise enable the radio ID for
        // whatever runs next.
        g_RadioIdOverwrite = 0;
        for (int k = 1; k <= 5; ++k)
            SetCallKey(k, 0xFFFF);
    }
    void TearDown() override {
        g_RadioIdOverwrite = 0;
        DmrCommonFixture::TearDown();
    }
};

TEST_F(DmrCommonPage1Test, EachCallKeyOffersTheCallTypesOfItsContact) {
    const struct {
        // Counted from 0 as stored; 0xFFFF means that the key has no contact.
        std::uint32_t contact;
        std::uint32_t type; // of contact 0
        std::vector<std::string> items;
        bool enabled;
    } cases[] = {
        {0, kPrivate, {"Private Call", "Call Alert"}, true},
        {0, kGroup, {"Group Call"}, true},
        {0xFFFF, kPrivate, {}, false},
    };
    for (const auto& c : cases) {
        // The item count is 2, 1 or 0 in the three cases, so it is enough to tell which one
        // failed.
        SCOPED_TRACE(c.items.size());
        SetContact(0, c.type);
        // The arguments are the key, its contact and its stored call type. Type 1 is kept even for
        // the group contact, whose list has a single row.
        SetCallKey(1, c.contact, 1);
        Open([&](CDmrCommonDlg& d) {
            CWnd* type = d.Page1()->GetDlgItem(2104);
            EXPECT_EQ(Items(type), c.items);
            EXPECT_EQ(Enabled(d.Page1(), 2104), c.enabled);
            // The field counts contacts from 1, so stored contact 0 reads "1", while 0xFFFF reads
            // "-".
            EXPECT_EQ(Text(d.Page1(), 2304), c.contact == 0xFFFF ? "-" : "1");
            Cancel(d);
        });
    }
    // The stored type selects the row of its key: Call Alert is key 1.
    SetContact(0, kPrivate);
    SetCallKey(1, 0, 1);
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(GetComboSelText(static_cast<CComboBox*>(d.Page1()->GetDlgItem(2104))), "Call Alert");
        Cancel(d);
    });
}

TEST_F(DmrCommonPage1Test, AnotherContactRefillsTheCallTypesAndStoresThePageAtOnce) {
    SetContact(0, kPrivate, 11, "ALPHA");
    SetContact(1, kGroup, 12, "BRAVO");
    // Key 2 starts as Call Alert (type 1) to a private contact. The group contact chosen below has
    // no such row, so the type has to fall back to row 0 and be stored as 0.
    SetCallKey(2, 0, 1);
    SetDmrCommonRadioId(Image(), 77);
    Open([&](CDmrCommonDlg& d) {
        Page* page = d.Page1();
        // The text is only put into the edit and the page is not closed. Finding 4321 in place of
        // 77 in the image later shows that choosing a contact stores the whole page and not just
        // the contact.
        page->GetDlgItem(Page::kRadioId)->SetWindowText("4321");
        OpenChooser(page, 2305, [&](CDialog& popup) {
            EXPECT_EQ(popup.GetWindowText(), "Contact No. (Call 2)");
            // A row is the number from 1 padded to three characters, a colon and the name padded
            // to eight: "2" with two blanks, "BRAVO" with three.
            ChooseRow(popup, "2  :BRAVO   ");
        });
        EXPECT_EQ(Text(page, 2305), "2");
        EXPECT_EQ(Items(page->GetDlgItem(2105)), (std::vector<std::string>{"Group Call"}));
        EXPECT_EQ(static_cast<CComboBox*>(page->GetDlgItem(2105))->GetCurSel(), 0);
        // In the copy before OK: the contact, its type and the rest of the page.
        EXPECT_EQ(CallKeyContact(2), 1U);
        EXPECT_EQ(GetDmrCommonCall2Type(Image()), 0U);
        EXPECT_EQ(GetDmrCommonRadioId(Image()), 4321U);
        Cancel(d);
    });
}

// Only contacts 0, 5 and 9 may appear. Contact 1 drops out for its All Call type, contact 2 for ID
// 0 and contact 3 for the erased ID 0xFFFFFFFF. The nine-letter name is cut to eight characters,
// and an empty name is listed as eight blanks.
TEST_F(DmrCommonPage1Test, TheContactChooserListsGroupAndPrivateContactsByNumberAndName) {
    SetContact(0, kGroup, 5, "FIRST");
    SetContact(1, kAllCall, 16777215, "EVERYONE");
    SetContact(2, kPrivate, 0, "NOID");
    SetContact(3, kPrivate, 0xFFFFFFFF, "BLANK");
    SetContact(5, kPrivate, 300, "LONGNAME9");
    SetContact(9, kGroup, 301, "");
    SetCallKey(1, 5, 0);
    Open([&](CDmrCommonDlg& d) {
        // Enter on the field opens it, as a click does (the focus moved
        // without a click, which would open it already).
        d.Page1()->GetDlgItem(2304)->SetFocus();
        UserInput::ProcessEvents();
        // The expectation comes before the key press because the popup is modal: by the time the
        // Key call returns, the handler has already run and closed it.
        modal.Expect(CPopupDlg::IDD, [&](CDialog& popup) {
            EXPECT_EQ(ListItems(popup),
                      (std::vector<std::string>{"Disable", "1  :FIRST   ", "6  :LONGNAME", "10 :        "}));
            auto* list = static_cast<CListBox*>(popup.GetDlgItem(CPopupDlg::kListId));
            // Rows do not follow contact numbers, since some contacts are left out: contact 5 sits
            // in row 2, after "Disable" and contact 0.
            EXPECT_EQ(list->GetCurSel(), 2) << "the current contact";
            ChooseRow(popup, "Disable");
        });
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(Text(d.Page1(), 2304), "-");
        // "Disable" stores 0xFFFF at once, which also empties and disables the call type list of
        // the key.
        EXPECT_EQ(CallKeyContact(1), 0xFFFFU);
        EXPECT_TRUE(Items(d.Page1()->GetDlgItem(2104)).empty());
        EXPECT_FALSE(Enabled(d.Page1(), 2104));
        Cancel(d);
    });
}

// A text message applies to a call of type 2 on a radio with a text display.
TEST_F(DmrCommonPage1Test, TheTextMessageChooserListsTheMessagesByNumberAndText) {
    // This byte holds the display type; 6 is one of the values for which the text message column
    // is shown.
    Byte(119213) = 6;
    SetContact(0, kGroup, 9, "TEAM");
    SetCallKey(1, 0, 2);
    const std::uint16_t hello[] = {'H', 'E', 'L', 'L', 'O'};
    // The message index counts from 0, so message 2 is listed and shown as "3" but stored as 2.
    SetTextMessage(Image(), 2, hello, 5);
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(Text(d.Page1(), 2314), "") << "an erased message number shows blank";
        EXPECT_TRUE(Enabled(d.Page1(), 2314));
        EXPECT_FALSE(Enabled(d.Page1(), 2315)) << "call key 2 has no contact";
        OpenChooser(d.Page1(), 2314, [&](CDialog& popup) {
            EXPECT_EQ(popup.GetWindowText(), "Text Message (Call 1)");
            const std::vector<std::string> items = ListItems(popup);
            // An ASSERT, because items[2] is read next. Unlike the contact chooser, this list has
            // no "Disable" row in front, so row 2 is message 2.
            ASSERT_EQ(items.size(), 24U);
            // The text is padded to 32 characters: 5 for HELLO and 27 blanks.
            EXPECT_EQ(items[2], "3  :HELLO" + std::string(27, ' '));
            ChooseRow(popup, items[2]);
        });
        EXPECT_EQ(Text(d.Page1(), 2314), "3");
        EXPECT_EQ(GetDmrCommonCall1TextMessage(Image()), 2U) << "stored at once";
        Cancel(d);
    });
}

// OK also writes the settings the page keeps hidden, so a value outside the range is replaced
// although the user never sees the field.
TEST_F(DmrCommonPage1Test, OkBringsTheHiddenSettingsIntoTheirRanges) {
    const struct {
        const char* name;
        std::size_t offset;
        // True for a setting of two bytes, low byte first; false for a single byte.
        bool word;
        std::uint32_t stored, expected;
    } cases[] = {
        {"TMS UDP port 80", kDmrCommon + 48, true, 80, 5007},
        {"CAI network 0", kDmrCommon + 44, false, 0, 1},
        {"CAI group network 10", kDmrCommon + 45, false, 10, 225},
        {"Max TX PDU size 299", kDmrCommon + 46, true, 299, 500},
    };
    for (const auto& c : cases) {
        // For example 299 is 0x012B, so 0x2B goes to the offset and 0x01 to the byte after it.
        Byte(c.offset) = static_cast<std::uint8_t>(c.stored);
        if (c.word)
            Byte(c.offset + 1) = static_cast<std::uint8_t>(c.stored >> 8);
    }
    Open([&](CDmrCommonDlg& d) {
        // Port 80 is not accepted, so the field loads empty, and OK then stores 5007 in its place.
        EXPECT_EQ(Text(d.Page1(), Page::kTmsUdpPort), "");
        EXPECT_FALSE(Shown(d.Page1(), Page::kTmsUdpPort));
        Ok(d);
    });
    for (const auto& c : cases)
        EXPECT_EQ(c.word ? Word(c.offset) : Byte(c.offset), c.expected) << c.name;
}

// The boxes are inverted: a set bit loads as unticked, and ticking the box clears the bit.
TEST_F(DmrCommonPage1Test, TheElevenSwitchesStoreZeroWhenTicked) {
    // Bit of the flags dword at 242564, or of byte 242599 for the menus.
    const struct {
        int id;
        // The first four boxes lie in the upper half of the dword. Offset 6, bit 5 is byte 242566
        // and so bit 16 + 5 = 21 of the dword; offset 7, bit 0 is bit 24.
        std::size_t byte;
        int bit;
    } boxes[] = {
        {2201, kDmrCommon + 6, 5},  {2203, kDmrCommon + 6, 6},  {2202, kDmrCommon + 6, 7},
        {2204, kDmrCommon + 7, 0},  {2205, kDmrCommon + 39, 0}, {2206, kDmrCommon + 39, 1},
        {2207, kDmrCommon + 39, 2}, {2208, kDmrCommon + 39, 3}, {2209, kDmrCommon + 39, 4},
        {2210, kDmrCommon + 39, 5}, {2211, kDmrCommon + 39, 6},
    };
    // Each bit is set first so that each box must load unticked. The OR keeps the bits of the
    // other boxes in the same byte.
    for (const auto& box : boxes)
        Byte(box.byte) |= static_cast<std::uint8_t>(1 << box.bit);
    Open([&](CDmrCommonDlg& d) {
        for (const auto& box : boxes) {
            EXPECT_EQ(d.Page1()->IsDlgButtonChecked(box.id), BST_UNCHECKED) << box.id;
            d.Page1()->CheckDlgButton(box.id, BST_CHECKED);
        }
        Ok(d);
    });
    // The shift binds tighter than the mask, so this moves the bit of the box down to bit 0 and
    // then isolates it.
    for (const auto& box : boxes)
        EXPECT_EQ(Byte(box.byte) >> box.bit & 1, 0) << box.id;
    EXPECT_EQ(Byte(242566) & 0x20, 0) << "Private Call ticked: bit 21 of the dword at 242564";
    // The second round goes the other way: the cleared bit must load as a tick, and removing the
    // tick must set the bit again.
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(d.Page1()->IsDlgButtonChecked(Page::kPrivateCall), BST_CHECKED);
        d.Page1()->CheckDlgButton(Page::kPrivateCall, BST_UNCHECKED);
        Ok(d);
    });
    EXPECT_EQ(Byte(242566) & 0x20, 0x20);
}

// A number typed and stored before the field was left is brought into the
// field's range as leaving it would; an empty field stores 0.
TEST_F(DmrCommonPage1Test, TypedIdsAreStoredWithinTheirRanges) {
    const struct {
        int edit;
        std::uint32_t stored;
        // A stored 0 is shown as an empty field, not as "0".
        const char* shown;
        const char* typed;
        // Too large a number becomes the highest value (20000000 gives 16776415, 99999 gives
        // 65535), and a typed radio ID of 0 becomes 1. Text without a digit, such as "-", leaves
        // the stored 1234 alone.
        std::uint32_t expected;
    } cases[] = {
        {Page::kRadioId, 0, "", "", 0},
        {Page::kRadioId, 1234, "1234", "20000000", 16776415},
        {Page::kRadioId, 1234, "1234", "0", 1},
        {Page::kRadioId, 1234, "1234", "-", 1234},
        {Page::kGatewayId, 0, "", "99999", 65535},
        {Page::kGatewayId, 5, "5", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.edit == Page::kRadioId)
            SetDmrCommonRadioId(Image(), c.stored);
        else
            SetDmrCommonGatewayId(Image(), c.stored);
        Open([&](CDmrCommonDlg& d) {
            EXPECT_EQ(Text(d.Page1(), c.edit), c.shown);
            // Over Write is off here, which leaves the radio ID edit disabled. SetWindowText still
            // reaches it, where simulated typing would not.
            d.Page1()->GetDlgItem(c.edit)->SetWindowText(c.typed);
            Ok(d);
        });
        EXPECT_EQ(c.edit == Page::kRadioId ? GetDmrCommonRadioId(Image()) : GetDmrCommonGatewayId(Image()),
                  c.expected);
    }
}

TEST_F(DmrCommonPage1Test, OverWriteEnablesTheRadioIdAndComesBackTicked) {
    Open([&](CDmrCommonDlg& d) {
        EXPECT_FALSE(Enabled(d.Page1(), Page::kRadioId));
        UserInput::Click(d.Page1()->GetDlgItem(Page::kOverWrite));
        EXPECT_TRUE(Enabled(d.Page1(), Page::kRadioId));
        Ok(d);
    });
    // OK copies the tick into the global, and the next dialog reads it from there.
    EXPECT_EQ(g_RadioIdOverwrite, 1);
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(d.Page1()->IsDlgButtonChecked(Page::kOverWrite), BST_CHECKED);
        UserInput::Click(d.Page1()->GetDlgItem(Page::kOverWrite));
        EXPECT_EQ(g_RadioIdOverwrite, 1) << "the flag follows the box only at OK";
        Cancel(d);
    });
    // Cancel drops the untick made by the second click.
    EXPECT_EQ(g_RadioIdOverwrite, 1);
}

TEST_F(DmrCommonPage1Test, TheTextMessageColumnShowsOnlyWithATextDisplay) {
    // Type 3 is hidden between the shown types 2 and 5, so the condition is a set of values and
    // not a threshold.
    const struct {
        int displayType;
        bool shown;
    } cases[] = {{0, false}, {2, true}, {3, false}, {5, true}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayType);
        Byte(119213) = static_cast<std::uint8_t>(c.displayType);
        Open([&](CDmrCommonDlg& d) {
            for (int id : {2020, 2314, 2315, 2316})
                EXPECT_EQ(Shown(d.Page1(), id), c.shown) << id;
            // These controls stay hidden for each display type tried, also when the text message
            // column is shown.
            for (int id : {2307, 2317, 2308, 2318, 2205, 2113})
                EXPECT_FALSE(Shown(d.Page1(), id)) << id;
            Cancel(d);
        });
    }
}

// The contact fields only open their chooser, yet read as input fields:
// black on white, the arrow over them (the radio ID edit keeps its text
// cursor) and no caret once they have the focus.
TEST_F(DmrCommonPage1Test, TheContactFieldsLookLikeInputWithTheArrowAndNoCaret) {
    // Sends the widget an enter event as if the mouse had just moved onto it, so that a cursor
    // chosen on entry is in place before its shape is read. No real mouse movement is needed.
    auto cursorOver = [](CWnd* control) {
        QWidget* widget = control->GetWidget();
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(widget, &enter);
        return widget->cursor().shape();
    };
    Open([&](CDmrCommonDlg& d) {
        Page* page = d.Page1();
        for (int id : {2304, 2305, 2306}) {
            CWnd* field = page->GetDlgItem(id);
            EXPECT_EQ(cursorOver(field), Qt::ArrowCursor) << id;
            field->GetWidget()->repaint();
            // The sampled pixel lies near the top left corner, to hit the background and not the
            // text.
            EXPECT_EQ(field->GetWidget()->grab().toImage().pixelColor(3, 3), QColor(Qt::white)) << id;
            field->SetFocus(); // a click would open the chooser
            UserInput::ProcessEvents();
            EXPECT_FALSE(ShowsCaret(field->GetWidget())) << id;
        }
        // The counterpart to the arrow checks: it proves that cursorOver can tell the shapes
        // apart.
        EXPECT_EQ(cursorOver(page->GetDlgItem(Page::kRadioId)), Qt::IBeamCursor);
        Cancel(d);
    });
}

} // namespace
