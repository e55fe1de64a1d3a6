// The 2-Tone System screen as the main frame opens it: the floating screen
// with the system, encode and decode lists as its panes, editing the copy it
// was given, storing every list on OK and nothing on Cancel, and rows dragged
// from the encode and decode lists onto the system list.
#include "TwoToneSystemFixture.h"

#include "ImageRoundTrip.h"
#include "platform/win/testing/Screenshot.h"
#include "signalling/C2ToneSystemView2.h"
#include "signalling/C2ToneSystemView3.h"
#include "signalling/ToneDragState.h"
#include "signalling/TwoToneListOptionTables.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/CHelpFrameWnd.h"
#include "ui/floating/FloatingScreens.h"

#include <QTest>

namespace {

// Opens the whole 2-tone system screen with its three lists and button bar as panes and works on
// it as a user would. SetUp registers a view class for each pane, which must happen before the
// screen is shown, and TearDown takes the registrations back. Run hooks the modal screen, hands
// the test the screen and its system list, and cancels if the test has not ended it. The tests
// check the image after OK or Cancel, and Drag carries rows between panes by mouse events.
class TwoToneSystemScreenTest : public TwoToneSystemFixture {
protected:
    void SetUp() override {
        TwoToneSystemFixture::SetUp();
        BuildTwoToneListTables();
        RegisterFloatingPaneView(kTwoToneSystemScreen, 0, RUNTIME_CLASS(C2ToneSystemView1));
        RegisterFloatingPaneView(kTwoToneSystemScreen, 1, RUNTIME_CLASS(C2ToneSystemView2));
        RegisterFloatingPaneView(kTwoToneSystemScreen, 2, RUNTIME_CLASS(C2ToneSystemView3));
        RegisterFloatingPaneView(kTwoToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
    }
    void TearDown() override {
        for (int pane = 0; pane <= 2; ++pane)
            RegisterFloatingPaneView(kTwoToneSystemScreen, pane, nullptr);
        RegisterFloatingPaneView(kTwoToneSystemScreen, 3, nullptr);
        TwoToneSystemFixture::TearDown();
    }
    static CWnd* Bar(CDialogDmy& screen) { return screen.Frame().GetPaneView(3); }
    static CWnd* BarButton(CDialogDmy& screen, int id) { return Bar(screen)->GetDlgItem(id); }
    static ToneListView& List(CDialogDmy& screen, int pane) {
        // The cast is dereferenced unchecked, so the pane has to be one of the lists, 0 to 2, and
        // not the button bar in pane 3.
        return *dynamic_cast<ToneListView*>(screen.Frame().GetPaneView(pane));
    }
    // Selects the rows of the source list, presses on the first one's
    // number and releases over a cell of the target list, as a user drags.
    static void Drag(ToneListView& source, const std::vector<int>& entries, ToneListView& target, long row,
                     long column) {
        CVSFlexGrid* grid = source.Grid();
        UserInput::Focus(grid);
        grid->SetRow(kFixed + entries.front() - 1);
        grid->SetCol(0);
        // Clears the selection flags of every row below the first, so rows selected earlier do not
        // travel along with the requested entries.
        for (long r = 1; r < grid->GetRows(); ++r)
            grid->SetIsSelected(r, FALSE);
        for (int entry : entries)
            grid->SetIsSelected(kFixed + entry - 1, TRUE);
        // The target cell is scrolled into view before its rectangle is read; the drop point below
        // depends on where the cell then lies.
        target.Grid()->ShowCell(row, column);
        FlexGrid* from = grid->GetControl();
        FlexGrid* to = target.Grid()->GetControl();
        const QPoint start = from->CellRect(static_cast<int>(kFixed + entries.front() - 1), 0).center();
        QTest::mouseMove(from->viewport(), start);
        QTest::mousePress(from->viewport(), Qt::LeftButton, {}, start);
        // While the button is down, the mouse events belong to the widget that was pressed. The
        // drop point is therefore converted through screen coordinates into those of the source
        // grid, even though it lies over the target.
        const QPoint drop = from->viewport()->mapFromGlobal(to->viewport()->mapToGlobal(
            to->CellRect(static_cast<int>(row), static_cast<int>(column)).center()));
        // The move with the button held comes before the release, so the source list sees a drag
        // and not a plain click.
        QTest::mouseMove(from->viewport(), drop);
        QTest::mouseRelease(from->viewport(), Qt::LeftButton, {}, drop);
        UserInput::ProcessEvents();
    }
    // Opens the screen on the image; work acts on it and its system list and
    // ends it.
    INT_PTR Run(const std::function<void(CDialogDmy&, C2ToneSystemView1&)>& work) {
        // Registered before the screen is shown, because ShowTwoToneSystemScreen returns after the
        // screen has ended.
        modal.Expect(CDialogDmy::IDD, [&](CDialog& dialog) {
            auto& screen = static_cast<CDialogDmy&>(dialog);
            UserInput::ProcessEvents();
            auto* list = dynamic_cast<C2ToneSystemView1*>(screen.Frame().GetPaneView(0));
            ASSERT_NE(list, nullptr);
            // Lets the fixture's helpers, such as GoTo and Grid, act on the list inside the screen
            // instead of one opened by Open.
            view = list;
            work(screen, *list);
            // A callback that merely looks at the screen need not close it. Without this step the
            // modal call would not return.
            if (!screen.HasEnded())
                screen.OnCancel();
        });
        const INT_PTR result = ShowTwoToneSystemScreen(Image());
        // The list belonged to the screen that has now closed, so the pointer is dropped before
        // TearDown runs.
        view = nullptr;
        return result;
    }
};

TEST_F(TwoToneSystemScreenTest, TheListEditsTheScreensCopyOkStoresEveryListAndCancelNothing) {
    // Bit 17 is bit 1 of byte 2. With 0xFF it starts set, which this column shows as checked, and
    // Space clears it.
    SetByte(1, 2, 0xFF);
    const INT_PTR cancelled = Run([&](CDialogDmy& screen, C2ToneSystemView1& list) {
        EXPECT_EQ(list.Image(), Image()) << "the list takes the screen's copy";
        EXPECT_EQ(screen.GetWindowText(), "2-Tone System");
        EXPECT_EQ(list.Grid()->GetTextMatrix(kFixed, 3), " ");
        GoTo(1, 3);
        UserInput::Key(Qt::Key_Space);
        EXPECT_TRUE(Bit(1, 17) == false) << "stored in the copy at once";
    });
    EXPECT_EQ(cancelled, IDCANCEL);

    // New contents replace those of the cancelled run, so the OK below starts from a full image of
    // sample values.
    FillSampleImage(Image(), SampleImage::Random, 5);
    const std::vector<ByteChange> changes = RoundTripChanges(Image(), [&](RadioDataImage*) {
        EXPECT_EQ(Run([](CDialogDmy& screen, C2ToneSystemView1&) {
                      UserInput::Click(BarButton(screen, C5ToneSystemView4::kOkButton));
                  }),
                  IDOK);
    });
    // The store rules touch only the channel switch of a system, the default
    // name slots of encode and decode entries 1-8, and a lit decode LED
    // without a colour (made red).
    for (const ByteChange& change : changes) {
        // Systems start at 192448, encode entries at 192704 and decode entries at 192960, in
        // records of 16 bytes. A change at 192467, for example, is 19 bytes in: 19 % 16 is 3, the
        // channel switch byte of system 2.
        const std::size_t offset = change.offset;
        if (offset < 192704) {
            EXPECT_EQ((offset - 192448) % 16, 3U) << "only a channel switch byte, at " << offset;
            // The two low bits hold the switch, and a corrected value must come out as 2.
            EXPECT_EQ(change.after & 3, 2) << offset;
        } else if (offset < 192960) {
            // 16 * 8 limits the changes to the first eight encode entries, within which bytes 4
            // and 5 may differ.
            EXPECT_LT(offset, 192704U + 16 * 8) << offset;
            EXPECT_TRUE((offset - 192704) % 16 == 4 || (offset - 192704) % 16 == 5) << offset;
        } else {
            EXPECT_LT(offset, 192960U + 16 * 8) << offset;
            const std::size_t field = (offset - 192960) % 16;
            // Byte 4 may change in one way, from 0 to 1; bytes 8 and 9 are the name slots.
            EXPECT_TRUE(field == 8 || field == 9 || (field == 4 && change.before == 0 && change.after == 1))
                << offset;
        }
    }
}

// The bar of the floating screens: no Relation on this screen, and its
// Cancel ends the screen as Cancel.
TEST_F(TwoToneSystemScreenTest, TheBarHasNoRelationAndItsCancelEndsTheScreen) {
    const INT_PTR result = Run([&](CDialogDmy& screen, C2ToneSystemView1&) {
        ASSERT_NE(Bar(screen), nullptr);
        EXPECT_FALSE(BarButton(screen, C5ToneSystemView4::kRelationButton)->IsWindowVisible());
        // Something is edited first, so that the focus check covers a grid that has just been
        // used.
        GoTo(2, 3);
        UserInput::Key(Qt::Key_Space);
        CWnd* focus = CWnd::GetFocus();
        EXPECT_TRUE(focus && focus->GetSafeHwnd() == Grid()->GetSafeHwnd())
            << "the bar leaves the focus alone";
        UserInput::Click(BarButton(screen, C5ToneSystemView4::kCancelButton));
        // Because the button has already ended the screen, Run does not cancel again, and IDCANCEL
        // comes from the bar.
        EXPECT_TRUE(screen.HasEnded());
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(TwoToneSystemScreenTest, DecodeRowsDraggedOntoASystemBecomeItsMembersAndEncodeRowsItsCallCodes) {
    // In bytes 14 and 15 a set bit means "not a member", so 0xFF starts with no members. Call code
    // 0 differs from the 2 expected later, which makes the drop visible.
    for (int system = 1; system <= 8; ++system) {
        SetByte(system, 14, 0xFF);
        SetByte(system, 15, 0xFF);
        SetByte(system, 0, 0);
    }
    Run([&](CDialogDmy& screen, C2ToneSystemView1& systems) {
        // Row kFixed + 2 is system 3, as the first system sits on row kFixed.
        Drag(List(screen, 2), {2, 5}, systems, kFixed + 2, C2ToneSystemView1::kFirstDecodeColumn);
        const TwoToneDragState& drag = GetTwoToneDragState();
        EXPECT_EQ(drag.state, kToneDragNone) << "the drag ended";
        std::vector<int> numbers(std::begin(drag.numbers), std::end(drag.numbers));
        // Entry n is kept in slot n - 1, and 0xFF marks a slot without a row. Dragging entries 2
        // and 5 therefore fills slots 1 and 4.
        std::vector<int> expected(16, 0xFF);
        expected[1] = 2;
        expected[4] = 5;
        EXPECT_EQ(numbers, expected) << "the numbers stay after the drag";
        // Bit 8 * 14 + 1 is bit 1 of byte 14, which belongs to decode entry 2. Cleared means
        // member, and the bit of entry 1 must stay set.
        EXPECT_FALSE(Bit(3, 8 * 14 + 1)) << "decode 2 is a member of system 3";
        EXPECT_FALSE(Bit(3, 8 * 14 + 4)) << "decode 5 is a member of system 3";
        EXPECT_TRUE(Bit(3, 8 * 14 + 0));

        // The call code is stored counting from 0, so encode entry 3 becomes 2.
        Drag(List(screen, 1), {3}, systems, kFixed, C2ToneSystemView1::kCallCodeColumn);
        EXPECT_EQ(Byte(1, 0), 2) << "encode entry 3 is the call code of system 1";
        const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
        Drag(List(screen, 1), {1, 2}, List(screen, 1), kFixed + 4, 2);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes))
            << "encode rows dropped on the encode list change nothing";
    });
}

TEST_F(TwoToneSystemScreenTest, Screenshot) {
    SetByte(1, 0, 2);
    Run([&](CDialogDmy& screen, C2ToneSystemView1&) {
        EXPECT_TRUE(Screenshot::Save(&screen, ::testing::TempDir() + "/two-tone-system-screen.png"));
    });
}

} // namespace
