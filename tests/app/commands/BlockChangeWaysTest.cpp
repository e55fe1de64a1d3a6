// A change never reaches a block the data do not hold (one the radio did
// not give to an Upload, asked again, or one the file the data were opened
// from lacks), whichever way it is made: a settings screen's OK, a channel
// popup, Option's side effect over every channel, and the main window's
// cells. Nor does a blank read there reach a block the data hold: the
// commands that move, copy, insert, cut or assign channels, tags and group
// members act only where the data hold every block they read. The user is
// told, a direct edit of the main window by the words its pane shows the
// setting with (the side effect passes such blocks over without a word, and
// a field that shows such a block blank takes no change), nothing of the
// command is kept, the saved file holds no such block, and the radio keeps
// its own blocks through the next Download and Select Download. The same
// ways on data that hold the block are stored, saved and written. Against
// the simulated radio on COM 7, with every box answered by script.
#include "MixedChannelsFile.h"
#include "RadioAtPortFixture.h"
#include "RealMainPanes.h"
#include "SelectChannelRows.h"

#include "app/commands/MainChannelFollowUpDialogs.h"
#include "channels/cells/ChannelCellColumns.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/info/CCHInformation.h"
#include "channels/info/ChannelInfoControls.h"
#include "channels/pane/ChannelFollowUpDialogs.h"
#include "channels/pane/ChannelList.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/types/DataTypeNames.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "platform/sys/devices/FixedWallClock.h"
#include "platform/win/controls/CComboBox.h"
#include "settings/SettingsScreens.h"
#include "settings/keyfunction/CKeyFunctionDlg.h"
#include "settings/option/COptionDlg.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/screens/ScreenRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t kRadioInformation = 5;
constexpr std::uint16_t kKeyFunction = 17;
constexpr std::uint16_t kGroupRecords = 25;
constexpr std::uint16_t kChannelAllocation = 26;
constexpr std::uint16_t kChannelList = 27;
constexpr std::uint16_t kChannels1To32 = 33;
constexpr std::uint16_t kChannels33To64 = 34;
constexpr std::uint16_t kCustomTags1To64 = 110;
// Select Download's items that cover them (the flag of check box 2201 + item).
constexpr int kChListItem = 1;
constexpr int kKeyFunctionItem = 6;
// CH 8 is not in use in the file; CH 1 is, with privacy on; CH 3 is analog.
constexpr int kChannelNotInUse = 7;
constexpr int kAnalogChannel = 2;
// The channel grid's W/N column, whose Space steps to the next width.
constexpr int kWnColumn = 3;

// Where the data come from when they lack the block.
enum class Lacking {
    FromUpload, // the radio refused the Upload's reads of it, three times
    FromFile,   // the file opened lacks it
};

class BlockChangeWaysTest;

// A way of changing the data and the block it reaches.
struct Way {
    const char* name;
    std::uint16_t type;
    int selectItem;
    Lacking lacking;
    std::function<void(BlockChangeWaysTest&)> change;
    // False for a side effect over many blocks: it passes the blocks the
    // data do not hold over without a word, for the user set nothing there;
    // and for a field that shows such a block blank.
    bool toldWhenNotHeld;
    // A group's tag goes with the group list, an item this radio's Select
    // Download does not offer; the item that covers its type writes the
    // channels' tags only.
    bool selectWritesIt = true;
    // The words the box names the change with, as the window where it was
    // made shows the setting; null where none names the block, which the
    // box names by its own name.
    const char* named = nullptr;
    // The field shows the block blank and takes no change, so there is
    // nothing to make where the data do not hold it.
    bool blankWhenNotHeld = false;
    // The block the change writes where the type above is one it reads
    // (0: it writes that type).
    std::uint16_t writes = 0;

    std::uint16_t Written() const { return writes != 0 ? writes : type; }
};

class BlockChangeWaysTest : public RadioAtPortFixture {
protected:
    void SetUp() override {
        RadioAtPortFixture::SetUp();
        CVSFlexGrid::RegisterControlClass();
        ASSERT_TRUE(RegisterScreen(KeyFunctionScreen()));
        ASSERT_TRUE(RegisterScreen(OptionScreen()));
        InstallChannelFollowUpDialogs();
        file = WriteMixedChannelsFile(dir, "radio.h730", {{0, 12}, {0, 5}}, [](RadioDataImage* image) {
            SetRadioInfoProductType(image, 1); // a portable: its keys are type 17
            std::uint8_t* keys = GetDataAddr(kKeyFunction, image);
            for (std::size_t i = 0; i < 32; ++i)
                keys[i] = static_cast<std::uint8_t>(1 + i % 5);
            SetChannelPrivacyEncryption(image, 0, 1);
            // Group 01's tag has no number of its own yet: the first tag
            // typed gives it one, in the group block beside the tag's.
            SetZoneTagText(0, image, "RADIO");
            WriteStoredField(kTestGroupTagNumber, image->bytes, 0xFFFF, 0);
        });
        ASSERT_TRUE(Start({file}));
        frame->MoveWindow(0, 0, 1400, 820);
        UserInput::ProcessEvents();
        g_ComPort = kPort;
    }
    void TearDown() override {
        SetChannelFollowUpDialogs(nullptr);
        UnregisterScreen(ID_COMMON_KEY_FUNCTION);
        UnregisterScreen(ID_COMMON_OPTION);
        RadioAtPortFixture::TearDown();
    }

    // A combo's item other than the one it shows.
    static int OtherItem(CComboBox* combo) { return combo->GetCurSel() == 1 ? 2 : 1; }

    // The radio holds the file; the data come from it as the way has it,
    // lacking the type unless held.
    void MakeDocument(const Way& way, bool held) {
        ASSERT_NO_FATAL_FAILURE(StartRadioHolding(
            file, way.lacking == Lacking::FromUpload && !held ? RefusesToGive(way.type) : std::string()));
        if (way.lacking == Lacking::FromUpload) {
            Upload();
        } else {
            ASSERT_NO_FATAL_FAILURE(OpenFile(held ? file : FileWithout(way.type)));
        }
        UserInput::ProcessEvents();
        ASSERT_EQ(Doc()->GetWorkingImage()->Holds(way.type), held);
    }
    std::string FileWithout(std::uint16_t type) {
        RadioImageHolder image;
        std::memset(image.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
        EXPECT_EQ(ReadDocumentDataFile(file, image.Image()), 1);
        image.Image()->selected.Remove(type);
        const std::string path = dir.File("without.h730");
        EXPECT_EQ(WriteDocumentDataFile(path, image.Image()), 1);
        return path;
    }

    void SetRadioBlock(std::uint16_t id, const std::vector<std::uint8_t>& bytes) {
        simulator->WithRadio(
            [&](SimulatedRadio& radio) { std::ranges::copy(bytes, radio.DataBlock(id).begin()); });
    }

    ChannelList* Channels() { return dynamic_cast<ChannelList*>(frame->GetCell(kCellListLeft)->GetPane()); }
    // Space on a cell of the channel grid, as a user presses it there.
    void SpaceOnCell(int channel, int column) {
        CVSFlexGrid* grid = Channels()->Grid();
        UserInput::Focus(grid);
        grid->SetRow(channel + grid->GetFixedRows());
        grid->SetCol(column);
        grid->SetIsSelected(channel + grid->GetFixedRows(), TRUE);
        UserInput::ProcessEvents();
        UserInput::Key(Qt::Key_Space);
        UserInput::ProcessEvents();
    }

    void SelectChannels(const std::vector<int>& channels) { SelectChannelRows(Channels()->Grid(), channels); }
    CZoneList* Groups() { return dynamic_cast<CZoneList*>(frame->GetCell(kCellListRight)->GetPane()); }
    // Edit > Paste of the text in the group list's cell, which has the focus.
    void PasteIntoGroupList(long position, int column, const std::string& text) {
        CVSFlexGrid* grid = Groups()->Grid();
        UserInput::Focus(grid);
        grid->SetRow(position + grid->GetFixedRows());
        grid->SetCol(column);
        UserInput::ProcessEvents();
        ASSERT_TRUE(CopyTextToClipboard(Groups(), text));
        Command(ID_EDIT_PASTE);
    }

    static const std::vector<Way>& Ways();

    RealMainPanes panes{MainPaneRole::MainInformation, MainPaneRole::ZoneInformation,
                        MainPaneRole::ChannelList, MainPaneRole::ZoneList, MainPaneRole::ChannelInformation};
    std::string file;
};

const std::vector<Way>& BlockChangeWaysTest::Ways() {
    using T = BlockChangeWaysTest;
    static const std::vector<Way> ways = {
        // The keys show blank and take no choice where the data lack them.
        {"Key Function's OK", kKeyFunction, kKeyFunctionItem, Lacking::FromUpload,
         [](T& t) {
             t.modal.Expect(CKeyFunctionDlg::IDD, [](CDialog& screen) {
                 auto* side1 = static_cast<CComboBox*>(screen.GetDlgItem(IDC_KEY_FUNCTION_SIDE1_PRESS));
                 UserInput::ChooseComboItem(side1, T::OtherItem(side1));
                 UserInput::Click(screen.GetDlgItem(IDOK));
             });
             t.Command(ID_COMMON_KEY_FUNCTION);
         },
         false, true, nullptr, true},
        {"W/N of CH 3 in its Channel Information popup", kChannels1To32, kChListItem, Lacking::FromUpload,
         [](T& t) {
             t.modal.Expect<CCHInformation>([](CCHInformation& popup) {
                 ASSERT_TRUE(UserInput::WaitUntil([&popup] { return popup.IsPlaced(); }));
                 popup.MoveWindow(0, 0, 4096, 4096);
                 auto* wn = static_cast<CComboBox*>(popup.Pane().GetDlgItem(kInfoWn));
                 UserInput::ChooseComboItem(wn, wn->GetCurSel() == 1 ? 0 : 1);
                 UserInput::Click(popup.GetDlgItem(IDOK));
             });
             t.Channels()->OpenCellPopup(kAnalogChannel, ChannelColumn::kInfo);
         },
         false, true, nullptr, true},
        {"Option's unit None to LNT-8", kChannels1To32, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.modal.Expect(COptionDlg::IDD, [&t](CDialog& screen) {
                 auto* unit = static_cast<CComboBox*>(screen.GetDlgItem(COptionDlg::kOptionUnit));
                 UserInput::ChooseComboItem(unit, unit->FindStringExact(-1, "LNT-8"));
                 t.messageBoxes.Answer(IDOK); // the unit is the PC's own setting, never saved
                 UserInput::Click(screen.GetDlgItem(IDOK));
             });
             t.Command(ID_COMMON_OPTION);
         },
         false},
        // A cell the data do not hold is blank and takes no key.
        {"Space on CH No. of a channel not in use", kChannelAllocation, kChListItem, Lacking::FromFile,
         [](T& t) { t.SpaceOnCell(kChannelNotInUse, ChannelColumn::kChNo); }, false},
        {"Space on the W/N cell of CH 3", kChannels1To32, kChListItem, Lacking::FromFile,
         [](T& t) { t.SpaceOnCell(kAnalogChannel, kWnColumn); }, false},
        // The page beside the group list shows the group's first member, CH 1.
        {"RX frequency on the page beside the group list", kChannels1To32, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.Command(ID_VIEW_CHANGE_DISPLAY_MODE);
             UserInput::ProcessEvents();
             auto* page = dynamic_cast<CCHInfoSub*>(g_MainView->GetPaneSlot(PaneSlot::ChannelInformation));
             ASSERT_NE(page, nullptr);
             UserInput::Type(page->GetDlgItem(kInfoRxFrequency), "150.5");
             UserInput::Key(Qt::Key_Tab);
             t.Command(ID_VIEW_CHANGE_DISPLAY_MODE);
         },
         false, true, nullptr, true},
        // Each key typed stores the tag; where the data do not hold the tag
        // the field is blank and its first key tells why.
        {"Group TAG in the group information pane", kCustomTags1To64, kChListItem, Lacking::FromFile,
         [](T& t) {
             auto* pane = dynamic_cast<CZoneInfoDlg*>(t.frame->GetCell(kCellZoneInfo)->GetPane());
             ASSERT_NE(pane, nullptr);
             UserInput::Type(pane->GetDlgItem(kZoneTagEdit), "N");
             UserInput::Key(Qt::Key_Tab);
         },
         true, false, "Group TAG of group 01"},
        // A command that reads a block the data do not hold, wherever it
        // writes: CH 32 moves into CH 33, of the next block.
        {"Edit > CH New on CH 9", kChannels1To32, kChListItem, Lacking::FromUpload,
         [](T& t) {
             t.SelectChannels({8});
             t.Command(ID_EDIT_CH_NEW);
         },
         true, true, "CH 9 - 32", false, kChannels33To64},
        {"Edit > CH Insert on CH 9 of CH 40", kChannels1To32, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.SelectChannels({39});
             t.Command(ID_EDIT_CH_COPY);
             t.SelectChannels({8});
             t.Command(ID_EDIT_CH_INSERT);
         },
         true, true, "CH 9 - 32", false, kChannels33To64},
        // CH 33, of the radio's last block of channels, moves up into CH 32.
        {"Edit > CH Cut on CH 2", kChannels33To64, kChListItem, Lacking::FromUpload,
         [](T& t) {
             t.SelectChannels({1});
             t.Command(ID_EDIT_CH_CUT);
         },
         true, true, "CH 33 - 40", false, kChannels1To32},
        {"Edit > CH Copy on CH 1, CH Paste on CH 35", kChannels1To32, kChListItem, Lacking::FromUpload,
         [](T& t) {
             t.SelectChannels({0});
             t.Command(ID_EDIT_CH_COPY);
             t.SelectChannels({34});
             t.Command(ID_EDIT_CH_PASTE);
         },
         true, true, "CH 35", false, kChannels33To64},
        // Pasted over itself a blank record changes nothing; the channel
        // would be switched on over the radio's own record.
        {"Edit > CH Copy on CH 1, CH Paste on CH 8", kChannels1To32, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.SelectChannels({0});
             t.Command(ID_EDIT_CH_COPY);
             t.SelectChannels({kChannelNotInUse});
             t.Command(ID_EDIT_CH_PASTE);
         },
         true, true, "CH 8", false, kChannelAllocation},
        // The group list goes with its own item of Select Download, which
        // this radio does not offer.
        {"Edit > Assign to Current Group of CH 21", kChannelList, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.SelectChannels({20});
             t.Command(ID_EDIT_ASSIGN_TO_CURRENT_GROUP);
         },
         true, false, "List in row 12 of group 01, List in row 1 of group 01", false, kChannelList},
        // Where the data lack the groups' settings the group list shows no
        // row to put the channel in: the command finds nothing to change.
        {"Edit > Assign to Current Group of CH 21", kGroupRecords, kChListItem, Lacking::FromUpload,
         [](T& t) {
             t.SelectChannels({20});
             t.Command(ID_EDIT_ASSIGN_TO_CURRENT_GROUP);
         },
         false, false, nullptr, false, kChannelList},
        // The channel taken out of use leaves the groups that list it: the
        // refusal of what it read names the cell.
        {"Space on CH No. of CH 2, in use", kChannelList, kChListItem, Lacking::FromFile,
         [](T& t) { t.SpaceOnCell(1, ChannelColumn::kChNo); }, true, true, "CH No. of CH 2", false,
         kChannelAllocation},
        // A row copied from a channel not in use takes CH 2 out of use.
        {"Edit > Copy of CH 8's row, Edit > Paste on CH 2", kGroupRecords, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.SelectChannels({kChannelNotInUse});
             t.Command(ID_EDIT_COPY);
             t.SelectChannels({1});
             t.Command(ID_EDIT_PASTE);
         },
         true, true, "CH No. of CH 2", false, kChannelAllocation},
        // A row copied from a channel whose record the data lack carries
        // that lack: pasted over CH 2 it is refused whole.
        {"Edit > Copy of CH 35's row, Edit > Paste on CH 2", kChannels33To64, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.SelectChannels({34});
             t.Command(ID_EDIT_COPY);
             t.SelectChannels({1});
             t.Command(ID_EDIT_PASTE);
         },
         true, true, "CH 2", false, kChannels1To32},
        // Two rows pasted over CH 32 and CH 33, whose record the data lack:
        // CH 32 is not taken alone.
        {"Edit > Copy of CH 3-4's rows, Edit > Paste on CH 32", kChannels33To64, kChListItem,
         Lacking::FromFile,
         [](T& t) {
             t.SelectChannels({kAnalogChannel, kAnalogChannel + 1});
             t.Command(ID_EDIT_COPY);
             t.SelectChannels({31});
             t.Command(ID_EDIT_PASTE);
         },
         true, true, "CH 33"},
        // Where the data lack the groups' settings the group list shows no
        // row to paste into.
        {"Edit > Paste of 21 into the group list's List cell of position 3", kGroupRecords, kChListItem,
         Lacking::FromFile, [](T& t) { t.PasteIntoGroupList(2, kZoneListChannelColumn, "21"); }, false, false,
         nullptr, false, kChannelList},
        // The tag's slot is the one the channel's record names.
        {"TAG of CH 3 in its Channel Information popup", kChannels1To32, kChListItem, Lacking::FromFile,
         [](T& t) {
             t.modal.Expect<CCHInformation>([](CCHInformation& popup) {
                 ASSERT_TRUE(UserInput::WaitUntil([&popup] { return popup.IsPlaced(); }));
                 popup.MoveWindow(0, 0, 4096, 4096);
                 UserInput::Type(popup.Pane().GetDlgItem(kInfoTag), "RELAY");
                 UserInput::Click(popup.GetDlgItem(IDOK));
             });
             t.Channels()->OpenCellPopup(kAnalogChannel, ChannelColumn::kInfo);
         },
         false, true, nullptr, true, kCustomTags1To64},
    };
    return ways;
}

TEST_F(BlockChangeWaysTest, AChangeReachesOnlyBlocksTheDataHoldAndNoneIsLostSilently) {
    for (const Way& way : Ways()) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (held ? ", block held" : ", block not held"));
            MakeDocument(way, held);
            // A write prepares bytes of the channel records and groups too:
            // the radio first holds what the data write without the change.
            if (way.writes != 0)
                Download();
            const std::uint16_t written = way.Written();
            const std::vector<std::uint8_t> radioBefore = RadioBlock(way.type);
            const std::vector<std::uint8_t> radioWrittenBefore = RadioBlock(written);
            const std::vector<std::uint8_t> documentBefore = DocumentBlock(written);
            const std::vector<std::uint8_t> imageBefore = ImageAndTags();
            // Any box the script does not expect fails the test.
            const bool told = !held && way.toldWhenNotHeld;
            if (told)
                messageBoxes.Answer(IDOK);
            if (held || !way.blankWhenNotHeld)
                way.change(*this);
            UserInput::ProcessEvents();
            if (told) {
                const std::string text = messageBoxes.Last().text;
                const std::string named =
                    way.named != nullptr ? way.named : DataTypeNames(DataTypeSet{way.type});
                EXPECT_NE(text.find(": " + named + "\n"), std::string::npos) << text;
                // Refused whole: nothing of it stays, in blocks held or not.
                EXPECT_EQ(ImageAndTags(), imageBefore);
            }
            const std::vector<std::uint8_t> changed = DocumentBlock(written);
            if (held) {
                EXPECT_NE(changed, documentBefore) << "the change is in the data";
            } else {
                EXPECT_EQ(changed, documentBefore) << "the data keep their blank";
            }

            const std::string saved = dir.File("saved.h730");
            fileDialogs.Answer(saved);
            Command(ID_FILE_SAVE_AS);
            RadioImageHolder reopened;
            ASSERT_EQ(ReadDocumentDataFile(saved, reopened.Image()), 1);
            EXPECT_EQ(reopened.Image()->Holds(way.type), held) << "the saved file";
            if (held) {
                EXPECT_EQ(
                    0, std::memcmp(GetDataAddr(written, reopened.Image()), changed.data(), changed.size()));
            }

            // The radio's blocks: as they were where the data do not hold the
            // block or the change was refused, else with what the user set
            // (a write prepares other bytes too).
            const auto expectRadio = [&](const char* after, bool writes) {
                if (way.writes != 0 && !held) {
                    EXPECT_EQ(RadioBlock(way.type), radioBefore) << after << ": the block read";
                }
                const std::vector<std::uint8_t> radio = RadioBlock(written);
                if (!held || !writes) {
                    EXPECT_EQ(radio, radioWrittenBefore) << after;
                    return;
                }
                if (way.writes != 0) {
                    EXPECT_NE(radio, radioWrittenBefore) << after << ": the change reached the radio";
                    return;
                }
                for (std::size_t i = 0; i < radio.size(); ++i) {
                    if (changed[i] != documentBefore[i]) {
                        EXPECT_EQ(radio[i], changed[i]) << after << ", byte " << i;
                    }
                }
            };
            Download();
            expectRadio("after the Download", true);
            SetRadioBlock(way.type, radioBefore);
            SetRadioBlock(written, radioWrittenBefore);
            SelectDownload(way.selectItem);
            expectRadio("after the Select Download", way.selectWritesIt);
        }
    }
}

// A command that first stores the cell being typed in does not go on when
// the data cannot keep what the cell stores: Save As asks for no file. A
// frequency typed into CH 3 of data lacking the radio information is such a
// store: the band it is checked against is blank, so the refusal is the
// only box, with no "Out of Frequency Range!" of the blank.
TEST_F(BlockChangeWaysTest, ACommandAfterATypedCellTheDataCannotKeepDoesNotGoOn) {
    ASSERT_NO_FATAL_FAILURE(OpenFile(FileWithout(kRadioInformation)));
    CVSFlexGrid* grid = Channels()->Grid();
    const long row = grid->GetFixedRows() + kAnalogChannel;
    const std::string shown = grid->GetTextMatrix(row, ChannelColumn::kRxFrequency);
    UserInput::Focus(grid);
    grid->SetRow(row);
    grid->SetCol(ChannelColumn::kRxFrequency);
    UserInput::ProcessEvents();
    UserInput::TypeAtCaret("1"); // opens the cell's editor
    ASSERT_NE(grid->GetEditWindow(), nullptr) << "the cell's editor";
    UserInput::TypeAtCaret("50.5");

    const std::size_t before = messageBoxes.Records().size();
    messageBoxes.Answer(IDOK);
    Command(ID_FILE_SAVE_AS); // a file dialog would fail the test: none is scripted
    ASSERT_EQ(messageBoxes.Records().size(), before + 1);
    EXPECT_NE(messageBoxes.Last().text.find("what was set for them was not kept: "), std::string::npos)
        << messageBoxes.Last().text;
    // The panes are made anew as they show the data again.
    EXPECT_EQ(Channels()->Grid()->GetTextMatrix(row, ChannelColumn::kRxFrequency), shown);
    EXPECT_FALSE(Doc()->IsModified());
}

// A block a data file gives only in part is not kept: the question says
// so, the data do not hold it once the file is opened all the same, and the
// next Download leaves the radio its own block, where the half the file gave
// and a blank rest would have gone.
TEST_F(BlockChangeWaysTest, ABlockAFileGivesOnlyInPartIsNotKeptAndTheRadioKeepsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(StartRadioHolding(file));
    // The file as plain text, the second of Key Function's two data lines lost.
    RadioImageHolder image;
    std::memset(image.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ASSERT_EQ(ReadDocumentDataFile(file, image.Image()), 1);
    const std::string cut = dir.File("cut.K482");
    ASSERT_EQ(WriteDocumentDataFile(cut, image.Image()), 1);
    std::string text = TempDir::Read(cut);
    const std::size_t header = text.find(":0011\r\n");
    ASSERT_NE(header, std::string::npos);
    const std::size_t second = text.find("\r\n", text.find("\r\n", header) + 2) + 2;
    text.erase(second, text.find("\r\n", second) + 2 - second);
    dir.Write("cut.K482", text);
    const std::vector<std::uint8_t> radioBefore = RadioBlock(kKeyFunction);

    fileDialogs.Answer(cut);
    messageBoxes.Answer(IDYES);
    Command(ID_FILE_OPEN);
    EXPECT_EQ(
        messageBoxes.Last().text,
        "The data file is damaged: 1 data block(s) could not be read whole.\nCut short, so not kept: ID "
        "0011\nA block missing or not kept stays blank, and is neither saved nor written to a radio, which "
        "keeps its own.\nOpen the file anyway?");
    ASSERT_EQ(Doc()->GetPathName(), cut);
    EXPECT_FALSE(Doc()->GetWorkingImage()->Holds(kKeyFunction));
    EXPECT_EQ(DocumentBlock(kKeyFunction), std::vector<std::uint8_t>(32, 0xFF));

    Download();
    EXPECT_EQ(RadioBlock(kKeyFunction), radioBefore);
}

// A frequency typed into a channel whose record the data do not hold
// brings no narrowband caution: its blank bandwidth says nothing of a wide
// channel, and its cell, blank, opens no editor and brings no box. Where the
// data hold the record the caution comes, and the channel is kept narrow.
TEST_F(BlockChangeWaysTest, TheNarrowbandCautionComesOnlyForAChannelTheDataHold) {
    ScopedFixedWallClock wallClock;
    ASSERT_TRUE(wallClock.clock.SetLocalDate(2013, 3, 1));
    // A home-market radio's data with CH 3 wide at 140 MHz, where no rule narrows it.
    file = WriteMixedChannelsFile(dir, "wide.h730", {{0, 12}, {0, 5}}, [](RadioDataImage* image) {
        image->bytes[119240] = 0;
        SetChannelRxFrequency(image, kAnalogChannel, 140000000);
        SetChannelTxFrequency(image, kAnalogChannel, 140000000);
        WriteStoredField(kField_ChannelWn, image->bytes, 0, kAnalogChannel);
    });
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "not held");
        ASSERT_NO_FATAL_FAILURE(OpenFile(held ? file : FileWithout(kChannels1To32)));
        CVSFlexGrid* grid = Channels()->Grid();
        const long row = kAnalogChannel + grid->GetFixedRows();
        UserInput::Focus(grid);
        grid->SetRow(row);
        grid->SetCol(ChannelColumn::kRxFrequency);
        UserInput::ProcessEvents();
        const std::size_t before = messageBoxes.Records().size();
        UserInput::TypeAtCaret("1"); // opens the cell's editor
        if (!held) {
            EXPECT_EQ(grid->GetEditWindow(), nullptr) << "the blank cell's editor";
            EXPECT_EQ(messageBoxes.Records().size(), before);
            EXPECT_FALSE(Doc()->IsModified());
            continue;
        }
        ASSERT_NE(grid->GetEditWindow(), nullptr) << "the cell's editor";
        UserInput::TypeAtCaret("50.5");
        messageBoxes.Answer(IDOK);
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();

        ASSERT_EQ(messageBoxes.Records().size(), before + 1);
        const std::string text = messageBoxes.Last().text;
        EXPECT_EQ(text.rfind("FCC Rule Caution!", 0), 0u) << text;
        EXPECT_EQ(ReadStoredField(kField_ChannelWn, Doc()->GetWorkingImage()->bytes, kAnalogChannel), 2u);
    }
}

// Showing data that lack blocks, in every arrangement and group, is no
// change: nothing is refused and the data stay as opened.
TEST_F(BlockChangeWaysTest, LookingAtDataThatLackBlocksChangesNothing) {
    RadioImageHolder image;
    std::memset(image.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ASSERT_EQ(ReadDocumentDataFile(file, image.Image()), 1);
    for (std::uint16_t id = kChannels1To32; id <= 64; ++id)
        image.Image()->selected.Remove(id);
    image.Image()->selected.Remove(kCustomTags1To64);
    const std::string lacking = dir.File("lacking.h730");
    ASSERT_EQ(WriteDocumentDataFile(lacking, image.Image()), 1);
    ASSERT_NO_FATAL_FAILURE(OpenFile(lacking));
    for (int step = 0; step < 2; ++step) {
        UserInput::Focus(Channels()->Grid());
        UserInput::Key(Qt::Key_F2);
        Command(ID_VIEW_CHANGE_DISPLAY_MODE);
        UserInput::ProcessEvents();
        Command(ID_VIEW_CHANGE_DISPLAY_MODE);
        UserInput::ProcessEvents();
    }
    EXPECT_TRUE(messageBoxes.Records().empty()) << messageBoxes.Last().text;
    EXPECT_FALSE(Doc()->IsModified());
}

} // namespace
