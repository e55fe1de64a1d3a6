// A cell editor left open in a grid of the main window, or a field of a
// pane left with the focus, and then a key or a command that moves, reads
// or writes the document: what was typed reaches the image first, as Tab
// would store it, whichever grid or pane it is in and whichever way the
// command comes (a pane's key, the menu, the window's close). A text the
// grid's screen refuses keeps its editor and stops the command; an editor
// or field left with the text it showed stores nothing.
#include "MixedChannelsFile.h"
#include "RadioAtPortFixture.h"
#include "RealMainPanes.h"

#include "app/commands/PrintHtmlCache.h"
#include "app/document/CFileNewDlg.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/cells/ChannelColumnTable.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/info/ChannelInfoEntry.h"
#include "channels/ltr/LtrChannelGridPane.h"
#include "channels/ltr/LtrGridTable.h"
#include "channels/pane/ChannelList.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelDATA.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"
#include "data/groups/ZoneChannelList.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "groups/ltr/CLTRSystemInfo.h"
#include "groups/ltr/LtrSystemBindingTable.h"
#include "groups/ltr/LtrZoneList.h"
#include "platform/grid/FlexGrid.h"
#include "platform/html/testing/RecordingHtmlPrintService.h"
#include "platform/win/dialogs/MessageBox.h"
#include "serial/ui/CSelectDownloadDlg.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/print/PrintScreenRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Channel 4 of the mixed channels, in use; its TAG cell in the channel grid.
constexpr int kChannel = 3;
constexpr long kTagRow = kChannel + kChannelGridFixedRows;
// The groups of the file: two conventional groups and an LTR group.
constexpr int kLtrGroup = 2;
constexpr const char* kSaveQuestion = "Do you want to save changes ?";
constexpr std::size_t kFlashChannelCountByte = 4096 + 29;
constexpr std::size_t kFlashChannelSlots = 4096 + 78 * 512;

std::string Padded(const std::string& tag) {
    return tag + std::string(8 - tag.size(), ' ');
}

class MainWindowCellEditsTest;

// A key or command with its dialogs answered, and what it did once the edit
// was stored (tag: the typed TAG as the record keeps it). unchanged: with
// an editor left as it opened, the command leaves the image and the
// modified flag as they were, so the test of that case may use it.
struct CommandCase {
    const char* name;
    std::function<void(MainWindowCellEditsTest&)> run;
    std::function<void(MainWindowCellEditsTest&, const std::string& tag)> did;
    bool unchanged;
};

class MainWindowCellEditsTest : public RadioAtPortFixture {
protected:
    void SetUp() override {
        RadioAtPortFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        RegisterPrintScreen(PrintListScreen::ChannelGrid,
                            [](RadioDataImage* image) -> PrintableScreen* { return new ChannelList(image); });
        g_PrintHtmlCache = PrintHtmlCache{};
        file = WriteMixedChannelsFile(dir, "radio.h730", {{0, 12}, {0, 5}, {1, 4}});
        ASSERT_TRUE(Start({file}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
        ASSERT_FALSE(Doc()->IsModified());
        g_ComPort = kPort;
    }
    void TearDown() override {
        RegisterPrintScreen(PrintListScreen::ChannelGrid, {});
        RadioAtPortFixture::TearDown();
    }

    // ---- the channel grid's TAG cell ----
    CVSFlexGrid* ChannelGrid() {
        auto* list = dynamic_cast<ChannelList*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
        return list ? list->Grid() : nullptr;
    }
    // The TAG cell's text; none while the middle row shows other grids.
    std::string TagCell() {
        CVSFlexGrid* grid = ChannelGrid();
        return grid ? grid->GetTextMatrix(kTagRow, ChannelColumn::kTag) : "(no channel grid)";
    }
    std::string ImageTag() { return ChannelDATA(Doc()->GetWorkingImage(), kChannel, nullptr).GetTag(); }
    static std::string FileTag(const std::string& path) {
        RadioImageHolder saved;
        EXPECT_EQ(ReadDocumentDataFile(path, saved.Image()), 1) << path;
        return ChannelDATA(saved.Image(), kChannel, nullptr).GetTag();
    }
    std::string RadioTag() {
        return simulator->WithRadio(
            [](SimulatedRadio& radio) { return ChannelDATA(radio.Image(), kChannel, nullptr).GetTag(); });
    }

    // The cell current and the grid focused, as a click leaves it.
    static void GoToCell(CVSFlexGrid* grid, long row, long column) {
        UserInput::Focus(grid);
        grid->SetRow(row);
        grid->SetCol(column);
        UserInput::ProcessEvents();
    }
    // Typed into the cell, whose editor the first character opens; the editor stays open.
    static void TypeIntoCell(CVSFlexGrid* grid, long row, long column, const std::string& text) {
        GoToCell(grid, row, column);
        UserInput::TypeAtCaret(text.substr(0, 1));
        ASSERT_NE(grid->GetEditWindow(), nullptr) << "the cell's editor";
        UserInput::TypeAtCaret(text.substr(1));
        ASSERT_NE(grid->GetEditWindow(), nullptr) << "the cell's editor";
    }

    // ---- what the commands need ----
    // The simulated radio holds the file HS730 started on; Download's
    // question answered Yes, its progress left to the job, its result closed.
    void ExpectDownload() {
        StartRadioHolding(file);
        messageBoxes.Answer(IDYES);
        ExpectJob();
        messageBoxes.Answer(IDOK);
    }
    bool Asked(const std::string& text) const {
        for (const auto& record : messageBoxes.Records())
            if (record.text == text)
                return true;
        return false;
    }

    RealMainPanes panes{{MainPaneRole::ZoneInformation, MainPaneRole::ChannelList, MainPaneRole::ZoneList,
                         MainPaneRole::ChannelInformation},
                        RealMainPanes::kLtrRoles};
    std::string file;
    std::unique_ptr<RecordingHtmlPrintService> printer = std::make_unique<RecordingHtmlPrintService>();
    // What Select Download's dialog was given to write.
    std::string selectDownloadTag;

public:
    // Every key and command of the table below.
    static const std::vector<CommandCase>& CommandCases();
};

// ---- every key and command, on the channel grid's TAG cell ----------------

void ExpectStepTo(int group) {
    EXPECT_EQ(GetSelectedZone(), group) << "the group stepped";
}

const std::vector<CommandCase>& MainWindowCellEditsTest::CommandCases() {
    using T = MainWindowCellEditsTest;
    using Did = std::function<void(T&, const std::string&)>;
    static const Did written = [](T& t, const std::string& tag) {
        EXPECT_EQ(t.messageBoxes.Last().text, "Download is Completed!");
        EXPECT_EQ(t.RadioTag(), tag);
    };
    static const Did saved = [](T& t, const std::string& tag) {
        EXPECT_EQ(T::FileTag(t.file), tag);
        EXPECT_FALSE(t.Doc()->IsModified());
    };
    static const Did shown = [](T& t, const std::string& tag) { EXPECT_EQ(t.TagCell(), tag); };
    static const Did savedAndClosed = [](T& t, const std::string& tag) {
        EXPECT_TRUE(t.Asked(kSaveQuestion));
        EXPECT_EQ(T::FileTag(t.file), tag);
        EXPECT_EQ(t.app.m_pMainWnd, nullptr) << "the window closed";
    };
    // The save question answered Yes, then the window closes.
    static const auto closing = [](UINT command) {
        return [command](T& t) {
            t.messageBoxes.Answer(IDYES);
            if (command == 0)
                t.frame->SendMessage(WM_CLOSE);
            else
                t.Command(command);
            UserInput::ProcessEvents();
        };
    };
    static const std::vector<CommandCase> cases = {
        {"F2", [](T&) { UserInput::Key(Qt::Key_F2); },
         [](T& t, const std::string& tag) {
             ExpectStepTo(1);
             shown(t, tag);
         },
         true},
        {"F4", [](T&) { UserInput::Key(Qt::Key_F4); },
         [](T&, const std::string&) { ExpectStepTo(kLtrGroup); }, true},
        // The save question offers what was typed; the radio's image comes in after.
        {"F9 Upload",
         [](T& t) {
             t.StartRadioHolding(t.file);
             t.messageBoxes.Answer(IDYES);
             t.ExpectJob();
             t.messageBoxes.Answer(IDOK);
             UserInput::Key(Qt::Key_F9);
         },
         [](T& t, const std::string& tag) {
             EXPECT_TRUE(t.Asked(kSaveQuestion));
             EXPECT_EQ(T::FileTag(t.file), tag) << "saved before the radio's image came";
             EXPECT_EQ(t.messageBoxes.Last().text, "Upload is Completed!");
             EXPECT_EQ(t.ImageTag(), t.RadioTag()) << "the radio's image";
         },
         false},
        {"F12 Download",
         [](T& t) {
             t.ExpectDownload();
             UserInput::Key(Qt::Key_F12);
         },
         written, false},
        {"Radio > Download",
         [](T& t) {
             t.ExpectDownload();
             t.Command(ID_RADIO_DOWNLOAD);
         },
         written, false},
        {"Radio > Select Download",
         [](T& t) {
             t.modal.Expect<CSelectDownloadDlg>([&t](CSelectDownloadDlg& dialog) {
                 t.selectDownloadTag =
                     ChannelDATA(const_cast<RadioDataImage*>(dialog.Image()), kChannel, nullptr).GetTag();
                 dialog.EndDialog(IDCANCEL);
             });
             t.Command(ID_RADIO_SELECT_DOWNLOAD);
         },
         [](T& t, const std::string& tag) { EXPECT_EQ(t.selectDownloadTag, tag) << "what it would write"; },
         true},
        // Ctrl+S in the grid goes from the pane to the document, past the main window.
        {"Ctrl+S in the grid", [](T&) { UserInput::Key(Qt::Key_S, Qt::ControlModifier); }, saved, true},
        {"File > Save", [](T& t) { t.Command(ID_FILE_SAVE); }, saved, true},
        {"File > Save As",
         [](T& t) {
             t.fileDialogs.Answer(t.dir.File("other.h730"));
             t.Command(ID_FILE_SAVE_AS);
         },
         [](T& t, const std::string& tag) { EXPECT_EQ(T::FileTag(t.dir.File("other.h730")), tag); }, true},
        {"File > Print", [](T& t) { t.Command(ID_FILE_PRINT); },
         [](T& t, const std::string& tag) {
             EXPECT_NE(t.printer->document.find("<td>" + tag + "</td>"), std::string::npos);
         },
         true},
        {"File > Export to File",
         [](T& t) {
             t.fileDialogs.Answer(t.dir.File("radio.html"));
             t.Command(ID_FILE_EXPORT_TO_FILE);
         },
         [](T& t, const std::string& tag) {
             EXPECT_NE(TempDir::Read(t.dir.File("radio.html")).find("<td>" + tag + "</td>"),
                       std::string::npos);
         },
         true},
        // File > New starts from a copy of the document: cancelled, the document stays.
        {"Ctrl+N in the grid",
         [](T& t) {
             t.modal.Expect(CFileNewDlg::IDD, [](CDialog& dialog) { dialog.EndDialog(IDCANCEL); });
             UserInput::Key(Qt::Key_N, Qt::ControlModifier);
         },
         shown, true},
        // The panes are made anew: the cell shows what the image holds.
        {"View > Font Size", [](T& t) { t.Command(ID_VIEW_FONT_SIZE_100); }, shown, true},
        {"closing the window", closing(0), savedAndClosed, false},
        {"File > Exit", closing(ID_APP_EXIT), savedAndClosed, false},
    };
    return cases;
}

std::vector<CommandCase> UnchangingCommandCases() {
    std::vector<CommandCase> cases;
    for (const CommandCase& c : MainWindowCellEditsTest::CommandCases())
        if (c.unchanged)
            cases.push_back(c);
    return cases;
}

// The text as a test's name: what is not a letter or a digit becomes '_'.
std::string TestName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return text;
}

std::string CaseName(const ::testing::TestParamInfo<CommandCase>& info) {
    return TestName(info.param.name);
}

class CommandAfterTypingTest : public MainWindowCellEditsTest,
                               public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandAfterTypingTest, StoresTheTypedTagFirst) {
    ASSERT_FALSE(CommandCases().empty());
    const std::string typed = "ED42";
    TypeIntoCell(ChannelGrid(), kTagRow, ChannelColumn::kTag, typed);
    GetParam().run(*this);
    // An Upload brings the radio's image, a close ends the document: their
    // cases say where the typed TAG went.
    if (app.m_pMainWnd != nullptr && GetParam().name != std::string("F9 Upload")) {
        if (CVSFlexGrid* grid = ChannelGrid()) {
            EXPECT_EQ(grid->GetEditWindow(), nullptr) << "the editor ended";
        }
        EXPECT_EQ(ImageTag(), Padded(typed));
    }
    GetParam().did(*this, Padded(typed));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandAfterTypingTest,
                         ::testing::ValuesIn(MainWindowCellEditsTest::CommandCases()), CaseName);

class CommandAfterLookingTest : public MainWindowCellEditsTest,
                                public ::testing::WithParamInterface<CommandCase> {};

// Enter opens the TAG editor with the cell's text; nothing is typed.
TEST_P(CommandAfterLookingTest, StoresNothing) {
    const std::vector<std::uint8_t> before(Doc()->GetWorkingImage()->bytes,
                                           Doc()->GetWorkingImage()->bytes + RadioDataImage::kSize);
    const std::string shown = TagCell();
    GoToCell(ChannelGrid(), kTagRow, ChannelColumn::kTag);
    UserInput::Key(Qt::Key_Return);
    ASSERT_NE(ChannelGrid()->GetEditWindow(), nullptr) << "the TAG editor";
    GetParam().run(*this);
    EXPECT_EQ(std::vector<std::uint8_t>(Doc()->GetWorkingImage()->bytes,
                                        Doc()->GetWorkingImage()->bytes + RadioDataImage::kSize),
              before);
    EXPECT_FALSE(Doc()->IsModified());
    if (ChannelGrid()) {
        EXPECT_EQ(TagCell(), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCommandThatKeepsTheImage, CommandAfterLookingTest,
                         ::testing::ValuesIn(UnchangingCommandCases()), CaseName);

// Each box shows as the program shows it, taking the focus from where the
// user was, and goes once it has the focus (or has waited for it long
// enough); the scripted answer stands.
void ShowBoxesOnScreen(ScriptedMessageBoxResponder& boxes) {
    boxes.WhenShown([](const MessageBoxRequest& request) {
        QTimer press;
        QElapsedTimer shown;
        shown.start();
        QObject::connect(&press, &QTimer::timeout, [&shown] {
            constexpr qint64 kLongEnoughMs = 2000;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            const bool focused = box != nullptr && box->isAncestorOf(QApplication::focusWidget());
            if (box != nullptr && !box->buttons().empty() && (focused || shown.elapsed() > kLongEnoughMs))
                box->buttons().front()->click();
        });
        press.start(5);
        QtMessageBoxResponder::Show(request);
    });
}

// ---- every grid of the main window's panes --------------------------------

// A grid of one arrangement, a cell of it and a text it takes, as the cell
// then shows it.
struct GridCase {
    const char* name;
    int group;
    UINT arrangement; // the message that shows the grid's arrangement; 0: the group's own
    PaneSlot slot;
    long row;
    long column;
    const char* typed;
    const char* shown;
};

const std::vector<GridCase>& GridCases() {
    static const std::vector<GridCase> cases = {
        {"channel grid", 0, 0, PaneSlot::ChannelSide, kTagRow, ChannelColumn::kTag, "ED7", "ED7     "},
        {"group list", 0, 0, PaneSlot::ZoneSide, 1 + kZoneListFixedRows, kZoneListChannelColumn, "6", "6"},
        {"LTR RF grid", kLtrGroup, kMsgShowLtrRf, PaneSlot::ChannelSide, 1 + kLtrGridFixedRows, 2, "146.52",
         "146.52000"},
        {"LTR group grid", kLtrGroup, kMsgShowLtrGroup, PaneSlot::ChannelSide, kLtrGridFixedRows, 2, "123",
         "123"},
        {"LTR RF group list", kLtrGroup, kMsgShowLtrRf, PaneSlot::ZoneSide, kLtrListFixedRows,
         kLtrListMemberColumn, "3", "3"},
        {"LTR group list", kLtrGroup, kMsgShowLtrGroup, PaneSlot::ZoneSide, kLtrListFixedRows,
         kLtrListMemberColumn, "7", "7"},
    };
    return cases;
}

// How the grids' edits end: the group step (F2) and Save from the menu.
enum class Leave { F2, Save };

class GridEditsTest : public MainWindowCellEditsTest,
                      public ::testing::WithParamInterface<std::tuple<GridCase, Leave>> {
protected:
    // A data file keeps no flash area, which comes erased; an Upload brings
    // the radio's, whose 512 channels the LTR RF grid and list offer.
    void SetUp() override {
        MainWindowCellEditsTest::SetUp();
        RadioDataImage* image = Doc()->GetWorkingImage();
        image->bytes[kFlashChannelCountByte] = 64;
        std::memset(image->bytes + kFlashChannelSlots, 0, 128);
    }
    const GridCase& Grid() const { return std::get<0>(GetParam()); }
    // The grid's group and arrangement shown; its grid.
    CVSFlexGrid* Show() {
        if (GetSelectedZone() != Grid().group)
            GetZoneInformationPane()->SelectZone(Grid().group);
        if (Grid().arrangement != 0)
            frame->PostMessage(Grid().arrangement);
        UserInput::ProcessEvents();
        HPainBaseDlg* pane = g_MainView->GetPaneSlot(Grid().slot);
        for (CWnd* child = pane ? pane->GetWindow(GW_CHILD) : nullptr; child; child = child->GetNextWindow())
            if (auto* grid = dynamic_cast<CVSFlexGrid*>(child))
                return grid;
        return nullptr;
    }
};

TEST_P(GridEditsTest, TheTypedTextIsStoredBeforeTheGroupStepsOrTheFileIsWritten) {
    ASSERT_FALSE(GridCases().empty());
    CVSFlexGrid* grid = Show();
    ASSERT_NE(grid, nullptr) << Grid().name;
    TypeIntoCell(grid, Grid().row, Grid().column, Grid().typed);
    if (std::get<1>(GetParam()) == Leave::F2) {
        UserInput::Key(Qt::Key_F2);
        EXPECT_NE(GetSelectedZone(), Grid().group) << "the group stepped";
    } else {
        // (The LTR grids keep their data in the flash area, which a data
        // file does not hold: the file is checked in the command table.)
        const auto written = std::filesystem::last_write_time(file);
        Command(ID_FILE_SAVE);
        EXPECT_GT(std::filesystem::last_write_time(file), written) << "the file written";
    }
    // The grid made anew shows what the image holds.
    grid = Show();
    ASSERT_NE(grid, nullptr);
    g_MainView->GetPaneSlot(Grid().slot)->RefreshFromImage();
    EXPECT_EQ(grid->GetTextMatrix(Grid().row, Grid().column), Grid().shown);
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, GridEditsTest,
                         ::testing::Combine(::testing::ValuesIn(GridCases()),
                                            ::testing::Values(Leave::F2, Leave::Save)),
                         [](const ::testing::TestParamInfo<std::tuple<GridCase, Leave>>& info) {
                             return TestName(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Leave::F2 ? "_F2" : "_Save");
                         });

// An ID out of 1-250 in the LTR group grid: its own message, the editor
// keeps the text, and neither the save, the write nor the group step goes
// on. Once the box has gone and the window is active again, the keys go on
// in the editor.
TEST_F(MainWindowCellEditsTest, ATextTheGridRefusesStopsTheCommand) {
    GetZoneInformationPane()->SelectZone(kLtrGroup);
    frame->PostMessage(kMsgShowLtrGroup);
    UserInput::ProcessEvents();
    auto* pane = dynamic_cast<LtrChannelGridPane*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
    ASSERT_NE(pane, nullptr);
    CVSFlexGrid* grid = pane->Grid();
    const std::string saved = TempDir::Read(file);
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"File > Save", [this] { Command(ID_FILE_SAVE); }},
        {"Ctrl+S", [] { UserInput::Key(Qt::Key_S, Qt::ControlModifier); }},
        {"F2", [] { UserInput::Key(Qt::Key_F2); }},
        {"F12", [] { UserInput::Key(Qt::Key_F12); }},
        {"Radio > Download", [this] { Command(ID_RADIO_DOWNLOAD); }},
        {"closing the window", [this] { frame->SendMessage(WM_CLOSE); }},
    };
    TypeIntoCell(grid, kLtrGridFixedRows, 2, "300");
    ShowBoxesOnScreen(messageBoxes);
    for (const auto& [name, command] : commands) {
        const std::size_t shown = messageBoxes.Records().size();
        messageBoxes.Answer(IDOK);
        command();
        ASSERT_EQ(messageBoxes.Records().size(), shown + 1) << name;
        EXPECT_EQ(messageBoxes.Last().text, "Input the ID between 1 to 250") << name;
        ASSERT_NE(grid->GetEditWindow(), nullptr) << name << ": the editor stays";
        EXPECT_EQ(grid->GetEditText(), "300") << name;
        EXPECT_TRUE(TempDir::Read(file) == saved) << name << ": nothing written";
        EXPECT_EQ(GetSelectedZone(), kLtrGroup) << name;
        // The window manager gives the window back its activation.
        frame->GetWidget()->activateWindow();
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Backspace);
        EXPECT_EQ(grid->GetEditText(), "30") << name << ": the keys go to the editor";
        UserInput::TypeAtCaret("0");
        EXPECT_EQ(grid->GetEditText(), "300") << name;
    }
    messageBoxes.WhenShown({});
    UserInput::Key(Qt::Key_Escape);
    EXPECT_EQ(grid->GetEditWindow(), nullptr) << "Escape ends the edit";
}

// ---- every text field of the main window's panes that stores on leaving ----

class PaneFieldsTest;

// A text field of a pane as the user reaches it, a text typed over what it
// shows, and the value its screen stores for it as an image holds it.
struct PaneField {
    const char* name;
    // Shows the field's pane; the field.
    std::function<CWnd*(PaneFieldsTest&)> show;
    const char* typed;
    std::function<std::string(const PaneFieldsTest&, RadioDataImage*)> value;
    const char* stored;
    // The value lies in the flash area, which neither a data file nor a
    // Download carries.
    bool inFlash;
};

// A key or command of the table above, and what it did with the field's value.
struct PaneCommand {
    const char* command;
    std::function<void(PaneFieldsTest&, const PaneField&)> did;
};

class PaneFieldsTest : public MainWindowCellEditsTest {
public:
    // Channel 4 beside the group list (the zone-list arrangement).
    CCHInfoSub* ShowChannelInformation() {
        if (g_MainPaneMode != 1)
            Command(ID_VIEW_CHANGE_DISPLAY_MODE);
        CZoneList* list = GroupList();
        if (list == nullptr)
            return nullptr;
        GoToCell(list->Grid(), kChannel + kZoneListFixedRows, kZoneListChannelColumn);
        auto* info = dynamic_cast<CCHInfoSub*>(g_MainView->GetPaneSlot(PaneSlot::ChannelInformation));
        return info != nullptr && info->Channel() == kChannel ? info : nullptr;
    }
    static CZoneList* GroupList() {
        return dynamic_cast<CZoneList*>(g_MainView->GetPaneSlot(PaneSlot::ZoneSide));
    }
    CLTRSystemInfo* ShowLtrSystem() {
        GetZoneInformationPane()->SelectZone(kLtrGroup);
        frame->PostMessage(kMsgShowLtrSystem);
        UserInput::ProcessEvents();
        auto* pane = dynamic_cast<CLTRSystemInfo*>(g_MainView->GetPaneSlot(PaneSlot::ChannelSide));
        if (pane != nullptr)
            ltrSystem = pane->System();
        return pane;
    }
    // The value of the field in the document, the saved file and the radio.
    std::string InDocument(const PaneField& field) const {
        return field.value(*this, Doc()->GetWorkingImage());
    }
    std::string InFile(const PaneField& field) const {
        RadioImageHolder saved;
        EXPECT_EQ(ReadDocumentDataFile(file, saved.Image()), 1);
        return field.value(*this, saved.Image());
    }
    std::string InRadio(const PaneField& field) {
        return simulator->WithRadio([&](SimulatedRadio& radio) { return field.value(*this, radio.Image()); });
    }
    // Every byte of the image and its tags.
    std::vector<std::uint8_t> Snapshot() const {
        const RadioDataImage* image = Doc()->GetWorkingImage();
        std::vector<std::uint8_t> bytes(image->bytes, image->bytes + RadioDataImage::kSize);
        bytes.insert(bytes.end(), image->tagBuffer->bytes, image->tagBuffer->bytes + TagDataBuffer::kSize);
        return bytes;
    }

    // The fields of the channel information page, and those of every pane.
    static const std::vector<PaneField>& PageFields();
    static const std::vector<PaneField>& Fields();
    static const std::vector<PaneCommand>& Commands();
    static const CommandCase& Run(const PaneCommand& command);

    int ltrSystem = -1;
};

void PrintTo(const PaneField& field, std::ostream* out) {
    *out << field.name;
}

CWnd* InfoField(PaneFieldsTest& t, int id) {
    CCHInfoSub* info = t.ShowChannelInformation();
    return info != nullptr ? info->GetDlgItem(id) : nullptr;
}

CWnd* LtrField(PaneFieldsTest& t, int id) {
    CLTRSystemInfo* pane = t.ShowLtrSystem();
    return pane != nullptr ? pane->GetDlgItem(id) : nullptr;
}

// Sub Audio (Dec) or (Enc) of channel 4 (D-023N and C-67.0) beside the
// group list, a CTCSS tone typed.
PaneField SubAudioField(bool decoder) {
    using T = PaneFieldsTest;
    return {decoder ? "Channel Information Sub Audio Dec" : "Channel Information Sub Audio Enc",
            [decoder](T& t) { return InfoField(t, decoder ? kInfoSubAudioDec : kInfoSubAudioEnc); },
            "C88.5",
            [decoder](const T&, RadioDataImage* image) { return InfoSubAudioText(image, kChannel, decoder); },
            "C-88.5", false};
}

const std::vector<PaneField>& PaneFieldsTest::PageFields() {
    using T = PaneFieldsTest;
    static const std::vector<PaneField> fields = {
        {"Channel Information TAG", [](T& t) { return InfoField(t, kInfoTag); }, "relay",
         [](const T&, RadioDataImage* image) { return ReadChannelTag(image, kChannel); }, "RELAY   ", false},
        {"Channel Information RX", [](T& t) { return InfoField(t, kInfoRxFrequency); }, "150.5",
         [](const T&, RadioDataImage* image) {
             return std::to_string(GetChannelRxFrequency(image, kChannel));
         },
         "150500000", false},
        SubAudioField(true),
    };
    return fields;
}

const std::vector<PaneField>& PaneFieldsTest::Fields() {
    using T = PaneFieldsTest;
    static const std::vector<PaneField> otherPanes = {
        {"Group TAG",
         [](T&) -> CWnd* {
             auto* zones = dynamic_cast<CZoneInfoDlg*>(GetZoneInformationPane());
             return zones != nullptr ? &zones->TagEdit() : nullptr;
         },
         "north", [](const T&, RadioDataImage* image) { return GetZoneTagText(image, 0); }, "NORTH   ",
         false},
        // Shown 5 above the value stored.
        {"LTR System Scan Words", [](T& t) { return LtrField(t, kLtrScanWordsEdit); }, "12",
         [](const T& t, RadioDataImage* image) {
             return std::to_string(GetFlashLtrSystemScanWords(image, t.ltrSystem));
         },
         "7", true},
    };
    static const std::vector<PaneField> fields = [] {
        std::vector<PaneField> all = PageFields();
        all.insert(all.end(), otherPanes.begin(), otherPanes.end());
        return all;
    }();
    return fields;
}

const std::vector<PaneCommand>& PaneFieldsTest::Commands() {
    using T = PaneFieldsTest;
    static const auto saved = [](T& t, const PaneField& field) {
        if (!field.inFlash) {
            EXPECT_EQ(t.InFile(field), field.stored);
        }
        EXPECT_FALSE(t.Doc()->IsModified());
    };
    static const std::vector<PaneCommand> commands = {
        {"Ctrl+S in the grid", saved},
        {"File > Save", saved},
        {"Radio > Download",
         [](T& t, const PaneField& field) {
             EXPECT_EQ(t.messageBoxes.Last().text, "Download is Completed!");
             if (!field.inFlash) {
                 EXPECT_EQ(t.InRadio(field), field.stored);
             }
         }},
        {"F2", [](T&, const PaneField&) {}},
        {"closing the window",
         [](T& t, const PaneField& field) {
             EXPECT_TRUE(t.Asked(kSaveQuestion));
             if (!field.inFlash) {
                 EXPECT_EQ(t.InFile(field), field.stored);
             }
             EXPECT_EQ(t.app.m_pMainWnd, nullptr) << "the window closed";
         }},
    };
    return commands;
}

const CommandCase& PaneFieldsTest::Run(const PaneCommand& command) {
    for (const CommandCase& c : CommandCases())
        if (c.name == std::string(command.command))
            return c;
    ADD_FAILURE() << command.command << " is in the table of commands";
    return CommandCases().front();
}

class PaneFieldCommandTest : public PaneFieldsTest,
                             public ::testing::WithParamInterface<std::tuple<PaneField, PaneCommand>> {
protected:
    const PaneField& Field() const { return std::get<0>(GetParam()); }
    const PaneCommand& Given() const { return std::get<1>(GetParam()); }
};

// The field keeps the focus while the key or command comes: what was typed
// is stored first, as Tab would store it.
TEST_P(PaneFieldCommandTest, StoresTheTypedTextFirst) {
    ASSERT_FALSE(Fields().empty());
    CWnd* field = Field().show(*this);
    ASSERT_NE(field, nullptr) << Field().name;
    UserInput::Type(field, Field().typed);
    ASSERT_TRUE(CWnd::GetFocus() && CWnd::GetFocus()->GetSafeHwnd() == field->GetSafeHwnd())
        << "the field has the focus";
    Run(Given()).run(*this);
    if (app.m_pMainWnd != nullptr) {
        EXPECT_EQ(InDocument(Field()), Field().stored);
    }
    Given().did(*this, Field());
}

std::string PaneCaseName(const ::testing::TestParamInfo<std::tuple<PaneField, PaneCommand>>& info) {
    return TestName(std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).command);
}

INSTANTIATE_TEST_SUITE_P(EveryPaneField, PaneFieldCommandTest,
                         ::testing::Combine(::testing::ValuesIn(PaneFieldsTest::Fields()),
                                            ::testing::ValuesIn(PaneFieldsTest::Commands())),
                         PaneCaseName);

std::vector<PaneCommand> PaneCommandsKeepingTheImage() {
    std::vector<PaneCommand> commands;
    for (const PaneCommand& command : PaneFieldsTest::Commands())
        if (PaneFieldsTest::Run(command).unchanged)
            commands.push_back(command);
    return commands;
}

class PaneFieldLookedAtTest : public PaneFieldCommandTest {};

// The focus in a field the user did not change: the key or command stores nothing.
TEST_P(PaneFieldLookedAtTest, StoresNothing) {
    CWnd* field = Field().show(*this);
    ASSERT_NE(field, nullptr) << Field().name;
    UserInput::Focus(field);
    const std::vector<std::uint8_t> before = Snapshot();
    Run(Given()).run(*this);
    EXPECT_TRUE(Snapshot() == before);
    EXPECT_FALSE(Doc()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(EveryPaneField, PaneFieldLookedAtTest,
                         ::testing::Combine(::testing::ValuesIn(PaneFieldsTest::Fields()),
                                            ::testing::ValuesIn(PaneCommandsKeepingTheImage())),
                         PaneCaseName);

// ---- a sub-audio field whose popup was opened and cancelled ---------------

// The field typed into, its popup opened from it and cancelled: the focus
// may be anywhere then (the main window gives it to the group list as it
// comes back active).
struct CancelledPopup {
    const char* name;
    bool decoder;
    bool doubleClick; // else Enter
};

// What the user does next: a way of leaving the field, or a key or command
// of the table above.
struct NextStep {
    const char* name;
    std::function<void(PaneFieldsTest&)> run;
    std::function<void(PaneFieldsTest&, const PaneField&)> did;
};

void PrintTo(const CancelledPopup& popup, std::ostream* out) {
    *out << popup.name;
}

void PrintTo(const NextStep& step, std::ostream* out) {
    *out << step.name;
}

std::vector<NextStep> NextSteps() {
    using T = PaneFieldsTest;
    std::vector<NextStep> steps = {
        {"Tab", [](T&) { UserInput::Key(Qt::Key_Tab); }, {}},
        {"a click on TAG",
         [](T&) {
             if (HPainBaseDlg* info = g_MainView->GetPaneSlot(PaneSlot::ChannelInformation))
                 UserInput::Click(info->GetDlgItem(kInfoTag));
         },
         {}},
    };
    for (const PaneCommand& command : PaneFieldsTest::Commands())
        steps.push_back({command.command, [&command](T& t) { PaneFieldsTest::Run(command).run(t); }, command.did});
    return steps;
}

class CancelledPopupTest : public PaneFieldsTest,
                           public ::testing::WithParamInterface<std::tuple<CancelledPopup, NextStep>> {
protected:
    static constexpr UINT kSubAudioPopup = 227;
};

// Whatever comes after the popup, the document holds the tone typed and
// the field shows what the document holds.
TEST_P(CancelledPopupTest, TheTypedToneIsStoredAndShown) {
    const auto& [popup, next] = GetParam();
    const PaneField field = SubAudioField(popup.decoder);
    CWnd* edit = field.show(*this);
    ASSERT_NE(edit, nullptr) << field.name;
    UserInput::Type(edit, field.typed);
    const int handled = modal.Handled();
    modal.Expect(kSubAudioPopup, [](CDialog& dialog) { UserInput::Click(dialog.GetDlgItem(IDCANCEL)); });
    if (popup.doubleClick)
        UserInput::DoubleClick(edit);
    else
        UserInput::Key(Qt::Key_Return);
    ASSERT_EQ(modal.Handled(), handled + 1) << "the popup, cancelled";
    UserInput::ProcessEvents();
    EXPECT_TRUE(CWnd::GetFocus() != nullptr && CWnd::GetFocus()->GetSafeHwnd() == edit->GetSafeHwnd())
        << "the field has the keyboard";
    next.run(*this);
    if (app.m_pMainWnd != nullptr) {
        EXPECT_EQ(InDocument(field), field.stored);
        auto* info = dynamic_cast<CCHInfoSub*>(g_MainView->GetPaneSlot(PaneSlot::ChannelInformation));
        if (info != nullptr && info->Channel() == kChannel) {
            EXPECT_EQ(info->GetDlgItem(popup.decoder ? kInfoSubAudioDec : kInfoSubAudioEnc)->GetWindowText(),
                      field.stored)
                << "the field shows it";
        }
    }
    if (next.did)
        next.did(*this, field);
}

INSTANTIATE_TEST_SUITE_P(
    EveryNextStep, CancelledPopupTest,
    ::testing::Combine(::testing::Values(CancelledPopup{"Dec_Enter", true, false},
                                         CancelledPopup{"Enc_double_click", false, true}),
                       ::testing::ValuesIn(NextSteps())),
    [](const ::testing::TestParamInfo<std::tuple<CancelledPopup, NextStep>>& info) {
        return TestName(std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name);
    });

// ---- a field whose screen shows a box as it is left -----------------------

constexpr const char* kOutOfRange = "Out of Frequency Range!";
// Where RX 100 MHz typed on the file's radio (136-174 MHz) is held.
constexpr std::uint32_t kBandLowerEdgeHz = 136000000;

class OutOfBandLeaveTest : public PaneFieldsTest, public ::testing::WithParamInterface<NextStep> {};

// RX 100 MHz, outside the band, typed beside the group list: whichever way
// the field is left, its one leave shows "Out of Frequency Range!" once, and
// the band's lower edge is stored, as the channel grid stores it.
TEST_P(OutOfBandLeaveTest, ShowsOneBox) {
    CWnd* rx = InfoField(*this, kInfoRxFrequency);
    ASSERT_NE(rx, nullptr);
    UserInput::Type(rx, "100");
    messageBoxes.AnswerEvery(kOutOfRange, IDOK);
    ShowBoxesOnScreen(messageBoxes);
    GetParam().run(*this);
    messageBoxes.WhenShown({});
    const auto records = messageBoxes.Records();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const MessageBoxRequest& box) { return box.text == kOutOfRange; }),
              1);
    if (app.m_pMainWnd != nullptr) {
        EXPECT_EQ(GetChannelRxFrequency(Doc()->GetWorkingImage(), kChannel), kBandLowerEdgeHz);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNextStep, OutOfBandLeaveTest, ::testing::ValuesIn(NextSteps()),
                         [](const ::testing::TestParamInfo<NextStep>& info) { return TestName(info.param.name); });

// F2 or F5 on RX 100 MHz beside the group list: the step goes on once the
// box is answered, and when the window is active again (the main window
// then gives the keyboard to the group list) the keyboard is where the key
// puts it without a box: on the field while the channel stepped to takes
// it, else on the page. The other key steps back; once the key stepped
// again, a click on the group list's current cell shows that row's channel.
struct StepAfterBox {
    const char* name;
    Qt::Key key;
    bool inUse; // the channel stepped to
};

class StepAfterBoxTest : public PaneFieldsTest, public ::testing::WithParamInterface<StepAfterBox> {};

TEST_P(StepAfterBoxTest, TheKeyboardStaysOnThePage) {
    const StepAfterBox& c = GetParam();
    const int next = c.key == Qt::Key_F2 ? kChannel + 1 : kChannel - 1;
    if (!c.inUse)
        SetChAllocBit(Doc()->GetWorkingImage(), next, 1);
    CCHInfoSub* info = ShowChannelInformation();
    ASSERT_NE(info, nullptr);
    CWnd* rx = info->GetDlgItem(kInfoRxFrequency);
    UserInput::Type(rx, "100");
    messageBoxes.AnswerEvery(kOutOfRange, IDOK);
    ShowBoxesOnScreen(messageBoxes);
    UserInput::Key(c.key);
    messageBoxes.WhenShown({});
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    ASSERT_EQ(info->Channel(), next);
    EXPECT_EQ(rx->IsWindowEnabled() != FALSE, c.inUse);
    UserInput::Activate(frame->GetWidget());
    CWnd* focus = CWnd::GetFocus();
    EXPECT_TRUE(focus != nullptr && focus->GetSafeHwnd() == (c.inUse ? rx : info)->GetSafeHwnd())
        << "the keyboard is on " << (focus != nullptr ? focus->GetDlgCtrlID() : -1);
    UserInput::Key(c.key == Qt::Key_F2 ? Qt::Key_F5 : Qt::Key_F2);
    EXPECT_EQ(info->Channel(), kChannel) << "the other key steps back";

    UserInput::Key(c.key);
    ASSERT_EQ(info->Channel(), next);
    const FlexGrid* grid = GroupList()->Grid()->GetControl();
    UserInput::ClickAt(grid->viewport(),
                       grid->CellRect(kChannel + kZoneListFixedRows, kZoneListChannelColumn).center());
    EXPECT_EQ(info->Channel(), kChannel) << "a click on the group list's current cell";
}

INSTANTIATE_TEST_SUITE_P(EitherWay, StepAfterBoxTest,
                         ::testing::Values(StepAfterBox{"F2_to_a_channel_in_use", Qt::Key_F2, true},
                                           StepAfterBox{"F5_to_a_channel_not_in_use", Qt::Key_F5, false}),
                         [](const ::testing::TestParamInfo<StepAfterBox>& info) { return info.param.name; });

// RX 100 MHz beside the group list, left by Tab, Shift+Tab, a click on TAG
// or on the group information pane's Group TAG: once the box is answered
// and the window is active again, the keyboard is where the leave takes it
// without a box, and the next keys act there, not in the group list, whose
// row and page stay on the channel.
struct LeaveWithBox {
    const char* name;
    std::function<void(CCHInfoSub*)> leave;
};

void PrintTo(const LeaveWithBox& c, std::ostream* out) {
    *out << c.name;
}

class LeaveWithBoxTest : public PaneFieldsTest, public ::testing::WithParamInterface<LeaveWithBox> {};

TEST_P(LeaveWithBoxTest, TheKeyboardGoesWhereTheLeaveTookIt) {
    CCHInfoSub* info = ShowChannelInformation();
    ASSERT_NE(info, nullptr);
    CWnd* rx = info->GetDlgItem(kInfoRxFrequency);
    UserInput::Focus(rx);
    GetParam().leave(info);
    CWnd* reached = CWnd::GetFocus();
    ASSERT_TRUE(reached != nullptr && reached->GetSafeHwnd() != rx->GetSafeHwnd())
        << "the leave without a box";

    UserInput::Type(rx, "100");
    messageBoxes.AnswerEvery(kOutOfRange, IDOK);
    ShowBoxesOnScreen(messageBoxes);
    GetParam().leave(info);
    messageBoxes.WhenShown({});
    ASSERT_EQ(messageBoxes.Records().size(), 1u);
    UserInput::Activate(frame->GetWidget());
    CWnd* focus = CWnd::GetFocus();
    EXPECT_TRUE(focus != nullptr && focus->GetSafeHwnd() == reached->GetSafeHwnd())
        << "the keyboard is on " << (focus != nullptr ? focus->GetDlgCtrlID() : -1) << ", not on "
        << reached->GetDlgCtrlID();
    UserInput::TypeAtCaret("7");
    UserInput::Key(Qt::Key_Return);
    UserInput::Key(Qt::Key_Escape); // a list that Enter opened
    EXPECT_EQ(GroupList()->GetCurrentChannel(), kChannel) << "the group list's row";
    EXPECT_EQ(info->Channel(), kChannel) << "the page";
    EXPECT_EQ(GetChannelRxFrequency(Doc()->GetWorkingImage(), kChannel), kBandLowerEdgeHz);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLeave, LeaveWithBoxTest,
    ::testing::Values(
        LeaveWithBox{"Tab", [](CCHInfoSub*) { UserInput::Key(Qt::Key_Tab); }},
        LeaveWithBox{"Shift_Tab", [](CCHInfoSub*) { UserInput::Key(Qt::Key_Tab, Qt::ShiftModifier); }},
        LeaveWithBox{"click_on_TAG", [](CCHInfoSub* info) { UserInput::Click(info->GetDlgItem(kInfoTag)); }},
        LeaveWithBox{"click_on_Group_TAG",
                     [](CCHInfoSub*) {
                         if (auto* zones = dynamic_cast<CZoneInfoDlg*>(GetZoneInformationPane()))
                             UserInput::Click(&zones->TagEdit());
                     }}),
    [](const ::testing::TestParamInfo<LeaveWithBox>& info) { return info.param.name; });

// ---- F9 and F12 on the channel information page ----------------------------

// F9 with the keyboard in a field of the page beside the group list reads
// the radio and F12 writes it, as from the grid: a text typed into the
// field is stored first, as Tab stores it, so that the Upload's question
// to save offers it and the Download writes it; a field only looked at
// stores nothing.
class PageRadioKeyTest : public PaneFieldsTest,
                         public ::testing::WithParamInterface<std::tuple<PaneField, Qt::Key>> {
protected:
    const PaneField& Field() const { return std::get<0>(GetParam()); }
    bool Upload() const { return std::get<1>(GetParam()) == Qt::Key_F9; }
    // The key with the simulated radio on the port: the question to save
    // (when asked) and the Download's question answered Yes, the progress
    // left to the job, its result closed.
    void Press(bool asksToSave) {
        StartRadioHolding(file);
        if (asksToSave || !Upload())
            messageBoxes.Answer(IDYES);
        ExpectJob();
        messageBoxes.Answer(IDOK);
        UserInput::Key(std::get<1>(GetParam()));
        EXPECT_EQ(messageBoxes.Last().text, Upload() ? "Upload is Completed!" : "Download is Completed!");
    }
};

TEST_P(PageRadioKeyTest, StoresTheTypedTextFirst) {
    CWnd* field = Field().show(*this);
    ASSERT_NE(field, nullptr) << Field().name;
    UserInput::Type(field, Field().typed);
    Press(true);
    if (Upload()) {
        EXPECT_TRUE(Asked(kSaveQuestion));
        EXPECT_EQ(InFile(Field()), Field().stored) << "saved before the radio's image came";
    } else {
        EXPECT_EQ(InRadio(Field()), Field().stored);
    }
}

TEST_P(PageRadioKeyTest, AFieldLookedAtStoresNothing) {
    CWnd* field = Field().show(*this);
    ASSERT_NE(field, nullptr) << Field().name;
    UserInput::Focus(field);
    const std::string shown = InDocument(Field());
    Press(false);
    EXPECT_FALSE(Asked(kSaveQuestion));
    if (!Upload()) {
        EXPECT_EQ(InRadio(Field()), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPageField, PageRadioKeyTest,
                         ::testing::Combine(::testing::ValuesIn(PaneFieldsTest::PageFields()),
                                            ::testing::Values(Qt::Key_F9, Qt::Key_F12)),
                         [](const ::testing::TestParamInfo<std::tuple<PaneField, Qt::Key>>& info) {
                             return TestName(std::string(std::get<0>(info.param).name) +
                                             (std::get<1>(info.param) == Qt::Key_F9 ? "_F9" : "_F12"));
                         });

} // namespace
