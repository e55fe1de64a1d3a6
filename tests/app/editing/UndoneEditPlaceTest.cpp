// After an edit of the main window that the document undoes (it reached a
// block the data do not hold), the panes show the data again made anew, in
// every arrangement of the middle row: each grid there has the cell current
// it had and shows the rows and columns it showed, the keyboard is in the
// grid that had it, and the group shown stays. A cell edit left by Tab
// leaves the keyboard where Tab leaves it from an edit that is kept.
#include "MainWindowFixture.h"

#include "app/frame/CHestaraView.h"
#include "channels/cells/ChannelCellColumns.h"
#include "data/channels/ChannelDATA.h"
#include "data/files/ScrambledDataFile.h"
#include "data/types/DataTypeList.h"
#include "data/types/DataTypeRegistry.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "platform/grid/FlexGrid.h"
#include "ui/panes/ZoneInformationPane.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Channels 33-64: no grid's first rows show them.
constexpr std::uint16_t kNotHeld = 34;
// The radio information, whose band a typed frequency is placed in.
constexpr std::uint16_t kRadioInformation = 5;
// The records of CH 1-32.
constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::size_t kNotHeldByte = 128480;
// A cell and a view away from the grid's first ones, as far as it has them.
constexpr long kRowsDown = 3;
constexpr long kColsRight = 1;
// The group list's members.
constexpr std::uint16_t kChannelList = 27;

// A grid of the middle row, by its cell of the main window and its id.
struct GridPlace {
    int cell;
    int id;
    std::array<long, 4> view; // current row and column, top row, left column
};

std::array<long, 4> ViewOf(const CVSFlexGrid& grid) {
    return {grid.GetRow(), grid.GetCol(), grid.GetTopRow(), grid.GetLeftCol()};
}

class UndoneEditPlaceTest : public MainWindowFixture {
protected:
    // Channels 1 to inUse switched on.
    std::string FileLacking(std::initializer_list<std::uint16_t> lacking, int inUse = 0) {
        RadioImageHolder document;
        EXPECT_EQ(ReadScrambledDataFile(dir.File("default_kpr480ua.h730"), document.Image()), 1);
        for (int channel = 0; channel < inUse; ++channel)
            ChannelDATA(document.Image(), channel, nullptr).SetInUse(1);
        for (std::uint16_t id : lacking)
            document.Image()->selected.Remove(id);
        const std::string file = dir.File("lacking.h730");
        EXPECT_EQ(WriteScrambledDataFile(file, document.Image(), 0), 1);
        return file;
    }
    CVSFlexGrid* GridAt(int cell, int id) {
        HPainBaseDlg* pane = frame->GetCell(cell)->GetPane();
        return pane != nullptr ? dynamic_cast<CVSFlexGrid*>(pane->GetDlgItem(id)) : nullptr;
    }
    // Each grid of the middle row moved to a cell and a view of its own.
    std::vector<GridPlace> MoveTheGrids() {
        std::vector<GridPlace> places;
        for (int cell : {kCellListLeft, kCellListRight}) {
            HPainBaseDlg* pane = frame->GetCell(cell)->GetPane();
            for (CWnd* child = pane != nullptr ? pane->GetWindow(GW_CHILD) : nullptr; child != nullptr;
                 child = child->GetNextWindow()) {
                auto* grid = dynamic_cast<CVSFlexGrid*>(child);
                if (grid == nullptr || grid->GetRows() <= grid->GetFixedRows() + kRowsDown)
                    continue;
                const long col = std::min(grid->GetFixedCols() + kColsRight, grid->GetCols() - 1);
                grid->SetRow(grid->GetFixedRows() + kRowsDown);
                grid->SetCol(col);
                grid->SetTopRow(grid->GetFixedRows() + 1);
                grid->SetLeftCol(col);
                places.push_back({cell, grid->GetDlgCtrlID(), ViewOf(*grid)});
            }
        }
        UserInput::ProcessEvents();
        return places;
    }
    // Text typed into the channel's cell in the channel grid (into its
    // editor, or, on a row the data do not hold, into the grid, which opens
    // none), then Tab with the modifiers, and the main window active again;
    // where the keyboard is: its control's pane class and control id.
    std::string TabOutOf(int channel, int column, const std::string& text, Qt::KeyboardModifiers modifiers) {
        CVSFlexGrid* grid = Channels()->Grid();
        UserInput::Focus(grid);
        grid->SetRow(grid->GetFixedRows() + channel - 1);
        grid->SetCol(column);
        UserInput::Key(Qt::Key_Return);
        UserInput::TypeAtCaret(text);
        UserInput::Key(Qt::Key_Tab, modifiers);
        UserInput::Activate(frame->GetWidget());
        const CWnd* focus = CWnd::GetFocus();
        const CWnd* pane = focus != nullptr ? focus->GetParent() : nullptr;
        return pane != nullptr
                   ? typeid(*pane).name() + std::string(" ") + std::to_string(focus->GetDlgCtrlID())
                   : "nowhere";
    }
    std::vector<std::uint8_t> Block(std::uint16_t id) {
        const std::uint8_t* block = GetDataAddr(id, Doc()->GetWorkingImage());
        return {block, block + g_DataTypeList.Find(id)->size};
    }
    // A pane's edit of a block the data do not hold, undone with its box.
    void UndoneEdit() {
        Doc()->GetWorkingImage()->bytes[kNotHeldByte] ^= 0x01;
        const std::size_t boxes = messageBoxes.Records().size();
        messageBoxes.Answer(IDOK);
        EXPECT_FALSE(Doc()->TakeDirectEdits());
        UserInput::ProcessEvents();
        ASSERT_EQ(messageBoxes.Records().size(), boxes + 1);
    }
};

TEST_F(UndoneEditPlaceTest, EveryGridKeepsItsCellAndTheKeyboardStaysInIt) {
    ASSERT_TRUE(Start({FileLacking({kNotHeld})}));
    SwitchChannel1On();
    ASSERT_FALSE(Doc()->GetWorkingImage()->Holds(kNotHeld));
    int arrangements = 0;
    ForEachArrangement([&](const std::string& arrangement) {
        SCOPED_TRACE(arrangement);
        ++arrangements;
        const std::vector<GridPlace> places = MoveTheGrids();
        ASSERT_FALSE(places.empty());
        const GridPlace& focused = places.back();
        UserInput::Focus(GridAt(focused.cell, focused.id));
        const int group = GetSelectedZone();

        UndoneEdit();
        for (const GridPlace& place : places) {
            const CVSFlexGrid* grid = GridAt(place.cell, place.id);
            ASSERT_NE(grid, nullptr) << place.id;
            EXPECT_EQ(ViewOf(*grid), place.view) << "grid " << place.id << " in cell " << place.cell;
        }
        CWnd* keyboard = CWnd::GetFocus();
        CVSFlexGrid* grid = GridAt(focused.cell, focused.id);
        EXPECT_TRUE(keyboard == grid || (keyboard != nullptr && grid->IsChild(keyboard))) << "the keyboard";
        EXPECT_EQ(GetSelectedZone(), group);
    });
    EXPECT_EQ(arrangements, 3);
}

// On data lacking the radio information and the records of CH 1-32, CH
// 35's RX is refused and undone, its TAG kept, and CH 30's row is blank and
// opens no editor: Shift+Tab and Tab out of each leave the keyboard on the
// same control, which is no list (Tab: the group information pane's Group
// No.). "7" and Return typed after each leave reach that control, not a list.
TEST_F(UndoneEditPlaceTest, TabOutOfTheGridGoesToTheSamePlaceWithAnEditorKeptUndoneOrNone) {
    constexpr int kChannel30 = 30;
    constexpr int kChannel35 = 35;
    ASSERT_TRUE(Start({FileLacking({kRadioInformation, kChannels1To32}, 40)}));
    // The box takes the activation from the main window, as at a screen.
    QWidget box;
    messageBoxes.WhenShown([&box](const MessageBoxRequest&) {
        box.show();
        QApplication::setActiveWindow(&box);
    });
    const std::vector<std::uint8_t> members = Block(kChannelList);
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        const char* keptTag; // CH 35's TAG, a name it does not hold yet
    } leaves[] = {{"Shift+Tab", Qt::ShiftModifier, "A"}, {"Tab", Qt::NoModifier, "B"}};
    for (const auto& leave : leaves) {
        SCOPED_TRACE(leave.name);
        const std::string kept = TabOutOf(kChannel35, ChannelColumn::kTag, leave.keptTag, leave.modifiers);
        EXPECT_EQ(kept.find("CVSFlexGrid"), std::string::npos) << kept;
        EXPECT_EQ(kept.find(typeid(CZoneList).name()), std::string::npos) << "not the group list";
        const std::size_t boxes = messageBoxes.Records().size();
        messageBoxes.Answer(IDOK);
        EXPECT_EQ(TabOutOf(kChannel35, ChannelColumn::kRxFrequency, "450", leave.modifiers), kept)
            << "out of a refused edit";
        EXPECT_EQ(messageBoxes.Records().size(), boxes + 1) << "the refusal";
        EXPECT_EQ(TabOutOf(kChannel30, ChannelColumn::kRxFrequency, "450", leave.modifiers), kept)
            << "out of a blank row";
        UserInput::TypeAtCaret("7");
        UserInput::Key(Qt::Key_Return);
        UserInput::Key(Qt::Key_Escape); // a list that Return opened
        EXPECT_EQ(Block(kChannelList), members) << "the group list's members";
        EXPECT_EQ(messageBoxes.Records().size(), boxes + 1) << "no other box";
    }
    EXPECT_EQ(TabOutOf(kChannel35, ChannelColumn::kTag, "C", Qt::NoModifier),
              typeid(CZoneInfoDlg).name() + std::string(" ") + std::to_string(kZoneNumberCombo))
        << "Tab from the channel grid: Group No.";
}

} // namespace
