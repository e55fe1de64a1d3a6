// The related-items window beside a settings dialog (the demonstration
// screen), and its table: where the window opens and how it follows the
// dialog, when it opens at all, its close box and the "Relation" button, and
// the keys of its table.
#include "DemoSettingsDlg.h"
#include "RelatedTestImage.h"

#include "platform/grid/FlexGrid.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "platform/win/windows/WindowPlacement.h"
#include "share/language/LanguageTable.h"
#include "share/program/XmlProfile.h"
#include "support/TempDir.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/related/CRelatedDlg.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Runs the demonstration settings dialog modally and checks the related-items window that it owns.
// A test hands its steps to Open, which runs them while the dialog is up and then clicks Cancel.
// Whether the window was open passes from one dialog to the next through the "Common" value of a
// profile in a temporary folder, so tests compare that value after Open returns. Image bytes are
// set before Open, and events are processed after a move, before the window's new place is read.
std::string ReadText(const std::string& path) {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty text and no error here.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts the group steps of F2 and F4.
class TestZonePane : public ZoneInformationPane {
public:
    int GetSelectedZone() override { return 0; }
    void SelectZone(int) override {}
    void TakePostedValue(WPARAM) override {}
    // The flag is kept along with the direction, so the test can tell both which way a key stepped
    // and with what argument.
    void SelectNextZone(int flag) override { steps.push_back("next " + std::to_string(flag)); }
    void SelectPreviousZone(int flag) override { steps.push_back("previous " + std::to_string(flag)); }
    std::vector<std::string> steps;
};

class RelatedWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // The dialog templates contain the grid control, so its class must be registered before a
        // dialog is created from them.
        CVSFlexGrid::RegisterControlClass();
        // The program's templates of the window and its table, and the demonstration screen.
        ResourceLoader::Install(ResourceScript::Parse(
            ReadText(HS_UI_TEST_DIR "/../../resources/hs730.rc") + ReadText(HS_UI_TEST_DIR "/printable.rc"),
            "hs730.rc + printable.rc", ResourceScript::IncludeFrom(HS_UI_TEST_DIR "/../../resources")));
        // The profile lies in the test's own folder, so the remembered open state does not leak
        // from one test to another.
        SetProfilePath(dir.File("HS730.xml"));
    }
    void TearDown() override {
        SetProfilePath("");
        // The source may hold a lambda that refers to a pane local to the finished test, so it
        // must be dropped before anything asks for the pane again.
        SetZoneInformationPaneSource({});
        WindowTest::TearDown();
    }
    // Opens the demonstration screen, lets work look at it, then closes it with Cancel.
    void Open(const std::function<void(CDemoSettingsDlg&)>& work) {
        CDemoSettingsDlg dialog(image.Image(), DemoSettings{});
        // The handler has to be in place before DoModal, which does not return until the dialog
        // ends.
        modal.Expect(CDemoSettingsDlg::kTemplateId, [&](CDialog& d) {
            work(static_cast<CDemoSettingsDlg&>(d));
            // Cancel is clicked even after a failed ASSERT in the steps, because that returns from
            // the steps' own lambda and not from this one. Without the click DoModal would keep
            // waiting.
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    static CRect Frame(CWnd* window) {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect;
    }
    // A dialog whose window was never created counts as not shown, the same as one whose window is
    // hidden.
    static bool Shown(CDemoSettingsDlg& dialog) {
        CRelatedDlg* window = dialog.related.Window();
        return window && window->IsWindowVisible();
    }
    // Reads "1" when the window was left open and "0" when it was left closed.
    std::string Common() { return GetProfileString("RelatedScreen", "Common"); }

    TempDir dir;
    RelatedTestImage image;
    // Built from the image, so it must stay declared after it: members are constructed in the
    // order of their declaration.
    TestRelatedItemsHost host{image.Image()};
};

TEST_F(RelatedWindowTest, OpensFlushAgainstTheDialogsRightEdgeAndFollowsIt) {
    Open([](CDemoSettingsDlg& dialog) {
        ASSERT_TRUE(Shown(dialog));
        CRelatedDlg* window = dialog.related.Window();
        const CRect opened = Frame(&dialog);
        // Room at the right on the test's narrow screen.
        const CRect area(GetWorkArea(dialog.GetSafeHwnd()));
        // Half the work area's width leaves the other half free at the right, so the side the
        // window takes does not depend on the size of the test's screen.
        dialog.MoveWindow(area.left, area.top + 10, area.Width() / 2, opened.Height());
        UserInput::ProcessEvents();
        const CRect owner = Frame(&dialog);
        CRect beside = Frame(window);
        EXPECT_EQ(beside.left, owner.right);
        EXPECT_EQ(beside.top, owner.top);
        EXPECT_EQ(beside.Height(), owner.Height());
        // Kept as the reference for the later moves: the window takes over the dialog's height but
        // not its width.
        const int width = beside.Width();
        EXPECT_GT(width, 200);

        dialog.MoveWindow(owner.left + 40, owner.top + 25, owner.Width(), owner.Height());
        UserInput::ProcessEvents();
        const CRect moved = Frame(&dialog);
        beside = Frame(window);
        EXPECT_EQ(beside.left, moved.right);
        EXPECT_EQ(beside.top, moved.top);
        EXPECT_EQ(beside.Width(), width) << "the window keeps its own width";

        // Against the work area's right edge, the window takes the left side.
        dialog.MoveWindow(area.right - owner.Width(), owner.top, owner.Width(), owner.Height());
        UserInput::ProcessEvents();
        const CRect right = Frame(&dialog);
        beside = Frame(window);
        EXPECT_EQ(beside.right, right.left);
        EXPECT_EQ(beside.Width(), width);

        // Resizing the window resizes its table to the new client area.
        window->MoveWindow(beside.left, beside.top, width + 60, beside.Height() - 50);
        UserInput::ProcessEvents();
        CRect client;
        window->GetClientRect(&client);
        CRect table;
        window->Pane().Grid().GetClientRect(&table);
        EXPECT_EQ(table.Width(), client.Width());
        EXPECT_EQ(table.Height(), client.Height());
        // Its own size again, which shows Cancel whole.
        dialog.MoveWindow(opened.left, opened.top, opened.Width(), opened.Height());
        UserInput::ProcessEvents();
    });
    // Closing the dialog while the window shows leaves it remembered as open. Nothing was stored
    // before, so the first opening also shows that a missing value counts as open.
    EXPECT_EQ(Common(), "1");
}

// Five dialogs are not needed to follow the state, four are: closed by the box, still closed,
// opened by the button, closed by the button. Each one starts from what the one before left in the
// profile.
TEST_F(RelatedWindowTest, ClosedByItsCloseBoxItStaysClosedUntilTheRelationButton) {
    Open([](CDemoSettingsDlg& dialog) {
        ASSERT_TRUE(Shown(dialog));
        dialog.related.Window()->GetWidget()->close(); // the close box
        UserInput::ProcessEvents();
        EXPECT_FALSE(Shown(dialog));
        EXPECT_NE(dialog.related.Window(), nullptr) << "hidden, not destroyed";
    });
    EXPECT_EQ(Common(), "0");
    Open([](CDemoSettingsDlg& dialog) { EXPECT_FALSE(Shown(dialog)); });
    EXPECT_EQ(Common(), "0") << "still closed for the dialog after that";
    Open([](CDemoSettingsDlg& dialog) {
        EXPECT_FALSE(Shown(dialog));
        // The button toggles: here it shows the hidden window, and in the last dialog the same
        // click hides it.
        UserInput::Click(dialog.GetDlgItem(CDemoSettingsDlg::kRelationButton));
        EXPECT_TRUE(Shown(dialog));
        // Placed by the owner's top, on the work area.
        const CRect owner = Frame(&dialog);
        const CRect beside = Frame(dialog.related.Window());
        const CRect area(GetWorkArea(dialog.GetSafeHwnd()));
        EXPECT_EQ(beside.top, owner.top);
        EXPECT_TRUE(beside.left >= area.left && beside.right <= area.right);
    });
    EXPECT_EQ(Common(), "1");
    Open([](CDemoSettingsDlg& dialog) {
        EXPECT_TRUE(Shown(dialog));
        UserInput::Click(dialog.GetDlgItem(CDemoSettingsDlg::kRelationButton));
        EXPECT_FALSE(Shown(dialog));
    });
    EXPECT_EQ(Common(), "0");
}

TEST_F(RelatedWindowTest, WithTheMainPaneHiddenNoDialogOpensIt) {
    host.shown = false;
    // The stored value says open, so the hidden main pane is what keeps the window away.
    WriteProfileInt("RelatedScreen", "Common", 1);
    Open([](CDemoSettingsDlg& dialog) {
        EXPECT_FALSE(Shown(dialog));
        EXPECT_EQ(dialog.related.ShowRelatedItems(3572101), 1) << "its table is filled all the same";
    });
    // Staying away because of the main pane must not be stored as the user having closed it.
    EXPECT_EQ(Common(), "1");
}

TEST_F(RelatedWindowTest, FocusChangesRefillTheTable) {
    image.SetByte(119318, 0xFE); // Lighting: Enable
    // The byte 20 shows as "10 sec", half its value.
    image.SetByte(120177, 20);   // Low Batt Alert Int.: 10 sec
    // Given in Hz and shown in MHz with five decimals: 146520000 becomes "146.52000".
    SetChannelRxFrequency(image.Image(), 2, 146520000);
    Open([](CDemoSettingsDlg& dialog) {
        CVSFlexGrid& grid = dialog.related.Window()->Pane().Grid();
        EXPECT_EQ(dialog.related.ShowRelatedItems(3572101), 1);
        EXPECT_EQ(grid.GetTextMatrix(1, 0), "Lighting");
        EXPECT_EQ(grid.GetTextMatrix(1, 1), "Enable");
        EXPECT_EQ(grid.GetTextMatrix(4, 0), "Low Batt Alert Int.");
        EXPECT_EQ(grid.GetTextMatrix(4, 1), "10 sec");
        // A page with a current channel tells the table first.
        dialog.related.Table()->SetCurrentChannel(2);
        EXPECT_EQ(dialog.related.ShowRelatedItems(3632101), 1);
        EXPECT_EQ(grid.GetTextMatrix(2, 0), "RX Freq");
        EXPECT_EQ(grid.GetTextMatrix(2, 1), "146.52000");
        // The demonstration screen's own settings have no related items.
        UserInput::Focus(dialog.GetDlgItem(2301));
        EXPECT_EQ(grid.GetTextMatrix(0, 0), "Name");
        EXPECT_EQ(grid.GetTextMatrix(0, 1), "Value");
        // Starts at 1 to pass over the header. Name and value are joined, so that one comparison
        // requires both cells to be empty.
        for (long row = 1; row < CRelatedItem::kGridRows; ++row)
            EXPECT_EQ(grid.GetTextMatrix(row, 0) + grid.GetTextMatrix(row, 1), "") << row;
    });
}

// A value longer than the column's first width widens the column: none
// shows cut, whatever the width of the window beside the dialog.
TEST_F(RelatedWindowTest, ALongValueWidensItsColumn) {
    image.SetByte(119203, 2); // band type 2: the finest channel steps
    Open([](CDemoSettingsDlg& dialog) {
        CVSFlexGrid& grid = dialog.related.Window()->Pane().Grid();
        // The channel and the cell state are set before the fill, since the rows are computed from
        // them when ShowRelatedItems runs.
        dialog.related.Table()->SetCurrentChannel(0);
        dialog.related.Table()->SetCellState(true);
        EXPECT_EQ(dialog.related.ShowRelatedItems(61341063), 1); // a channel's RX frequency
        EXPECT_EQ(grid.GetTextMatrix(3, 0), "CH Step");
        const std::string value = grid.GetTextMatrix(3, 1);
        EXPECT_EQ(value, "1.25/2.5/5/6.25 kHz");
        const FlexGrid* control = grid.GetControl();
        // Measured in the grid's own font, because the needed width changes with it; the 5 pixels
        // are room beside the text.
        const int need = QFontMetrics(control->font()).horizontalAdvance(QString::fromStdString(value)) + 5;
        EXPECT_GE(control->ColAxis().Pixels(1), need);
        // Column 0 is checked too: widening the value column must not take its width from the
        // names.
        EXPECT_GE(grid.GetProperty(120, {GridVariant(0L)}).ToLong(), 1995) << "never narrower than at first";
    });
}

TEST_F(RelatedWindowTest, TheTableIsAHeaderAnd16RowsOfNamesAndValuesFixedInItsWindow) {
    Open([](CDemoSettingsDlg& dialog) {
        CVSFlexGrid& grid = dialog.related.Window()->Pane().Grid();
        EXPECT_EQ(grid.GetRows(), 17);
        EXPECT_EQ(grid.GetCols(), 2);
        EXPECT_EQ(grid.GetFixedRows(), 1);
        EXPECT_EQ(grid.GetFixedCols(), 0);
        EXPECT_EQ(grid.GetProperty(120, {GridVariant(0L)}).ToLong(), 1995);
        EXPECT_EQ(grid.GetProperty(120, {GridVariant(1L)}).ToLong(), 1995);
        EXPECT_EQ(dialog.related.Window()->GetWindowText(), "Related Items");
        // The table stays at the top left of its window.
        CRelatedItem& table = dialog.related.Window()->Pane();
        // Asks for a place the table must not take; its corner has to stay at 0, 0 of the window
        // whatever is passed.
        table.MoveWindow(10, 12, 100, 100);
        CRect place;
        table.GetWindowRect(&place);
        // GetWindowRect gives screen coordinates, which must be made relative to the window before
        // they can be compared with its corner.
        dialog.related.Window()->ScreenToClient(&place);
        EXPECT_EQ(place.TopLeft(), CPoint(0, 0));
    });
}

TEST_F(RelatedWindowTest, EnterAndEscInTheTableCloseNothingAndF2F4StepTheGroup) {
    // Declared outside Open, so the pane outlives the dialog and its steps can be read afterwards.
    TestZonePane zones;
    SetZoneInformationPaneSource([&zones] { return &zones; });
    Open([](CDemoSettingsDlg& dialog) {
        CRelatedDlg* window = dialog.related.Window();
        // Key presses go to the focused control of the active window, so the window is activated
        // before its grid takes the focus.
        window->GetWidget()->activateWindow();
        UserInput::Focus(&window->Pane().Grid());
        UserInput::Key(Qt::Key_Return);
        UserInput::Key(Qt::Key_Escape);
        EXPECT_TRUE(Shown(dialog));
        // In a dialog Enter normally means OK and Esc means Cancel, so a key passed on to the
        // owner would have ended it.
        EXPECT_FALSE(dialog.HasEnded());
        UserInput::Key(Qt::Key_F2);
        UserInput::Key(Qt::Key_F4);
        // Gives the activation back to the dialog before Open clicks its Cancel button.
        dialog.GetWidget()->activateWindow();
        UserInput::ProcessEvents();
    });
    EXPECT_EQ(zones.steps, (std::vector<std::string>{"next 1", "previous 1"}));
}

TEST_F(RelatedWindowTest, ScreenshotOfADialogWithItsRelatedItems) {
    image.SetByte(119318, 0xFE);
    image.SetByte(120177, 20);
    image.SetByte(120288, 1);
    const std::string shot = ::testing::TempDir() + "related_items_window.png";
    Open([&shot](CDemoSettingsDlg& dialog) {
        dialog.related.ShowRelatedItems(3572101);
        UserInput::ProcessEvents();
        QWidget* owner = dialog.GetWidget();
        QWidget* beside = dialog.related.Window()->GetWidget();
        // The smallest rectangle around both windows sets the canvas size, and its corner is the
        // origin that is taken off each window's position.
        const QRect both = owner->frameGeometry().united(beside->frameGeometry());
        QImage canvas(both.size(), QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        // The position comes from geometry, which leaves out the window frame that frameGeometry
        // includes, so the contents land inside the frame's place and the frame itself stays
        // white.
        painter.drawPixmap(owner->geometry().topLeft() - both.topLeft(), owner->grab());
        painter.drawPixmap(beside->geometry().topLeft() - both.topLeft(), beside->grab());
        // The painter has to let go of the canvas before the image is saved.
        painter.end();
        ASSERT_TRUE(canvas.save(QString::fromStdString(shot)));
    });
    // Loading the file again shows that it was written and can be decoded.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

} // namespace
