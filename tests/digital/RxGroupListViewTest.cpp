// Digital > Contact List, the RX group grid: members typed, picked and
// dropped from the contact grid, deleted, the groups paged with F2 and F4;
// and the print of both views.
#include "ContactListFixture.h"

#include "platform/grid/FlexGrid.h"

#include <QTest>

namespace {

constexpr long kMember = 1, kName = 2;
// Groups lie one after another from this offset, 32 bytes each, as sixteen two-byte slots. A slot
// holds the contact number less one, so contact 5 is stored as 4. Slot 1 of group 3 is at 214912 +
// 32 * 2 + 2 = 214978.
constexpr std::size_t kGroupBase = 214912;

class RxGroupListViewTest : public ContactListFixture {
protected:
    // Contacts 1 to 33 are made group contacts first, then 9 and 10 are overwritten with other
    // kinds. The tests thus have a private contact, an All Call contact, one group contact past
    // the list's 32 and, with 40, a number that is not set here.
    void SetUp() override {
        ContactListFixture::SetUp();
        for (int n = 1; n <= 33; ++n)
            SetContactNumber(n, kGroup, 100 + static_cast<std::uint32_t>(n), "C" + std::to_string(n));
        SetContactNumber(9, kPrivate, 100);
        SetContactNumber(10, kAllCall, 100);
    }
    // Pages forward until the group shows. Paging wraps from 16 to 1, so a number from 1 to 16 is
    // reached from wherever the view stands; another number would keep the loop running.
    static void ShowGroup(CRxGroupListView& view, int group) {
        while (view.CurrentGroup() != group)
            view.NextGroup();
    }
    // Presses on the "No." cell of the first selected contact row and
    // releases over the row of the RX grid, as a user drags.
    static void Drag(CDialogDmy& d, const std::vector<long>& rows, long targetRow) {
        // The test's narrow screen has no room beside the screen for the
        // related-items window, which then lies over the RX grid.
        if (CWnd* related = d.RelatedWindow())
            related->ShowWindow(SW_HIDE);
        CVSFlexGrid* contacts = Contacts(d).Grid();
        // The selection is made before the press, so that the drag carries all the rows. The press
        // lands on the first of them, so the list must not be empty.
        SelectRows(contacts, rows, 0);
        FlexGrid* source = contacts->GetControl();
        FlexGrid* target = Groups(d).Grid()->GetControl();
        const QPoint start = source->CellRect(static_cast<int>(rows.front()), 0).center();
        QTest::mouseMove(source->viewport(), start);
        QTest::mousePress(source->viewport(), Qt::LeftButton, {}, start);
        // Each viewport has its own coordinates, so the target cell's centre goes through screen
        // coordinates into those of the source. Move and release are sent to the source too,
        // because the widget that took the press keeps the mouse until the button is released.
        const QPoint drop = source->viewport()->mapFromGlobal(
            target->viewport()->mapToGlobal(target->CellRect(static_cast<int>(targetRow), 1).center()));
        QTest::mouseMove(source->viewport(), drop);
        QTest::mouseRelease(source->viewport(), Qt::LeftButton, {}, drop);
    }
};

TEST_F(RxGroupListViewTest, TypedMembersMustBeNewGroupContactsOfTheList) {
    const struct {
        const char* typed;
        std::uint16_t stored;
        const char* shown;
    } cases[] = {
        {"5", 4, "5"},       // a group contact
        {"7", kEmpty, " "},  // already in the group (slot 5): refused, the slot stays empty
        {"33", kEmpty, " "}, // a group contact, but beyond the list's 32
        {"9", kEmpty, " "},  // private
        {"10", kEmpty, " "}, // All Call
        {"40", kEmpty, " "}, // no contact
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a group whose one member is contact 7 in slot 5. Without the
        // reset, a contact accepted in one case would count as a duplicate in the next.
        for (int k = 0; k < 16; ++k)
            SetSlot(3, k, kEmpty);
        SetSlot(3, 5, 6);
        OpenScreen([&](CDialogDmy& d) {
            CRxGroupListView& view = Groups(d);
            ShowGroup(view, 3);
            TypeInto(view.Grid(), 2, kMember, c.typed);
            EXPECT_EQ(view.Grid()->GetTextMatrix(2, kMember), c.shown);
            if (c.stored != kEmpty) {
                EXPECT_EQ(view.Grid()->GetTextMatrix(2, kName), "C5      ");
            }
            PressOk(d);
        });
        // Read at the raw offset rather than through Slot, which pins the layout as well: grid row
        // 2 is slot 1, the second word of the group.
        EXPECT_EQ(Word(kGroupBase + 32 * 2 + 2), c.stored);
        EXPECT_EQ(Slot(3, 5), 6) << "the other member stays";
    }
}

TEST_F(RxGroupListViewTest, DroppedContactsFillTheSlotsFromTheDropRow) {
    SetSlot(2, 0, 2); // contact 3 is in the group
    SetSlot(2, 7, 20);
    OpenScreen([&](CDialogDmy& d) {
        ShowGroup(Groups(d), 2);
        // Contacts 2, 3 and 4 are aimed at rows 7, 8 and 9, but the column ends at row 8. Contact
        // 2 takes slot 6, 3 meets slot 7 and is refused as a duplicate, and 4 does not run on into
        // slot 8, the top of the second column.
        Drag(d, {2, 3, 4}, 7);
        EXPECT_EQ(Groups(d).Grid()->GetTextMatrix(7, kMember), "2");
        EXPECT_EQ(Groups(d).Grid()->GetTextMatrix(8, kMember), "21");
        PressOk(d);
    });
    EXPECT_EQ(Slot(2, 6), 1);
    EXPECT_EQ(Slot(2, 7), 20) << "the duplicate 3 leaves its slot alone";
    EXPECT_EQ(Slot(2, 8), kEmpty) << "4 has no slot left";
}

TEST_F(RxGroupListViewTest, DeletingARowMovesTheMembersBelowUp) {
    for (int k = 0; k < 16; ++k) // contacts 11-26
        SetSlot(4, k, static_cast<std::uint16_t>(10 + k));
    OpenScreen([&](CDialogDmy& d) {
        CRxGroupListView& view = Groups(d);
        ShowGroup(view, 4);
        SelectRows(view.Grid(), {3}, 0);
        UserInput::Key(Qt::Key_Delete);
        EXPECT_EQ(view.Grid()->GetTextMatrix(3, kMember), "14");
        EXPECT_EQ(view.Grid()->GetTextMatrix(8, kMember), " ");
        PressOk(d);
    });
    // Row 3 is slot 2, which held 12. Slots 3 to 7 move up by one and slot 7 becomes empty, while
    // slots 8 to 15 keep 18 to 25: the shift stays within the column of eight.
    const std::uint16_t expected[16] = {10, 11, 13, 14, 15, 16, 17, kEmpty, 18, 19, 20, 21, 22, 23, 24, 25};
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(Slot(4, k), expected[k]) << k;
}

TEST_F(RxGroupListViewTest, F2AndF4PageTheGroupsRoundTheList) {
    OpenScreen([&](CDialogDmy& d) {
        CRxGroupListView& view = Groups(d);
        UserInput::Focus(view.Grid());
        UserInput::Key(Qt::Key_F4);
        EXPECT_EQ(view.CurrentGroup(), 16) << "F4 on group 1";
        UserInput::Key(Qt::Key_F2);
        EXPECT_EQ(view.CurrentGroup(), 1) << "F2 on group 16";
        // From the contact grid too: the screen pages the RX group list.
        UserInput::Focus(Contacts(d).Grid());
        UserInput::Key(Qt::Key_F2);
        EXPECT_EQ(view.CurrentGroup(), 2);
        PressCancel(d);
    });
}

TEST_F(RxGroupListViewTest, ThePickListOffersTheFreeGroupContacts) {
    SetSlot(1, 1, 3); // contact 4 in another slot
    OpenScreen([&](CDialogDmy& d) {
        CRxGroupListView& view = Groups(d);
        GoTo(view.Grid(), 1, kMember);
        // The expectation is set before Return is pressed, because that key opens the popup and
        // the handler has to be waiting for it.
        modal.Expect(CPopupDlg::IDD, [&](CDialog& popup) {
            const std::vector<std::string> items = ListItems(popup);
            ASSERT_FALSE(items.empty());
            EXPECT_EQ(items.front(), "Disable");
            // The blank after the digit ties the match to the whole contact number. Contact 4 is
            // missing as a member already, contact 9 as a private one.
            EXPECT_EQ(std::count_if(items.begin(), items.end(),
                                    [](const std::string& s) { return s.rfind("4 ", 0) == 0; }),
                      0);
            EXPECT_EQ(std::count_if(items.begin(), items.end(),
                                    [](const std::string& s) { return s.rfind("9 ", 0) == 0; }),
                      0);
            // Item 0 is "Disable" and contact 4 is left out, so items 1 to 5 are contacts 1, 2, 3,
            // 5 and 6. Contact 6 is then stored as 5 in slot 0.
            ChooseRow(popup, items[5]); // contact 6: 1, 2, 3, 5, 6
        });
        UserInput::Key(Qt::Key_Return);
        EXPECT_EQ(view.Grid()->GetTextMatrix(1, kMember), "6");
        PressOk(d);
    });
    EXPECT_EQ(Slot(1, 0), 5);
}

TEST_F(RxGroupListViewTest, ThePrintHoldsTwentyContactsOnOnePageAndTheGroupsOnTwo) {
    std::memset(Image()->bytes + kFirstContact, 0xFF, 8 * 128);
    for (int n = 1; n <= 20; ++n)
        SetContactNumber(n + 5, kGroup, 200);
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    CContactListView contacts(Image());
    std::string html;
    bool more = true;
    contacts.GetHtml(html, Image(), &more, true);
    EXPECT_FALSE(more);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes))
        << "printing the document gives no contact a tag number";
    const auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(html, "<td>"), 20u * 5u) << "20 rows of 5 cells, Play never printed";
    EXPECT_NE(html.find("[Contact List/RX Group List]"), std::string::npos);

    std::memset(Image()->bytes + kGroupBase, 0xFF, 32 * 32);
    CRxGroupListView groups(Image());
    std::string page1, page2;
    // Both calls go to the same view, the second carrying on where the first stopped, so their
    // order matters. A table holds four groups: three tables put groups 1 to 12 on the first page,
    // and one leaves 13 to 16 for the second.
    groups.GetHtml(page1, Image(), &more, true);
    EXPECT_TRUE(more);
    groups.GetHtml(page2, Image(), &more, true);
    EXPECT_FALSE(more);
    EXPECT_EQ(count(page1, "<table"), 3u);
    EXPECT_EQ(count(page2, "<table"), 1u);
    EXPECT_NE(page1.find("RX Group List"), std::string::npos) << "the caption row of the first block";
    EXPECT_EQ(page2.find("RX Group List"), std::string::npos);
    EXPECT_NE(page2.find("Group List No.16"), std::string::npos);
    // 8 * 4 * 2 is 64, the sixteen slots of each of the four groups on this page.
    EXPECT_EQ(count(page2, "<td>&nbsp;"), 8u * 4u * 2u) << "every member cell empty";
}

} // namespace
