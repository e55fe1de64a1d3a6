// Editing in the channel grid pane with the user's keys: the column actions
// of Space over the selected rows, the cell editor's key filters, Tab
// storing an open edit, and the context menu.
#include "ChannelListFixture.h"

#include "data/channels/ChannelDATA.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneQueries.h"
#include "data/groups/ZoneSelectionRules.h"
#include "platform/grid/FlexGrid.h"
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/testing/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The main window as the pane sees it: the commands it is sent.
class CommandFrame : public CFrameWnd {
public:
    CommandFrame() {
        for (UINT id : {32855u, 32856u, 57607u})
            ON_COMMAND_EX(id, &CommandFrame::OnCommandId);
    }
    std::vector<UINT> commands;

private:
    BOOL OnCommandId(UINT id) {
        commands.push_back(id);
        return TRUE;
    }
};

class ChannelGridEditingTest : public ChannelListFixture {
protected:
    void SetUp() override {
        ChannelListFixture::SetUp();
        for (int channel : {2, 3}) { // analogue channels
            SetField(kField_ChannelDigAna, 1, channel);
            SetField(kField_ChannelDigAnaBit1, 1, channel);
        }
        SetField(kField_ChannelRxFrequency, 146000000, 2);
        SetField(kField_ChannelTxFrequency, 146600000, 2);
        Open();
        frame.ShowWindow(SW_SHOW);
    }
    // The first character opens the editor, the rest is typed into it.
    void Type(const std::string& text) {
        UserInput::TypeAtCaret(text.substr(0, 1));
        UserInput::TypeAtCaret(text.substr(1));
    }
    bool InUse(int channel) { return pane.Rows()->Row(channel).IsInUse() != 0; }
    // Typed as a keyboard of any script types: a character beyond ASCII
    // comes as a key event that carries only its text.
    void TypeUnicode(const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() < 128) {
                UserInput::TypeAtCaret(QString(ch).toStdString());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget(), &release);
            UserInput::ProcessEvents();
        }
    }
};

TEST_F(ChannelGridEditingTest, SpaceTogglesTheCheckCellOfEverySelectedRow) {
    const std::string before[] = {Text(4, 25), Text(5, 25), Text(6, 25), Text(7, 25)};
    SelectChannels({4, 5, 6}, 25);
    UserInput::Key(Qt::Key_Space);
    for (int channel : {4, 5, 6})
        EXPECT_NE(Text(channel, 25), before[channel - 4]) << "channel " << channel;
    EXPECT_EQ(Text(7, 25), before[3]) << "a row not selected";
    EXPECT_EQ(pane.IsEditing(), 0) << "Space acted, no editor opened";
}

TEST_F(ChannelGridEditingTest, SpaceOnChannelNumbersSwitchesAllButChannelZeroOutOfUse) {
    WriteStoredField(Word(25, 122052).Rows(16, 32), image->bytes, 1, 0); // zone 0: one member
    SetChListEntry(image, 0, 1);
    SelectChannels({0, 1, 2}, 0);
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(InUse(0)) << "channel 0 stays in use";
    EXPECT_FALSE(InUse(1));
    EXPECT_FALSE(InUse(2));
    EXPECT_FALSE(IsChannelInAnyZone(1, image)) << "an unused channel leaves every zone";
    UserInput::Key(Qt::Key_Space);
    EXPECT_TRUE(InUse(1));
    EXPECT_TRUE(InUse(2));
}

TEST_F(ChannelGridEditingTest, SpaceOnTxTogglesInhibitAndTheEditorStartsFromTheFrequencyUnlessCancelled) {
    SelectChannels({2}, 7);
    const std::string frequency = Text(2, 7);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Text(2, 7), "---.-----");
    EXPECT_EQ(pane.Rows()->Row(2).GetTxInhibit(), 1u);
    UserInput::Key(Qt::Key_Space);
    EXPECT_EQ(Text(2, 7), frequency);

    UserInput::Key(Qt::Key_Space);
    SelectChannels({2}, 7);
    UserInput::Key(Qt::Key_Return); // Enter opens the editor on the TX cell
    EXPECT_EQ(pane.IsEditing(), 1);
    EXPECT_EQ(pane.Rows()->Row(2).GetTxInhibit(), 0u) << "editing an inhibited TX switches it on first";
    EXPECT_EQ(Grid()->GetEditText(), frequency);
    UserInput::Key(Qt::Key_Escape);
    EXPECT_EQ(pane.Rows()->Row(2).GetTxInhibit(), 1u) << "an edit cancelled leaves TX off";
    EXPECT_EQ(Text(2, 7), "---.-----");
}

TEST_F(ChannelGridEditingTest, SubAudioEditorTakesPrefixCodeDigitsAndOneLetter) {
    SelectChannels({2}, 17);
    UserInput::TypeAtCaret("d");
    ASSERT_NE(Grid()->GetEditWindow(), nullptr);
    EXPECT_EQ(Grid()->GetEditText(), "D-");
    struct Step {
        const char* typed;
        const char* text;
    };
    for (const Step& step : {Step{"9", "D-"}, Step{"023", "D-023"}, Step{"4", "D-023"}, Step{"N", "D-023N"},
                             Step{"I", "D-023N"}}) {
        UserInput::TypeAtCaret(step.typed);
        EXPECT_EQ(Grid()->GetEditText(), step.text) << "after typing " << step.typed;
    }
    UserInput::Key(Qt::Key_Return);
    std::uint32_t type = 0, code = 0, compander = 0;
    pane.Rows()->Row(2).GetSubAudioDec(&type, &code, &compander);
    EXPECT_EQ(type, 2u);
    EXPECT_EQ(code, 19u);
    EXPECT_EQ(Text(2, 17), "D-023N");
}

TEST_F(ChannelGridEditingTest, EditorKeyFiltersOfFrequencyAndTagColumns) {
    SelectChannels({2}, 6);
    Type("14x6,5");
    EXPECT_EQ(Grid()->GetEditText(), "146,5") << "letters dropped from a frequency";
    UserInput::Key(Qt::Key_Escape);

    SelectChannels({2}, 4);
    Type("ab;c");
    EXPECT_EQ(Grid()->GetEditText(), "AB C")
        << "through the tag rule: capitals, a blank for a refused character";
    UserInput::Key(Qt::Key_Escape);

    // Characters the code page cannot hold are refused, also the one that
    // opens the editor.
    for (int column : {4, 6}) {
        SelectChannels({2}, column);
        TypeUnicode(QString::fromUtf8("\u03a91\u4e2d2\u03a9"));
        EXPECT_EQ(Grid()->GetEditText(), "12") << column;
        UserInput::Key(Qt::Key_Escape);
    }
}

TEST_F(ChannelGridEditingTest, EscapeAndARefusedEditorLeaveThePaneNotEditing) {
    SelectChannels({5}, 4);
    Type("AB");
    ASSERT_EQ(pane.IsEditing(), 1);
    UserInput::Key(Qt::Key_Escape);
    EXPECT_EQ(Grid()->GetEditWindow(), nullptr);
    EXPECT_EQ(pane.IsEditing(), 0);

    SelectChannels({2}, 8); // an analogue channel's colour code: locked
    UserInput::Key(Qt::Key_Return);
    EXPECT_EQ(Grid()->GetEditWindow(), nullptr);
    EXPECT_EQ(pane.IsEditing(), 0);
}

TEST_F(ChannelGridEditingTest, TabWithAnEditorOpenStoresTheValue) {
    SelectChannels({5}, 4);
    Type("ROUTE9");
    ASSERT_EQ(pane.IsEditing(), 1);
    UserInput::Key(Qt::Key_Tab);
    EXPECT_EQ(pane.IsEditing(), 0);
    EXPECT_EQ(pane.Rows()->Row(5).GetTag().substr(0, 6), "ROUTE9");
    EXPECT_EQ(Grid()->GetEditWindow(), nullptr);
}

TEST_F(ChannelGridEditingTest, F3TurnsTheDcsPolarityAndKeepsTheCode) {
    pane.Rows()->Row(3).SetSubAudioDec(19, 2);
    pane.FillRow(3);
    SelectChannels({3}, 17);
    UserInput::Key(Qt::Key_F3);
    EXPECT_EQ(Text(3, 17), "D-023I");
    UserInput::Key(Qt::Key_F3);
    EXPECT_EQ(Text(3, 17), "D-023B");
    UserInput::Key(Qt::Key_F3);
    EXPECT_EQ(Text(3, 17), "D-023N");
    EXPECT_EQ(Text(3, 18), "D-023N") << "the encoder is left alone";
}

TEST_F(ChannelGridEditingTest, ContextMenuShowsTheEditMenuAtTheCurrentCell) {
    SelectChannels({1}, 4);
    popupMenus.Choose(0);
    pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Grid()->GetSafeHwnd()),
                     MAKELPARAM(0xFFFF, 0xFFFF));
    ASSERT_EQ(popupMenus.Records().size(), 1u);
    const std::vector<std::string>& items = popupMenus.Records()[0].items;
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], "&Copy\tCtrl+C");
    EXPECT_EQ(items.back(), "Ca&ncel the Pri-1 CH");
}

// A press on the CH No. cell of the current row, which could start a drag of
// the row, is a click once it is released where it was: the current cell
// moves there, and Edit holds the CH commands.
TEST_F(ChannelGridEditingTest, APressOnChNoThatDragsNothingMovesTheCurrentCellThere) {
    SelectChannels({1}, 4);
    FlexGrid& grid = *Grid()->GetControl();
    const QPoint chNo = grid.CellRect(1 + kChannelGridFixedRows, 0).center();
    QTest::mouseMove(grid.viewport(), chNo);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, chNo);
    EXPECT_EQ(Grid()->GetRow(), 1 + kChannelGridFixedRows);
    EXPECT_EQ(Grid()->GetCol(), 0);
    EXPECT_TRUE(pane.IsGridAtFirstColumn());
}

TEST_F(ChannelGridEditingTest, FunctionKeysStepTheGroupAndReachTheMainWindow) {
    CWinApp app;
    auto* main = new CommandFrame; // deletes itself with its window
    ASSERT_TRUE(main->Create(nullptr, "Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100)));
    app.m_pMainWnd = main;
    SelectChannels({1}, 4);
    for (int key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F9, Qt::Key_F12})
        UserInput::Key(key);
    UserInput::Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(host.zoneSteps, (std::vector<int>{+1, -1}));
    EXPECT_EQ(main->commands, (std::vector<UINT>{32855, 32856, 57607})) << "Upload, Download, Print";
    EXPECT_EQ(pane.IsEditing(), 0);
    app.m_pMainWnd = nullptr;
    main->DestroyWindow();
}

} // namespace
